/*
 * Damages text and binary samples with choices drawn from one seeded generator. Spoil edits text
 * and may change its length, while Dent overwrites bytes in place. Since all draws come from the
 * same sequence, adding, removing or reordering one changes what a given seed produces.
 */
#include "fuzz/Mutator.h"

namespace orlivane {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSeparators = "\t\r\n\",:[]{}";
constexpr std::size_t kLongestPiece = 64;
/// Nesting this deep overflows the stack of a reader that recurses.
constexpr std::size_t kDeepestNest = 100'000;

constexpr std::string_view kAwkwardWords[]{
    "",
    "-0",
    "-1",
    "+1",
    "0.5",
    "1e999",
    "1000",
    "1001",
    "2402",
    "2147483647",
    "2147483648",
    "-2147483648",
    "3155378975999999999",
    "9223372036854775807",
    "18446744073709551616",
    "null",
    "true",
    "[]",
    "{}",
    "\"\"",
    "\\u0000",
    "\\ud800",
    "\xff\xfe",
    "\xef\xbb\xbf",
    "\0"sv,
    "../",
    "x_",
    "80_80",
    "|",
    "[n]",
    "#",
    "%s{0}",
};

} // namespace

std::string Mutator::Spoil(std::string text) {
    do
        Change(text);
    while (OneIn(2));
    return text;
}

std::string Mutator::Dent(std::string bytes) {
    do {
        // Headers are at the front, and zeros are mostly padding.
        std::size_t at = Below(OneIn(2) ? bytes.size() : Below(bytes.size()) / 64);
        // Moves on from a zero byte by a random distance, wrapping at the end. The 1 in 16 chance
        // to stay also ends the loop when all bytes are zero. There must be at least one byte, as
        // the remainder is taken by the size.
        while (bytes[at] == 0 && !OneIn(16))
            at = (at + 1 + Below(kLongestPiece)) % bytes.size();
        bytes[at] = static_cast<char>(OneIn(2) ? Below(256) : bytes[at] ^ 1 << Below(8));
    } while (!OneIn(3));
    return bytes;
}

void Mutator::Change(std::string& text) {
    // One past the end is a valid place too, so text can grow at its end and an empty text can be
    // changed.
    const std::size_t at = Below(text.size() + 1);
    switch (Below(10)) {
    case 0: text.replace(at, 1, 1, static_cast<char>(Below(256))); break;
    case 1: text.insert(at, 1, Pick(kSeparators)); break;
    case 2: text.erase(at, OneIn(4) ? text.npos : Below(kLongestPiece)); break;
    case 3: {
        const std::size_t from = Below(text.size());
        text.insert(at, text.substr(from, Below(kLongestPiece)));
        break;
    }
    case 4: {
        const std::size_t depth = Below(OneIn(50) ? kDeepestNest : 4);
        ReplaceWord(text, at, std::string(depth, '[') + std::string(depth, ']'));
        break;
    }
    case 5:
    case 6: ReplaceWord(text, at, std::to_string(Below(100))); break;
    default: ReplaceWord(text, at, Pick(kAwkwardWords));
    }
}

/// Now and then with its quotes, which makes a JSON value one of another type.
void Mutator::ReplaceWord(std::string& text, std::size_t at, std::string_view word) {
    const std::string_view separators = OneIn(3) ? "\t\r\n,:[]{}" : kSeparators;
    // With no separator before `at`, npos + 1 wraps to 0 and the word starts the text; with none
    // after it, the word runs to the end. In {"gold":100} with `at` on the first 0, the colon is
    // at 7 and the brace at 11, so the three digits from 8 are replaced.
    const std::size_t first = text.find_last_of(separators, at) + 1;
    text.replace(first, text.find_first_of(separators, first) - first, word);
}

} // namespace orlivane

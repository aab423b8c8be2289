/*
 * Walks the text character by character, sorts each by its Unicode category and copies the bytes
 * of those it keeps. A gap is only remembered, and written as one space before the next character
 * kept: " a", a tab, a line break and "b " give "a b".
 */
#include "engine/text/OneLine.h"

#include <glib.h>

#include <utility>

namespace orlivane {
namespace {

/// Thai and Vietnamese put up to three marks on a letter; more would stack ink into the lines around.
constexpr int kMostMarks = 3;
/// The joiners, without which some scripts and emoji don't take their shapes.
constexpr gunichar kNonJoiner = 0x200c;
constexpr gunichar kJoiner = 0x200d;

enum class Kind { Letter, Gap, Mark, Dropped };

Kind KindOf(gunichar character) {
    switch (g_unichar_type(character)) {
    // Tabs and line breaks fall under this category, not under the separators below.
    case G_UNICODE_CONTROL:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR:
    case G_UNICODE_SPACE_SEPARATOR: return Kind::Gap;
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK: return Kind::Mark;
    case G_UNICODE_FORMAT:
        return character == kNonJoiner || character == kJoiner ? Kind::Letter : Kind::Dropped;
    case G_UNICODE_PRIVATE_USE:
    case G_UNICODE_SURROGATE:
    case G_UNICODE_UNASSIGNED: return Kind::Dropped;
    default: return Kind::Letter;
    }
}

} // namespace

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool gap = false;
    int marks = 0;
    while (!text.empty()) {
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        const bool broken = character == static_cast<gunichar>(-1) || character == static_cast<gunichar>(-2);
        // A broken sequence gives up one byte at a time, so that a good character right after it
        // is still found.
        const std::size_t length =
            broken ? 1 : static_cast<std::size_t>(g_unichar_to_utf8(character, nullptr));
        const std::string_view bytes = text.substr(0, length);
        text.remove_prefix(length);

        const Kind kind = broken ? Kind::Dropped : KindOf(character);
        if (kind == Kind::Gap)
            gap = !line.empty();
        // Marks are counted from the last letter, and neither a gap nor a dropped character resets
        // the count: of five marks on one letter, the first three stay. A gap still pending
        // outlives whatever is skipped here.
        if (kind == Kind::Gap || kind == Kind::Dropped || (kind == Kind::Mark && ++marks > kMostMarks))
            continue;
        if (kind == Kind::Letter)
            marks = 0;
        if (std::exchange(gap, false))
            line += ' ';
        line += bytes;
    }
    return line;
}

} // namespace orlivane

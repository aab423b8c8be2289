/*
 * Looks for badly placed line breaks in wrapped text, by rules that differ between languages. Each
 * of the three searches takes the byte offsets at which the lines start and returns the first
 * offender, or nothing. Where characters must be counted or compared, the UTF-8 bytes are decoded
 * first.
 */
#include "Lines.h"

#include <algorithm>
#include <array>
#include <cwctype>

namespace orlivane {

namespace {

/// The characters of a UTF-8 text.
std::u32string Decoded(std::string_view text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // Keeps the bits of the lead byte that belong to the character; each later byte adds six.
        // For e0 b8 b1 the mask is 0x0f, which leaves 0, then 0x38, then 0xe31.
        char32_t c = length == 1 ? lead : lead & (0x3f >> (length - 1));
        // The size test keeps a character cut off at the end of the text from being read past it.
        for (int next = 1; next < length && at + next < text.size(); ++next)
            c = c << 6 | (static_cast<unsigned char>(text[at + next]) & 0x3f);
        decoded += c;
        at += length;
    }
    return decoded;
}

/// Letters that stand on the line, leaving out spaces, the Thai vowels and tones set above and below a
/// letter, and the signs that end a Chinese or Japanese clause.
int Letters(std::string_view line) {
    constexpr std::u32string_view kSigns = U" \u00a0\u2060。、！，？：；";
    const auto isThaiMark = [](char32_t c) {
        return c == 0xe31 || (c >= 0xe34 && c <= 0xe3a) || (c >= 0xe47 && c <= 0xe4e);
    };
    return static_cast<int>(std::ranges::count_if(Decoded(line), [&](char32_t c) {
        return !isThaiMark(c) && kSigns.find(c) == std::u32string_view::npos;
    }));
}

bool IsOneWord(std::string_view language, std::string_view line) {
    // A space or break left at the end would otherwise make one word look like two.
    while (line.ends_with(' ') || line.ends_with('\n'))
        line.remove_suffix(1);
    if (language == "ja" || language.starts_with("zh"))
        return Letters(line) < 2;
    if (language == "th")
        return Letters(line) < 5;
    return line.find(' ') == std::string_view::npos;
}

} // namespace

std::optional<std::string> LoneLine(std::string_view language, std::string_view text,
                                    const TextFacts& facts) {
    const auto& starts = facts.lineStarts;
    // Starts at the second line, as the first is never wrapped onto and has no character before
    // it.
    for (std::size_t line = 1; line < starts.size(); ++line) {
        const auto start = static_cast<std::size_t>(starts[line]);
        const std::size_t end =
            line + 1 < starts.size() ? static_cast<std::size_t>(starts[line + 1]) : text.size();
        const bool endsParagraph = end == text.size() || text[end - 1] == '\n';
        // A line that follows a break starts a paragraph of its own, so a single word there is not
        // stranded.
        if (text[start - 1] != '\n' && endsParagraph && IsOneWord(language, text.substr(start, end - start)))
            return std::string(text.substr(start, end - start));
    }
    return std::nullopt;
}

std::optional<std::string> LineEndingInAShortWord(std::string_view text, const TextFacts& facts) {
    const auto& starts = facts.lineStarts;
    for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
        // Only spaces are trimmed, so a line that ends in a break keeps it. A one-letter word
        // there counts as two characters and passes, as no next line of the paragraph could take
        // it.
        std::string_view shown = text.substr(starts[line], starts[line + 1] - starts[line]);
        while (shown.ends_with(' '))
            shown.remove_suffix(1);
        const std::size_t space = shown.rfind(' ');
        const std::u32string last =
            Decoded(space == std::string_view::npos ? shown : shown.substr(space + 1));
        const bool letter = last.size() == 1 && !std::iswpunct(static_cast<wint_t>(last[0])) &&
                            !std::iswdigit(static_cast<wint_t>(last[0]));
        // A line without a space is a single word, so there is nothing to leave behind if it moved
        // down.
        if (space != std::string_view::npos && (letter || last == U"не" || last == U"Не"))
            return std::string(shown);
    }
    return std::nullopt;
}

// The text returned runs from the start of that line to the end of the whole text.
std::optional<std::string> LineInsideAWord(std::string_view text, const TextFacts& facts) {
    for (const int start : facts.lineStarts)
        if (start > 0 && text[start - 1] != ' ' && text[start - 1] != '\n')
            return std::string(text.substr(start));
    return std::nullopt;
}

} // namespace orlivane

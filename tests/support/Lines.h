#pragma once

#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>

namespace orlivane {

/// The first line of a wrapped text that a reader would find stranded, if any: the last line of a paragraph,
/// wrapped onto, that holds a single word. A word is a stretch with no space; in Chinese and Japanese, one
/// character with the marks after it; in Thai, which has no spaces, anything shorter than five letters.
std::optional<std::string> LoneLine(std::string_view language, std::string_view text, const TextFacts& facts);

/// The first line of Russian that ends in a word of one letter or the negation "не", which belong on the
/// line of the next word.
std::optional<std::string> LineEndingInAShortWord(std::string_view text, const TextFacts& facts);

/// The first line that begins after neither a space nor a break: inside a Korean word, or in Japanese,
/// whose texts are given their breaks between phrases, anywhere.
std::optional<std::string> LineInsideAWord(std::string_view text, const TextFacts& facts);

} // namespace orlivane

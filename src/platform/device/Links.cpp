/*
 * Tells kinds of link apart and writes file paths as addresses. HasScheme and PercentEncode share
 * IsPlain, to which they name the punctuation they let through besides ASCII letters and digits.
 */
#include "platform/device/Links.h"

#include <fmt/core.h>

#include <algorithm>

namespace orlivane {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsPlain(char c, std::string_view spared) {
    return IsLetter(c) || (c >= '0' && c <= '9') || spared.find(c) != std::string_view::npos;
}

bool StartsInAnyCase(std::string_view text, std::string_view lowerCaseStart) {
    // A text shorter than the start fails, as the lengths differ.
    return std::ranges::equal(text.substr(0, lowerCaseStart.size()), lowerCaseStart,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

} // namespace

bool HasScheme(std::string_view link) {
    // The first character that can't belong to a scheme must be a colon: "mailto:x" passes,
    // "pages/a.html" stops at the slash. An empty link fails before front() is reached.
    const auto end = std::ranges::find_if_not(link, [](char c) { return IsPlain(c, "+-."); });
    return end != link.end() && *end == ':' && IsLetter(link.front());
}

bool IsWebLink(std::string_view link) {
    return (StartsInAnyCase(link, "http://") || StartsInAnyCase(link, "https://")) &&
           std::ranges::none_of(link, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

std::string FileLink(const std::filesystem::path& file) {
    std::error_code ignored;
    return "file://" + PercentEncode(std::filesystem::absolute(file, ignored).string(), "/-_.");
}

std::string PercentEncode(std::string_view text, std::string_view spared) {
    std::string encoded;
    // Goes byte by byte, so a UTF-8 "é" becomes "%C3%A9".
    for (const char c : text)
        encoded +=
            IsPlain(c, spared) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

} // namespace orlivane

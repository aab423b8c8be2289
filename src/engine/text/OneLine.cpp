#include "engine/text/OneLine.h"

#include <utility>

namespace orlivane {
namespace {

/// How many bytes of a control character or a line break, in UTF-8, `text` begins with; 0 for none.
std::size_t BreakingLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if (byte(0) <= ' ' || byte(0) == 0x7f)
        return 1; // space, and the controls of ASCII
    if (text.size() >= 2 && byte(0) == 0xc2 && byte(1) >= 0x80 && byte(1) <= 0x9f)
        return 2; // the controls of Latin-1, U+0080 to U+009F, among them the next-line mark
    if (text.size() >= 3 && byte(0) == 0xe2 && byte(1) == 0x80 && (byte(2) == 0xa8 || byte(2) == 0xa9))
        return 3; // the line and paragraph separators, U+2028 and U+2029
    return 0;
}

} // namespace

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool gap = false;
    while (!text.empty()) {
        if (const std::size_t length = BreakingLength(text); length > 0) {
            gap = !line.empty();
            text.remove_prefix(length);
            continue;
        }
        if (std::exchange(gap, false))
            line += ' ';
        line += text.front();
        text.remove_prefix(1);
    }
    return line;
}

} // namespace orlivane

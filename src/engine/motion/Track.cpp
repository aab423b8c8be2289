/*
 * Splits a keyframe's key into a time and an easing: "0.5" takes the fallback, while "0.5 outBack"
 * brings its own.
 */
#include "engine/motion/Track.h"

#include <charconv>

namespace orlivane {

KeyTime KeyTime::Of(const Data& entry, Ease fallback) {
    const std::string_view key = entry.Key();
    const std::string_view number = key.substr(0, key.find(' '));
    const std::optional<Ease> ease = number == key ? fallback : EaseNamed(key.substr(number.size() + 1));

    float time = 0;
    const char* end = number.data() + number.size();
    // The number has to be used up to its end, so "0.5s" fails instead of passing as 0.5.
    if (std::from_chars(number.data(), end, time).ptr != end || !ease)
        entry.Fail("\"" + entry.Key() + "\" is not a time, or a time and an easing");
    return {time, *ease};
}

} // namespace orlivane

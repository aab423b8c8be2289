#pragma once

#include "engine/motion/Ease.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace orlivane {

/// When a key falls, and the easing that leads up to it.
struct KeyTime {
    /// Reads the key of a map entry such as `0.25 outBack: 1`.
    static KeyTime Of(const Data& entry, Ease fallback);

    float time;
    Ease ease;
};

/// A value over time. In a template it is a map from rising times to values, or one value that never changes.
/// It holds its first and last values outside its keys, and a text jumps at each key.
template <class T>
class Track {
public:
    /// Stays empty if `settings` lacks the key.
    void Read(const Data& settings, std::string_view key, Ease ease = Ease::Linear) {
        const Data* keys = settings.Find(key);
        if (!keys)
            return;
        if (!keys->IsMap())
            return Add({0, ease}, keys->As<T>());
        for (const Data& entry : keys->Items()) {
            const KeyTime when = KeyTime::Of(entry, ease);
            if (*this && when.time <= End())
                entry.Fail("the times of a track must rise");
            Add(when, entry.As<T>());
        }
    }

    void Add(KeyTime when, T value) { mKeys.push_back({when, std::move(value)}); }

    explicit operator bool() const { return !mKeys.empty(); }
    float End() const { return mKeys.empty() ? 0 : mKeys.back().time; }

    /// `fallback` is the value of an empty track.
    T At(float time, const T& fallback = {}) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return TextAt(time, fallback);
        } else {
            if (mKeys.empty())
                return fallback;
            const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
            if (next == mKeys.begin())
                return next->value;
            const Key& last = next[-1];
            if (next == mKeys.end())
                return last.value;
            // Between two keys the progress lies in [0, 1), where the plain easing, by far the most common,
            // leaves it as it is. Every particle looks up its tracks in every frame.
            const float progress = (time - last.time) / (next->time - last.time);
            return Lerp(last.value, next->value,
                        next->ease == Ease::Linear ? progress : Eased(next->ease, progress));
        }
    }

    /// A text, which jumps from key to key, where the track holds it rather than a copy; for an empty track
    /// `fallback`, which must outlast the result.
    const T& TextAt(float time, const T& fallback) const requires std::is_same_v<T, std::string> {
        if (mKeys.empty())
            return fallback;
        const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
        return next == mKeys.begin() ? next->value : next[-1].value;
    }

private:
    struct Key : KeyTime {
        T value;
    };

    std::vector<Key> mKeys;
};

} // namespace orlivane

#pragma once

#include "engine/motion/Track.h"

namespace orlivane {

/// The tracks that move one object, bone or part. Any may be empty.
struct Tracks {
    float End() const;

    std::string target;
    Track<Vec2> position;
    Track<Vec2> scale;
    Track<float> rotation;
    Track<float> alpha;
    Track<float> fill;
    Track<Color> color;
    Track<std::string> sprite;
};

/// A named, keyframed animation.
struct Clip {
    explicit Clip(const Data& settings);

    /// Where the clip stands that long after its start.
    float TimeAfter(double seconds, bool looping) const;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Tracks> tracks;
};

/// The `clips` of a template, read once for all its instances.
class ClipSet {
public:
    explicit ClipSet(const Data& clips);

    const std::vector<Clip>& All() const { return mClips; }
    /// A FatalError if there is none of that name.
    const Clip& operator[](std::string_view name) const;

private:
    const Data& mSource;
    std::vector<Clip> mClips;
};

} // namespace orlivane

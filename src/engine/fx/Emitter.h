#pragma once

#include "engine/base/Random.h"
#include "engine/motion/Track.h"

#include <functional>
#include <limits>

namespace orlivane {

struct SpriteFrame;

/// The rules of a particle effect (docs/assets.md), read once for all its instances. It holds no particles:
/// each is a formula of a seed, its number and its age.
class Emitter {
public:
    struct Particle {
        const SpriteFrame& frame;
        Affine place;
        Color color;
        double birth;
    };

    using Visitor = std::function<void(const Particle&)>;

    explicit Emitter(const Data& settings);

    float LongestLife() const { return mLife.high; }
    /// Visits the particles that are alive `time` after the start. Each takes one of `frames`.
    void ForEach(double time, std::uint64_t seed, const std::vector<const SpriteFrame*>& frames,
                 const Visitor& visit) const;

private:
    struct Range {
        static Range Of(const Data& settings, std::string_view key, float fallback);
        float Draw(Random& dice) const { return dice.Between(low, high); }

        float low, high;
    };

    /// Particles that are born `count` at a time; without an interval, just once.
    struct Waves {
        int count;
        double interval;
    };

    struct Flight {
        Vec2 position, velocity;
    };

    std::pair<std::int64_t, std::int64_t> WavesAlive(const Waves& waves, double time) const;
    Flight Launch(Random& dice) const;
    Flight After(const Flight& start, float age) const;
    Affine Place(Random& dice, const SpriteFrame& frame, float age, float share) const;
    Color Tint(Random& dice, float share) const;

    std::vector<Waves> mWaves;
    float mDuration = std::numeric_limits<float>::max();
    Range mLife, mSpeed, mSize, mRotation, mSpin;
    std::optional<Range> mAngle;
    Vec2 mRadii{0};
    Vec2 mBox{0};
    Vec2 mGravity{0};
    float mDrag = 0;
    float mAspect = 1;
    float mStretch = 0;
    bool mAlign = false;
    std::vector<Color> mColors;
    Track<float> mSizeOverLife;
    Track<float> mAlphaOverLife;
    Track<Color> mColorOverLife;
};

} // namespace orlivane

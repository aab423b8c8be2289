#pragma once

#include "engine/base/Random.h"
#include "engine/motion/Track.h"

#include <limits>
#include <optional>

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

    explicit Emitter(const Data& settings);

    float LongestLife() const { return mLife.high; }
    /// Visits the particles that are alive `time` after the start. Each takes one of `frames`.
    template <class Visit>
    void ForEach(double time, std::uint64_t seed, const std::vector<const SpriteFrame*>& frames,
                 Visit&& visit) const {
        Random seeds(seed);
        for (const Waves& waves : mWaves) {
            const std::uint64_t wavesSeed = seeds.Next();
            const auto [first, end] = WavesAlive(waves, time);
            for (std::int64_t wave = first; wave < end; ++wave) {
                const double birth = static_cast<double>(wave) * waves.interval;
                const Moment moment = MomentAt(static_cast<float>(time - birth));
                for (std::int64_t number = wave * waves.count; number < (wave + 1) * waves.count; ++number) {
                    Random dice(wavesSeed + number);
                    // The particle is made where the visit reads it. Returned whole from a call, it was
                    // copied by wide reads of memory just written in narrower pieces, which the processor
                    // can't pass on from the writes, and so waits for.
                    if (const Life life = LifeOf(moment, dice, frames); life.frame)
                        visit(Particle{*life.frame, Place(dice, *life.frame, moment, life.share),
                                       Tint(dice, life.share), birth});
                }
            }
        }
    }

private:
    /// A setting that may vary from particle to particle. Most don't, and then a draw only moves the dice on.
    struct Range {
        static Range Of(const Data& settings, std::string_view key, float fallback);
        float Draw(Random& dice) const {
            if (low != high)
                return dice.Between(low, high);
            dice.Skip();
            return low;
        }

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

    /// What all the particles of a wave share, worked out once for them.
    struct Moment {
        float age;
        /// How much of its launch speed a particle under drag has kept.
        float kept;
    };

    /// A particle's sprite, and how much of its life it has had; no sprite if it has died.
    struct Life {
        const SpriteFrame* frame;
        float share;
    };

    std::pair<std::int64_t, std::int64_t> WavesAlive(const Waves& waves, double time) const;
    Moment MomentAt(float age) const;
    Life LifeOf(const Moment& moment, Random& dice, const std::vector<const SpriteFrame*>& frames) const;
    Flight Launch(Random& dice) const;
    Flight After(const Flight& start, const Moment& moment) const;
    Affine Place(Random& dice, const SpriteFrame& frame, const Moment& moment, float share) const;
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
    bool mUsesOutwards = true;
    std::vector<Color> mColors;
    Track<float> mSizeOverLife;
    Track<float> mAlphaOverLife;
    Track<Color> mColorOverLife;
};

} // namespace orlivane

#include "engine/fx/Emitter.h"

#include "engine/render/SpriteFrame.h"

#include <cmath>

namespace orlivane {

namespace {

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

template <class T>
const T& Pick(Random& dice, const std::vector<T>& choices) {
    return choices[dice.Range(0, static_cast<int>(choices.size()))];
}

} // namespace

Emitter::Range Emitter::Range::Of(const Data& settings, std::string_view key, float fallback) {
    const Vec2 ends = settings.Get(key, Vec2{fallback});
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

Emitter::Emitter(const Data& settings)
    : mLife(Range::Of(settings, "life", 1)),
      mSpeed(Range::Of(settings, "speed", 0)),
      mSize(Range::Of(settings, "size", 0)),
      mRotation(Range::Of(settings, "rotation", 0)),
      mSpin(Range::Of(settings, "spin", 0)) {
    if (const int burst = settings.Get("burst", 0); burst > 0)
        mWaves.push_back({burst, settings.Get("every", 0.f)});
    if (const float rate = settings.Get("rate", 0.f); rate > 0)
        mWaves.push_back({1, 1. / rate});
    settings.Read("duration", mDuration);

    if (const Data* circle = settings.Find("circle"))
        mRadii = circle->IsList() ? circle->As<Vec2>() : Vec2{0, circle->As<float>()};
    settings.Read("box", mBox);
    if (settings.Find("angle"))
        mAngle = Range::Of(settings, "angle", 0);
    settings.Read("gravity", mGravity);
    settings.Read("drag", mDrag);

    settings.Read("aspect", mAspect);
    settings.Read("stretch", mStretch);
    mAlign = settings.Get("align", mStretch > 0);
    if (const Data* colors = settings.Find("colors"))
        for (const Data& color : colors->Items())
            mColors.push_back(color.As<Color>());
    if (const Data* overLife = settings.Find("overLife")) {
        mSizeOverLife.Read(*overLife, "size");
        mAlphaOverLife.Read(*overLife, "alpha");
        mColorOverLife.Read(*overLife, "color");
    }
}

void Emitter::ForEach(double time, std::uint64_t seed, const std::vector<const SpriteFrame*>& frames,
                      const Visitor& visit) const {
    Random seeds(seed);
    for (const Waves& waves : mWaves) {
        const std::uint64_t wavesSeed = seeds.Next();
        const auto [first, end] = WavesAlive(waves, time);
        for (std::int64_t number = first * waves.count; number < end * waves.count; ++number) {
            const std::int64_t wave = number / waves.count;
            const double birth = static_cast<double>(wave) * waves.interval;
            const auto age = static_cast<float>(time - birth);
            Random dice(wavesSeed + number);
            const float life = mLife.Draw(dice);
            if (age >= life)
                continue;
            const SpriteFrame& frame = *Pick(dice, frames);
            visit({frame, Place(dice, frame, age, age / life), Tint(dice, age / life), birth});
        }
    }
}

/// The first wave that may still have a particle, and the one after the last that has been born.
std::pair<std::int64_t, std::int64_t> Emitter::WavesAlive(const Waves& waves, double time) const {
    if (time < 0)
        return {0, 0};
    if (waves.interval <= 0)
        return {0, time < LongestLife() ? 1 : 0};
    const double first = std::ceil(std::max(time - LongestLife(), 0.) / waves.interval);
    const double end = std::min(std::floor(time / waves.interval) + 1, std::ceil(mDuration / waves.interval));
    return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(end)};
}

Emitter::Flight Emitter::Launch(Random& dice) const {
    const Vec2 outwards = Heading(dice.Between(0, 360));
    // The root spreads them evenly over the area, rather than crowding the middle.
    const float radius = std::sqrt(dice.Between(mRadii.x * mRadii.x, mRadii.y * mRadii.y));
    const Vec2 inBox = mBox * Vec2{dice.Between(-0.5f, 0.5f), dice.Between(-0.5f, 0.5f)};
    const Vec2 heading = mAngle ? Heading(mAngle->Draw(dice)) : outwards;
    return {outwards * radius + inBox, heading * mSpeed.Draw(dice)};
}

/// Under drag, the velocity decays towards the terminal one.
Emitter::Flight Emitter::After(const Flight& start, float age) const {
    if (mDrag <= 0)
        return {start.position + (start.velocity + mGravity * age / 2.f) * age,
                start.velocity + mGravity * age};
    const Vec2 terminal = mGravity / mDrag;
    const Vec2 excess = start.velocity - terminal;
    const float left = std::exp(-mDrag * age);
    return {start.position + terminal * age + excess * (1 - left) / mDrag, terminal + excess * left};
}

/// `share` is how much of its life the particle has had. Without a size it has the sprite's own.
Affine Emitter::Place(Random& dice, const SpriteFrame& frame, float age, float share) const {
    const Flight flight = After(Launch(dice), age);
    const float zoom = mSize.high > 0 ? mSize.Draw(dice) / frame.size.x : 1;
    Vec2 scale = Vec2{1, mAspect} * zoom * mSizeOverLife.At(share, 1);
    float degrees = mRotation.Draw(dice);
    degrees += mSpin.Draw(dice) * age;
    if (mAlign) {
        degrees += std::atan2(flight.velocity.y, flight.velocity.x) / Radians(1);
        scale.x += glm::length(flight.velocity) * mStretch / frame.size.x;
    }
    return Affine::From(flight.position, degrees, scale);
}

Color Emitter::Tint(Random& dice, float share) const {
    const Color start = mColors.empty() ? Color{} : Pick(dice, mColors);
    return start * mColorOverLife.At(share) * Color{}.WithAlpha(mAlphaOverLife.At(share, 1));
}

} // namespace orlivane

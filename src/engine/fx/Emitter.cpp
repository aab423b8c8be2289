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
    if (choices.size() > 1)
        return choices[dice.Range(0, static_cast<int>(choices.size()))];
    dice.Skip();
    return choices.front();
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
    // Most trails start still, where their outward heading would be worked out only to be multiplied by 0.
    mUsesOutwards = mRadii != Vec2{0} || (!mAngle && (mSpeed.low != 0 || mSpeed.high != 0));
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

Emitter::Moment Emitter::MomentAt(float age) const {
    return {age, mDrag > 0 ? std::exp(-mDrag * age) : 1};
}

Emitter::Life Emitter::LifeOf(const Moment& moment, Random& dice,
                              const std::vector<const SpriteFrame*>& frames) const {
    const float life = mLife.Draw(dice);
    if (moment.age >= life)
        return {nullptr, 0};
    const SpriteFrame* frame = Pick(dice, frames);
    return {frame, moment.age / life};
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

/// Each draw is made or skipped whatever the settings, so that the draws after it take the same numbers
/// whichever settings vary.
Emitter::Flight Emitter::Launch(Random& dice) const {
    Vec2 outwards{0};
    if (mUsesOutwards)
        outwards = Heading(dice.Between(0, 360));
    else
        dice.Skip();
    // The root spreads them evenly over the area, rather than crowding the middle.
    const float radius = std::sqrt(Range{mRadii.x * mRadii.x, mRadii.y * mRadii.y}.Draw(dice));
    Vec2 inBox{0};
    if (mBox != Vec2{0}) {
        inBox.x = mBox.x * dice.Between(-0.5f, 0.5f);
        inBox.y = mBox.y * dice.Between(-0.5f, 0.5f);
    } else {
        dice.Skip();
        dice.Skip();
    }
    const Vec2 heading = mAngle ? Heading(mAngle->Draw(dice)) : outwards;
    return {outwards * radius + inBox, heading * mSpeed.Draw(dice)};
}

/// Under drag, the velocity decays towards the terminal one.
Emitter::Flight Emitter::After(const Flight& start, const Moment& moment) const {
    const float age = moment.age;
    if (mDrag <= 0)
        return {start.position + (start.velocity + mGravity * age / 2.f) * age,
                start.velocity + mGravity * age};
    const Vec2 terminal = mGravity / mDrag;
    const Vec2 excess = start.velocity - terminal;
    const float left = moment.kept;
    return {start.position + terminal * age + excess * (1 - left) / mDrag, terminal + excess * left};
}

/// `share` is how much of its life the particle has had. Without a size it has the sprite's own.
Affine Emitter::Place(Random& dice, const SpriteFrame& frame, const Moment& moment, float share) const {
    const float age = moment.age;
    const Flight flight = After(Launch(dice), moment);
    const float zoom = mSize.high > 0 ? mSize.Draw(dice) / frame.size.x : 1;
    Vec2 scale = Vec2{1, mAspect} * zoom * mSizeOverLife.At(share, 1);
    float degrees = mRotation.Draw(dice);
    degrees += mSpin.Draw(dice) * age;
    if (!mAlign)
        return Affine::From(flight.position, degrees, scale);
    // Turning the axes by the heading gives what adding its angle would, without the angle's trigonometry.
    const float speed = glm::length(flight.velocity);
    scale.x += speed * mStretch / frame.size.x;
    const Vec2 heading = speed > 0 ? flight.velocity / speed : Vec2{1, 0};
    const auto turn = [heading](Vec2 axis) {
        return Vec2{axis.x * heading.x - axis.y * heading.y, axis.x * heading.y + axis.y * heading.x};
    };
    const Affine unturned = Affine::From(flight.position, degrees, scale);
    return {turn(unturned.x), turn(unturned.y), unturned.origin};
}

Color Emitter::Tint(Random& dice, float share) const {
    Color color = mColors.empty() ? Color{} : Pick(dice, mColors);
    if (mColorOverLife)
        color = color * mColorOverLife.At(share);
    color.a *= mAlphaOverLife.At(share, 1);
    return color;
}

} // namespace orlivane

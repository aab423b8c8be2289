/*
 * Bends linear progress along a curve, and turns the names used in templates into Ease values.
 * Apart from the bounce, just the ease-in curves are written out; Out and InOut make the other
 * forms by mirroring them, so a change to a base curve reaches each easing built on it. Eased
 * settles both ends before it picks a curve.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace orlivane {

namespace {

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quint(float t) {
    return Quad(t) * Cubic(t);
}

// Gives 2^-10, about 0.001, at t = 0. Eased answers the ends itself, so that gap doesn't show
// there.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f; // a tenth of the way
    // Below 0 until t is about 0.63, which is kOvershoot / (kOvershoot + 1); this is the pull back
    // before the start.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The same curve run backwards and upside down: Out(Quad, 0.25) is 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// Each half is the curve at double speed and half height, and they meet at 0.5: InOut(Quad, 0.25)
// is 0.5 * 0.5 / 2 = 0.125.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// A fall and three rebounds, each half as long as the one before.
float OutBounce(float t) {
    // In units of the fall, the rebounds last 1, 0.5 and 0.25, so 2.75 in all. Each is a parabola
    // about its own middle, raised to touch 1 at both ends: 0.5 * 0.5 + 0.75 = 1.
    const float x = t * 2.75f;
    if (x < 1)
        return Quad(x);
    if (x < 2)
        return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f)
        return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.f : 1.f;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::OutQuint: return Out(Quint, t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    // A new easing needs an entry here as well as a case in Eased, or templates can't name it.
    constexpr std::pair<std::string_view, Ease> kNames[]{
        {"linear", Ease::Linear},       {"inQuad", Ease::InQuad},     {"outQuad", Ease::OutQuad},
        {"inOutQuad", Ease::InOutQuad}, {"outCubic", Ease::OutCubic}, {"inOutCubic", Ease::InOutCubic},
        {"outQuint", Ease::OutQuint},   {"outExpo", Ease::OutExpo},   {"inOutSine", Ease::InOutSine},
        {"inBack", Ease::InBack},       {"outBack", Ease::OutBack},   {"outBounce", Ease::OutBounce},
        {"outSine", Ease::OutSine},
    };
    for (const auto& [known, ease] : kNames)
        if (known == name)
            return ease;
    return std::nullopt;
}

template <>
Ease Data::As() const {
    if (const std::optional<Ease> ease = EaseNamed(Text()))
        return *ease;
    Fail("\"" + Text() + "\" is not an easing");
}

} // namespace orlivane

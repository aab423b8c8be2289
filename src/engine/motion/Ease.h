#pragma once

#include "engine/data/Data.h"

#include <optional>

namespace orlivane {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutQuint,
    OutExpo,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

/// Bends progress `t` from 0 to 1. Exactly 0 and 1 at the ends; the Back easings overshoot between them.
float Eased(Ease ease, float t);

/// In a template an easing is its name with a small first letter: `outBack`.
std::optional<Ease> EaseNamed(std::string_view name);

template <>
Ease Data::As() const;

} // namespace orlivane

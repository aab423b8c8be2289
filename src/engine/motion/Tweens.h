#pragma once

#include "engine/motion/Tween.h"

#include <vector>

namespace orlivane {

/// The world's running tweens and delayed calls, advanced in the order they were made.
class Tweens {
public:
    Tween& Add(Object& owner, float seconds, Tween::Begin begin);
    std::vector<Tween*> Of(const Object& owner) const;
    void CancelAll();

    void Advance(const Clock& clock);
    void DropEnded();

private:
    std::vector<std::unique_ptr<Tween>> mRunning;
};

} // namespace orlivane

/*
 * Owns the tweens and advances them by index. An ended tween stays in the list until DropEnded, so
 * a callback may end others during a pass.
 */
#include "engine/motion/Tweens.h"

namespace orlivane {

Tween& Tweens::Add(Object& owner, float seconds, Tween::Begin begin) {
    return *mRunning.emplace_back(std::make_unique<Tween>(owner, seconds, std::move(begin)));
}

std::vector<Tween*> Tweens::Of(const Object& owner) const {
    std::vector<Tween*> owned;
    for (const auto& tween : mRunning)
        if (tween->mOwner == &owner && !tween->HasEnded())
            owned.push_back(tween.get());
    return owned;
}

void Tweens::CancelAll() {
    for (const auto& tween : mRunning)
        tween->Cancel();
}

void Tweens::Advance(const Clock& clock) {
    // The count is fixed first, as a callback may add tweens: those wait for the next pass, and
    // the vector may move its pointers but not the tweens.
    for (std::size_t i = 0, count = mRunning.size(); i < count; ++i)
        if (Tween& tween = *mRunning[i]; tween.StillRuns())
            tween.Advance(clock);
}

void Tweens::DropEnded() {
    std::erase_if(mRunning, [](const auto& tween) { return !tween->StillRuns(); });
}

} // namespace orlivane

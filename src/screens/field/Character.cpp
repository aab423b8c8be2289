/*
 * Switches the figure between her idle clip and cheers. The skeleton's completion callback leads
 * back to idle unless mCharacterEnjoyAniLoopCheck asks for the cheer to go on.
 */
#include "screens/field/Character.h"

#include "board/BoardScreen.h"
#include "engine/motion/Skeleton.h"
#include "engine/scene/Object.h"

namespace orlivane {

namespace {

constexpr std::string_view kIdle = "idle_ingame";

} // namespace

Character::Character(Object& figure) : mCharacterAni(figure.Get<Skeleton>()) {
    mCharacterAni.onComplete = [this](std::string_view clip) {
        if (clip != kIdle && !mCharacterEnjoyAniLoopCheck)
            Idle();
    };
}

void Character::Idle() const {
    mCharacterAni.SetAnimation(kIdle, true);
}

void Character::PlayCharacterAni(std::string_view clipName, bool loop) {
    const std::string_view current = mCharacterAni.AnimationName();
    // The small cheer plays over idle and gives way to whatever else is running.
    if (clipName == kSmallCheer && current != kIdle)
        return;
    if (clipName == current) {
        // The stage may be cleared by the very blast that she is cheering.
        mCharacterEnjoyAniLoopCheck |= loop;
        return;
    }
    mCharacterEnjoyAniLoopCheck = loop;
    // Set to loop in either case; for a single cheer the callback cuts in after the first round.
    mCharacterAni.SetAnimation(clipName, true);
}

} // namespace orlivane

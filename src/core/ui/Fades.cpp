/*
 * Fades the screen by stepping one widget's alpha each frame, in routines that run on the loading
 * root. FindFades has to come first, since the fades use its pointers unchecked. A fade-in leaves
 * the widget active and its collider on, until a fade-out undoes both.
 */
#include "core/ui/Fades.h"

#include "core/GameCore.h"
#include "core/links/LobbyScreen.h"
#include "engine/input/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

namespace orlivane {

void Fades::FindFades(Object& loadingRoot) {
    mLoadingRoot = &loadingRoot;
    mImgFade = &loadingRoot.Get<Widget>("Fade/Fade");
    mImgPopupFade = &loadingRoot.Get<Widget>("Fade/PopupFade");
}

void Fades::PopupFadeOn() const {
    mImgPopupFade->Owner().SetActive(true);
}

void Fades::PopupFadeOff() const {
    mImgPopupFade->Owner().SetActive(false);
}

// The fades are routines rather than tweens, so that cancelling every tween can't leave the screen dark.

void Fades::ActivateFadeIn(float time, float fadeDeep) {
    // A fade-out still running would pull the alpha the other way and switch the widget off at its
    // end.
    mLoadingRoot->StopRoutines();
    // A `fadeDeep` of 128 becomes an alpha of 0.5.
    mLoadingRoot->Start(FadeIn(time, fadeDeep / kOpaque));
}

void Fades::ActivateFadeOut(float time) {
    mLoadingRoot->Start(FadeOut(time));
}

bool Fades::IsFadeShown() const {
    // The null test lets this be asked before FindFades.
    return mImgFade && mImgFade->IsLive();
}

Routine Fades::FadeIn(float time, float alpha) {
    fadeInEnd = false;
    mImgFade->Owner().SetActive(true);
    mImgFade->Owner().Get<Collider>().SetEnabled(true);
    co_await FadeTo(alpha, time);
    fadeInEnd = true;
}

Routine Fades::FadeOut(float time) {
    mImgFade->Owner().Get<Collider>().SetEnabled(false);
    co_await FadeTo(0, time);
    mImgFade->Owner().SetActive(false);
    if (LobbyScreen* lobby = GameCore::Instance().mLobbyUI.Get())
        lobby->bCheckGoldAmount = true;
}

Routine Fades::FadeTo(float alpha, float time) {
    GameCore::Instance().mbEnableBackKey = false;
    // Starting from the present alpha avoids a jump when a fade was cut short.
    const float start = mImgFade->Alpha();
    for (float elapsed = 0; !Clock::Reached(elapsed, time); elapsed += kStepSeconds) {
        mImgFade->SetAlpha(Lerp(start, alpha, elapsed / time));
        co_await NextFrame();
    }
    // The last step in the loop falls short of the target, so it is set exactly here.
    mImgFade->SetAlpha(alpha);
    GameCore::Instance().mbEnableBackKey = true;
}

} // namespace orlivane

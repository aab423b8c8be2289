#pragma once

#include "engine/scene/Routine.h"

namespace orlivane {

class Widget;

/// The dim layer behind popups and the full-screen fade, from the title on. The fades run in real time and
/// keep the back key off meanwhile.
class Fades {
public:
    static constexpr float kOpaque = 256;

    void PopupFadeOn() const;
    void PopupFadeOff() const;

    /// Darkens the screen to `fadeDeep` out of kOpaque, and stops any fade under way. Until the fade-out
    /// begins, no touch gets through: it could open a popup that nobody can see.
    void ActivateFadeIn(float time, float fadeDeep);
    /// Clears the screen again.
    void ActivateFadeOut(float time);
    /// From the start of a fade-in to the end of the fade-out after it.
    bool IsFadeShown() const;

    /// False while a fade-in runs.
    bool fadeInEnd = true;

protected:
    void FindFades(Object& loadingRoot);

private:
    Routine FadeIn(float time, float alpha);
    Routine FadeOut(float time);
    Routine FadeTo(float alpha, float time);

    Object* mLoadingRoot = nullptr;
    Widget* mImgFade = nullptr;
    Widget* mImgPopupFade = nullptr;
};

} // namespace orlivane

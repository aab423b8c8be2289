/*
 * Slides the booster's explanation in and out and switches the shade and the banner advert the
 * opposite way to each other. Showing and hiding both cancel the panel's current slide first, so
 * either can come while the other is still moving.
 */
#include "screens/field/BoosterPanel.h"

#include "core/progress/Progress.h"
#include "core/services/AdmobManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/base/Screen.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace orlivane {

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr Vec2 kPlaceInViewport{0, 0.81f};
constexpr float kAboveScreen = 1200;
constexpr float kRefusalSeconds = 0.45f;
constexpr float kRefusalReach = 14;
constexpr int kRefusalShakes = 3;

} // namespace

void BoosterPanel::ShowSkillPopup(int index) const {
    PlaySound(eSoundType::OpenPopup);
    AdmobManager::Instance().HideBannerAD();
    SkillPopup.Get<Label>("TitleLabel").SetText(LM::GetMsg(fmt::format("Explanation_{}", index + 1)));
    SkillPopup.Get<Label>("InfoLabel").SetText(LM::GetMsg(fmt::format("I{}Explanation", index + 1)));
    for (int picture = 0; picture < Progress::kItemTypes; ++picture)
        SkillPopup.Child(fmt::format("Item_0{}", picture + 1)).SetActive(picture == index);

    mShade.SetActive(true);
    SkillPopup.SetActive(true);
    tween::Cancel(SkillPopup);
    // The target is a share of the viewport in world space, whereas hiding uses a local height.
    tween::MoveY(SkillPopup, screen::ViewportToWorld(kPlaceInViewport).y, kSlideSeconds);
}

void BoosterPanel::Refuse() const {
    PlaySound(eSoundType::BtnCancel);
    Object& info = SkillPopup.Child("InfoLabel");
    tween::Finish(info); // back at rest, should it still be shaking from the last tap
    const Vec2 rest = info.LocalPosition();
    tween::Value(info, 0, 1, kRefusalSeconds, [&info, rest](float done) {
        // Three full sine waves that fade as done goes from 0 to 1. At done 0.25 the sine is -1
        // and the shift is 14 * -1 * 0.75 = -10.5; at 1 it is zero, so the text ends at rest.
        const float swing = std::sin(done * kRefusalShakes * 2 * std::numbers::pi_v<float>);
        info.SetLocalPosition(rest + Vec2{kRefusalReach * swing * (1 - done), 0});
    });
}

void BoosterPanel::HideSkillPopup() const {
    PlaySound(eSoundType::ClosePopup);
    AdmobManager::Instance().ShowBannerAD();
    mShade.SetActive(false);
    tween::Cancel(SkillPopup);
    // Switched off on arrival, so that the way out can be seen.
    tween::MoveLocalY(SkillPopup, kAboveScreen, kSlideSeconds).Then([this] { SkillPopup.SetActive(false); });
}

} // namespace orlivane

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

namespace orlivane {

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr Vec2 kPlaceInViewport{0, 0.81f};
constexpr float kAboveScreen = 1200;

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
    tween::MoveY(SkillPopup, screen::ViewportToWorld(kPlaceInViewport).y, kSlideSeconds);
}

void BoosterPanel::HideSkillPopup() const {
    PlaySound(eSoundType::ClosePopup);
    AdmobManager::Instance().ShowBannerAD();
    mShade.SetActive(false);
    tween::Cancel(SkillPopup);
    tween::MoveLocalY(SkillPopup, kAboveScreen, kSlideSeconds).Then([this] { SkillPopup.SetActive(false); });
}

} // namespace orlivane

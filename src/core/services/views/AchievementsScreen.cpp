/*
 * Fills the achievements screen once, when it is created: a row for each configured achievement,
 * then the tally. Whether one is earned comes from the local game services, while the list and its
 * order come from the configuration.
 */
#include "core/services/views/AchievementsScreen.h"

#include "core/GameCore.h"
#include "core/services/ProviderScreens.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Platform.h"
#include "platform/games/LocalGameServices.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

constexpr Color kLockedText{0.72f, 0.68f, 0.86f};

// Puts the stage number in place of the first "{0}" in the translated text: "Clear stage {0}" with
// stage 30 becomes "Clear stage 30". A translation without the mark is shown as it is.
std::string NameOf(const Achievement& achievement) {
    constexpr std::string_view kNumber = "{0}";
    std::string name = LM::GetMsg("Achievement_Stage");
    if (const std::size_t place = name.find(kNumber); place != std::string::npos)
        name.replace(place, kNumber.size(), std::to_string(achievement.stage));
    return name;
}

void FillRow(const Object& row, const Achievement& achievement, bool earned) {
    row.Child("Earned").SetActive(earned);
    row.Child("Locked").SetActive(!earned);
    Label& name = row.Get<Label>("Name");
    name.SetText(NameOf(achievement));
    name.SetColor(earned ? Color{} : kLockedText);
}

} // namespace

void AchievementsScreen::OnCreate() {
    PlaySound(eSoundType::OpenPopup);
    ProviderScreens::DismissOnClick(Owner().Child("BtnServicesClose"));

    const Platform& platform = GameCore::Instance().Services();
    int listed = 0;
    int earned = 0;
    for (const Achievement& achievement : platform.Config().achievements) {
        const bool unlocked = platform.LocalGames().IsUnlocked(achievement.id);
        // The counter is raised before it is used, so rows are named from Row1 on, and the layout
        // needs as many rows as there are configured achievements.
        FillRow(Owner().Child(fmt::format("Rows/Row{}", ++listed)), achievement, unlocked);
        earned += unlocked ? 1 : 0;
    }
    // The bar shows the same share as the text: 3 earned out of 12 gives "3/12" and a fill of
    // 0.25. The casts keep the division from being done in whole numbers, which would give 0.
    Owner().Get<Label>("Tally/Count").SetText(fmt::format("{}/{}", earned, listed));
    Owner()
        .Get<Sprite>("Tally/Track/Fill")
        .SetFillAmount(static_cast<float>(earned) / static_cast<float>(listed));
}

} // namespace orlivane

/*
 * Fills the leaderboard once, when it is created, from the local standings, whose order gives the
 * ranks. The number of rows is set by the layout, not by the standings, so rows may stay vacant,
 * and the last one is given up to the player if they stand further down.
 */
#include "core/services/views/LeaderboardScreen.h"

#include "core/GameCore.h"
#include "core/services/ProviderScreens.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/text/OneLine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Platform.h"
#include "platform/games/LocalGameServices.h"

#include <algorithm>

namespace orlivane {
namespace {

constexpr float kVacantAlpha = 0.5f;

/// `place` counts from 0, and may lie past the last standing.
void FillRow(const Object& row, const std::vector<Standing>& standings, std::size_t place, bool own) {
    row.Child("Own").SetActive(own);
    row.Get<Label>("Badge/Rank").SetNumber(static_cast<long long>(place) + 1);
    // A vacant row still shows its rank: with three standings, the fourth row reads 4 on a faded
    // badge. Returning here also keeps the lookups below within the list.
    if (place >= standings.size()) {
        row.Get<Sprite>("Badge").SetAlpha(kVacantAlpha);
        return;
    }
    row.Get<Sprite>("Badge").SetName(place == 0 ? "RoundOrange" : "RoundPurple");
    // Names come from other players' files, and keep to their row whatever they hold.
    row.Get<Label>("Player").SetText(OneLine(standings[place].player));
    row.Get<Label>("Score").SetNumber(standings[place].score);
}

} // namespace

void LeaderboardScreen::OnCreate() {
    PlaySound(eSoundType::OpenPopup);
    ProviderScreens::DismissOnClick(Owner().Child("BtnServicesClose"));

    const Platform& platform = GameCore::Instance().Services();
    const std::vector<Standing> standings = platform.LocalGames().Standings(platform.Config().leaderboard);
    // The player is expected to be among the standings, since the score is read straight from the
    // entry found.
    const auto own = std::ranges::find(standings, platform.Games().PlayerId(), &Standing::player);
    const auto ownPlace = static_cast<std::size_t>(own - standings.begin());
    Owner().Get<Label>("Medal/Best").SetNumber(own->score);

    const Object& rows = Owner().Child("Rows");
    for (std::size_t index = 0; index < rows.ChildCount(); ++index) {
        // A player further down takes the last row.
        const std::size_t place = index + 1 == rows.ChildCount() ? std::max(index, ownPlace) : index;
        FillRow(rows.ChildAt(index), standings, place, place == ownPlace);
    }
}

} // namespace orlivane

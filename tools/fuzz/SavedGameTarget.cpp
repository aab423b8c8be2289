/*
 * Loads a damaged cloud save into the game core and checks that it is applied whole or not at all.
 * Each try fills the saved games folder of a fresh profile, starts the core, signs in, asks for
 * the load and compares the progress before and after. Progress is compared as the text of a
 * CloudSave, so one string comparison covers all its fields.
 */
#include "core/services/CloudSave.h"
#include "engine/base/Files.h"
#include "fuzz/CoreRun.h"
#include "fuzz/Target.h"
#include "platform/Settings.h"
#include "platform/games/LocalGameServices.h"
#include "platform/store/KeyValueStore.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kStagesCompared = 8;

/// The progress as it stands, in the form of a saved game.
std::string ProgressOf(const GameCore& core) {
    // The player id stays empty, as the core's progress is compared without it. CheckApplied
    // clears the id on its side to match.
    CloudSave save{{}, core.iClearLevel(), core.iCoin(), core.iAdTime(), core.AttendTime()};
    for (int type = 0; type < Progress::kItemTypes; ++type)
        save.items[type] = core.GetItemNum(type);
    // Stages count from 1, so the stars of stage 1 are at index 0.
    for (int stage = 1; stage <= kStagesCompared; ++stage)
        save.stars.push_back(core.StageStars(stage));
    return save.Text();
}

void CheckApplied(CloudSave save, const GameCore& core) {
    Require(save.playerId == core.Services().Games().PlayerId(), "only the player's own game is loaded");
    Require(std::min({save.clearLevel, save.coins, std::ranges::min(save.items)}) >= 0,
            "no count is negative");
    save.playerId.clear();
    // Brings the list to the length that ProgressOf writes. The sample's six entries gain two
    // zeros, and a longer list is cut after stage 8.
    save.stars.resize(kStagesCompared);
    Require(ProgressOf(core) == save.Text(), "a saved game is applied whole");
}

/// A cloud load, from a folder in which the saved game and the players' records are spoilt.
class SavedGameTarget final : public Target {
public:
    bool Try(Mutator& mutator) override {
        CoreRun run(mAssets);
        const Settings& settings = run.platform.Config();
        const std::filesystem::path folder = run.device.folder / settings.savedGamesFolder;
        const CloudSave sample{settings.playerId, 5, 1234, 99, run.device.now, {7, 8, 9}, {3, 2, 1, 3, 2, 0}};
        const std::string text = mutator.Spoil(sample.Text());
        // The spoilt text is kept, because a load that succeeds is checked against what this very
        // text parses to.
        WriteFile(folder / (settings.playerId + "_DATA.save"), text);
        for (const std::string& player : {settings.playerId, std::string("Rival")})
            WriteFile(folder / (player + ".record"), mutator.Spoil(RecordOf(player, settings)));

        GameCore& core = run.Start();
        // Read after the start, so that only what the load itself changes can make a difference.
        const std::string before = ProgressOf(core);
        core.InitLogIn();
        core.TryGoogleLoad();
        run.Settle();
        Require(!core.isLoading && run.messages.size() == 2, "a load ends, and says how");
        // This must hold even if both record files were spoilt beyond reading.
        Require(!run.platform.LocalGames().Standings(settings.leaderboard).empty(),
                "the player has a standing");

        // The profile is fresh, so this key can only be there if the load has stored the game.
        const bool taken = run.platform.Checked().HasKey("SaveData");
        if (taken)
            CheckApplied(CloudSave::Parse(text).value(), core);
        else
            Require(ProgressOf(core) == before, "a refused game changes nothing");
        return taken;
    }

private:
    static std::string RecordOf(const std::string& player, const Settings& settings) {
        // Doubled braces are fmt's way to write single ones. The settings must list at least one
        // achievement, since the first one's id is used.
        return fmt::format(R"({{"player":"{}","percents":{{"{}":100}},"scores":{{"{}":12}}}})", player,
                           settings.achievements.front().id, settings.leaderboard);
    }

    CoreRun::Assets mAssets;
};

} // namespace

std::unique_ptr<Target> MakeSavedGameTarget() {
    return std::make_unique<SavedGameTarget>();
}

} // namespace orlivane

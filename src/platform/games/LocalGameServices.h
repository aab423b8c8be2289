#pragma once

#include "platform/Completions.h"
#include "platform/games/GameServices.h"

#include <filesystem>
#include <map>

namespace orlivane {

/// What one player has achieved, by achievement or leaderboard identifier.
struct PlayerRecord {
    std::string player;
    std::map<std::string, int> percents;
    std::map<std::string, std::int64_t> scores;
};

struct Standing {
    std::string player;
    std::int64_t score = 0;
};

/// Game services in a folder: "<name>.save" is a saved game, "<name>.info" its description, and
/// "<player>.record" a PlayerRecord. Players who share the folder share the leaderboard.
///
/// It draws nothing itself: whoever shows its screens watches OpenScreen.
class LocalGameServices final : public GameServices {
public:
    enum class Screen { None, Achievements, Leaderboard };

    /// With an empty player id every sign-in fails.
    LocalGameServices(std::filesystem::path folder, std::string playerId);

    void Activate() override { mActive = true; }
    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return mSignedIn; }
    std::string PlayerId() const override { return mSignedIn ? mRecord.player : std::string(); }
    void SignOut() override { mSignedIn = false; }

    void ReportProgress(const std::string& achievement, double percent) override;
    void ReportScore(std::int64_t score, const std::string& leaderboard) override;
    void ShowAchievements() override { Show(Screen::Achievements); }
    void ShowLeaderboard() override { Show(Screen::Leaderboard); }

    void OpenSavedGame(const std::string& name, StatusHandler done) override;
    void ReadSavedGame(const std::string& name, DataHandler done) override;
    void CommitSavedGame(const std::string& name, SavedGameUpdate update, StatusHandler done) override;

    void Step() { mCompletions.Run(); }

    Screen OpenScreen() const { return mScreen; }
    void CloseScreen() { mScreen = Screen::None; }
    bool IsUnlocked(const std::string& achievement) const;
    /// Best first. The player is always among them, with 0 before a first score.
    std::vector<Standing> Standings(const std::string& leaderboard) const;

private:
    void Show(Screen screen) { mScreen = mSignedIn ? screen : Screen::None; }
    void SignIn();
    void WriteRecord();
    SavedGameStatus Commit(const std::string& name, const SavedGameUpdate& update) const;
    std::filesystem::path FileOf(std::string_view name, std::string_view extension) const;

    std::filesystem::path mFolder;
    PlayerRecord mRecord;
    Completions mCompletions;
    Screen mScreen = Screen::None;
    bool mActive = false;
    bool mSignedIn = false;
};

} // namespace orlivane

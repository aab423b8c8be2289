#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orlivane {

enum class SavedGameStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

constexpr std::string_view NameOf(SavedGameStatus status) {
    switch (status) {
    case SavedGameStatus::Success: return "Success";
    case SavedGameStatus::TimeoutError: return "TimeoutError";
    case SavedGameStatus::InternalError: return "InternalError";
    case SavedGameStatus::AuthenticationError: return "AuthenticationError";
    case SavedGameStatus::BadInputError: return "BadInputError";
    }
    return {};
}

struct SavedGameUpdate {
    std::string bytes;
    int playedSeconds = 0;
    std::string description;
};

/// A player's account: signing in, achievements, leaderboards and saved games.
///
/// Every completion comes in a later step. Reports and screens are silently refused while nobody is signed
/// in.
class GameServices {
public:
    using StatusHandler = std::function<void(SavedGameStatus)>;
    using DataHandler = std::function<void(SavedGameStatus, const std::string& bytes)>;

    virtual ~GameServices() = default;

    /// Nobody can sign in before this.
    virtual void Activate() = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string PlayerId() const = 0;
    virtual void SignOut() = 0;

    virtual void ReportProgress(const std::string& achievement, double percent) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboard) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;

    /// Comes before a read or a commit. A game that was never saved opens, and reads as no bytes.
    virtual void OpenSavedGame(const std::string& name, StatusHandler done) = 0;
    virtual void ReadSavedGame(const std::string& name, DataHandler done) = 0;
    virtual void CommitSavedGame(const std::string& name, SavedGameUpdate update, StatusHandler done) = 0;
};

} // namespace orlivane

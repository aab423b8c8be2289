#pragma once

#include "engine/base/Handle.h"

#include <functional>
#include <string>

namespace orlivane {

class OptionScreen;
enum class SavedGameStatus;

/// The game manager's part in game services: signing in, achievements, the leaderboard and the cloud copy of
/// the progress.
class GameServicesClient {
public:
    /// What a sign-in is for, and so what follows it.
    enum class eLogInType { Null, Title, Achieve, LeaderBoard, Save, Load, Option };

    /// Whether the title's start button signs in. It follows the last sign-in or sign-out.
    bool isAutoLogin() const;

    void InitLogIn() const;
    /// Signs in, and nothing follows.
    void GoogleNoTryLogIn() const;
    void TryGoogleLogIn(eLogInType type);
    bool GoogleLogInCheck() const;
    void GoogleLogOut() const;

    /// Both take the new clear level.
    void UnlockAchievement(int score) const;
    void ReportRanking(int score) const;

    /// Signs in first, if need be.
    void TryGoogleSave();
    /// Prefers this device's copy of the last saved game that it wrote or read. A saved game that is empty,
    /// malformed or another player's changes nothing.
    void TryGoogleLoad();

    bool isSaving = false;
    bool isLoading = false;
    /// Whoever opens the options popup sets it.
    Handle<OptionScreen> mOptionPopupUI;

protected:
    ~GameServicesClient() = default;

private:
    using LogInCallBack = std::function<void()>;

    void GoogleLogIn(const LogInCallBack& successCB, const LogInCallBack& failCB) const;
    void OnSignedIn(eLogInType type);
    void OnSignInFailed(eLogInType type);
    void RefreshOptions() const;
    void Commit(const std::string& text);
    void GoogleLoad();
    void OnOpenedForLoad(SavedGameStatus status);
    void OnDataRead(SavedGameStatus status, const std::string& text);
};

} // namespace orlivane

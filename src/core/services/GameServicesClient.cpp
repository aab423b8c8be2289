/*
 * Signs the player in to game services, reports progress there and keeps a copy of the progress in
 * the cloud and on the device. A sign-in carries an eLogInType through the callbacks, and
 * OnSignedIn uses it to resume what the player had asked for. Saving opens the saved game, then
 * commits it; loading opens it, reads it and unpacks the text. The flags isSaving and isLoading
 * span those callbacks, so each path that ends must clear the one it set. UnpackJson serves both
 * the cloud text and the local copy.
 */
#include "core/services/GameServicesClient.h"

#include "core/GameCore.h"
#include "core/links/LobbyScreen.h"
#include "core/links/OptionScreen.h"
#include "core/services/CloudSave.h"
#include "core/text/LM.h"
#include "engine/base/Notify.h"
#include "platform/Platform.h"
#include "platform/games/GameServices.h"

namespace orlivane {
namespace {

using enum SavedGameStatus;

constexpr std::string_view kAutoLogin = "isAutoLogin";
constexpr std::string_view kLocalCopy = "SaveData";

constexpr const char* kSaved = "Save Complete";
constexpr const char* kHasLocalCopy = "로딩 데이터 로컬에 있음";
constexpr const char* kHasNoLocalCopy = "로딩 데이터 로컬에 없음";
constexpr const char* kLoaded = "게임 데이터 로드 성공";
constexpr const char* kOpenFailed = "구글 로드 실패 : ";
constexpr const char* kLoadFailed = "게임 데이터 로드 실패 : ";

GameCore& Core() {
    return GameCore::Instance();
}

GameServices& Games() {
    return Core().Services().Games();
}

KeyValueStore& Store() {
    return Core().Services().Checked();
}

void Tell(const std::string& message) {
    Core().Popups().ShowMsgPopup(MsgPopupType::OK, message);
}

void Tell(std::string failure, SavedGameStatus status) {
    Tell(failure.append(NameOf(status)));
}

std::string SavedGameName() {
    return Games().PlayerId() + "_DATA";
}

std::string CreateJson() {
    const GameCore& core = Core();
    CloudSave save{Games().PlayerId(), core.iClearLevel(), core.iCoin(), core.iAdTime(), core.m_AttendTime};
    for (int type = 0; type < std::ssize(save.items); ++type)
        save.items[type] = core.GetItemNum(type);
    // The stars are stored without their stage numbers, in the table's order. Apply reads position
    // 0 as stage 1, so the table has to run from 1 upward without gaps for the two to agree.
    for (const auto& [number, stage] : core.mStageTable->GetDic())
        save.stars.push_back(core.StageStars(number));
    return save.Text();
}

void Apply(const CloudSave& save) {
    GameCore& core = Core();
    core.SetClearLevel(save.clearLevel);
    core.SetCoin(save.coins);
    core.SetAdTime(save.adTime);
    core.m_AttendTime = save.attendTime;
    for (int type = 0; type < std::ssize(save.items); ++type)
        core.SetItemNum(type, save.items[type]);
    // Stages the table lacks are skipped: with 12 stars saved and stages 1 to 10 in the table, the
    // last two are ignored. Stages beyond the end of the list keep the stars they have.
    for (int number = 1; number <= std::ssize(save.stars); ++number) {
        if (core.mStageTable->Get(number))
            core.SetStageStars(number, save.stars[number - 1]);
    }
}

/// Applies a saved game whole and keeps it as the local copy, or else says why not.
bool UnpackJson(const std::string& text) {
    const auto save = CloudSave::Parse(text);
    // The player's id is part of the text, so another account's progress is refused before
    // anything is changed. Such a text is reported as AuthenticationError, and one that cannot be
    // parsed as BadInputError.
    if (!save || save->playerId != Games().PlayerId()) {
        Tell(kLoadFailed, save ? AuthenticationError : BadInputError);
        return false;
    }
    // Progress and local copy are written in one transaction, so the copy matches what was
    // applied.
    Core().Services().Transaction([&] {
        Apply(*save);
        Store().SetString(kLocalCopy, text);
    });
    if (Core().mLobbyUI)
        Core().mLobbyUI->RefreshUI();
    return true;
}

} // namespace

// Signing in

bool GameServicesClient::isAutoLogin() const {
    return Store().GetBool(kAutoLogin, true);
}

// Writes back what it reads, so that the default of true becomes a stored value on the first run.
void GameServicesClient::InitLogIn() const {
    Store().SetBool(kAutoLogin, isAutoLogin());
    Games().Activate();
}

void GameServicesClient::GoogleNoTryLogIn() const {
    GoogleLogIn({}, {});
}

void GameServicesClient::TryGoogleLogIn(eLogInType type) {
    if (type != eLogInType::Null)
        GoogleLogIn([this, type] { OnSignedIn(type); }, [this, type] { OnSignInFailed(type); });
}

// The outcome is stored before the callback runs, so whatever follows already sees the new
// isAutoLogin. The callbacks are captured by copy, since the answer may come after the caller's
// own have gone.
void GameServicesClient::GoogleLogIn(const LogInCallBack& successCB, const LogInCallBack& failCB) const {
    Games().Authenticate([successCB, failCB](bool success) {
        Store().SetBool(kAutoLogin, success);
        Notify(success ? successCB : failCB);
    });
}

// Title, Achieve and LeaderBoard return at once, as they lead to another screen. The others fall
// out of the switch to RefreshOptions, so that an open options popup shows the new state.
void GameServicesClient::OnSignedIn(eLogInType type) {
    switch (type) {
    case eLogInType::Null: return;
    case eLogInType::Title: return Core().LoadLobby();
    case eLogInType::Achieve: return Games().ShowAchievements();
    case eLogInType::LeaderBoard: return Games().ShowLeaderboard();
    case eLogInType::Save: TryGoogleSave(); break;
    case eLogInType::Load: GoogleLoad(); break;
    case eLogInType::Option: Tell(LM::GetMsg("google_connected")); break;
    }
    RefreshOptions();
}

// The title goes on to the lobby even without a sign-in, so that refusing one does not keep the
// player out. Load has to clear the flag that GoogleLoad set before signing in; Save has none to
// clear, because TryGoogleSave sets its flag only once signed in.
void GameServicesClient::OnSignInFailed(eLogInType type) {
    if (type == eLogInType::Title)
        Core().LoadLobby();
    else if (type == eLogInType::Load)
        isLoading = false;
}

bool GameServicesClient::GoogleLogInCheck() const {
    return Games().IsAuthenticated();
}

void GameServicesClient::GoogleLogOut() const {
    Store().SetBool(kAutoLogin, false);
    Games().SignOut();
    RefreshOptions();
}

void GameServicesClient::RefreshOptions() const {
    if (mOptionPopupUI)
        mOptionPopupUI->LogInOutTextSetting();
}

// Achievements and the leaderboard

void GameServicesClient::UnlockAchievement(int score) const {
    // Every achievement up to the given level is reported, not just the newest: with stages 10, 20
    // and 50, a level of 30 reports the first two. One whose report was lost earlier is thus made
    // up for at the next call.
    for (const Achievement& achievement : Core().Services().Config().achievements)
        if (score >= achievement.stage)
            Games().ReportProgress(achievement.id, 100);
}

void GameServicesClient::ReportRanking(int score) const {
    Games().ReportScore(score, Core().Services().Config().leaderboard);
}

// The cloud copy

void GameServicesClient::TryGoogleSave() {
    if (!GoogleLogInCheck())
        return TryGoogleLogIn(eLogInType::Save);
    isSaving = true;
    // The text is made now and travels with the callback, so progress made while the saved game
    // opens is not part of this save.
    Games().OpenSavedGame(SavedGameName(), [this, text = CreateJson()](SavedGameStatus status) {
        if (status == Success)
            Commit(text);
        else
            isSaving = false;
    });
}

void GameServicesClient::Commit(const std::string& text) {
    const DateTime now = Core().Services().GetDevice().Now();
    const SavedGameUpdate update{text, now.SecondOfDay(), "Saved at " + now.Text()};
    // The lambda needs its own copy of the text, as the reference belongs to the callback that
    // called Commit. The flag is cleared before the status is looked at, so a failed commit also
    // ends the saving. The local copy is replaced only on success, and so never runs ahead of the
    // cloud through a save.
    Games().CommitSavedGame(SavedGameName(), update, [this, text](SavedGameStatus status) {
        isSaving = false;
        if (status != Success)
            return;
        Tell(kSaved);
        Store().SetString(kLocalCopy, text);
    });
}

void GameServicesClient::TryGoogleLoad() {
    if (Store().HasKey(kLocalCopy)) {
        Tell(kHasLocalCopy);
        UnpackJson(Store().GetString(kLocalCopy));
    } else {
        Tell(kHasNoLocalCopy);
        GoogleLoad();
    }
}

// Without a sign-in this runs twice: first to ask for one, then again from OnSignedIn, when the
// check passes and the saved game is opened. isLoading stays set in between.
void GameServicesClient::GoogleLoad() {
    isLoading = true;
    if (GoogleLogInCheck())
        Games().OpenSavedGame(SavedGameName(), std::bind_front(&GameServicesClient::OnOpenedForLoad, this));
    else
        TryGoogleLogIn(eLogInType::Load);
}

void GameServicesClient::OnOpenedForLoad(SavedGameStatus status) {
    if (status == Success)
        return Games().ReadSavedGame(SavedGameName(), std::bind_front(&GameServicesClient::OnDataRead, this));
    isLoading = false;
    Tell(kOpenFailed, status);
}

void GameServicesClient::OnDataRead(SavedGameStatus status, const std::string& text) {
    isLoading = false;
    if (status != Success)
        Tell(kLoadFailed, status);
    else if (UnpackJson(text))
        Tell(kLoaded);
}

} // namespace orlivane

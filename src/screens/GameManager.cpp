/*
 * Opens the game's popups over whatever screen is up. An opener has BuildPopup instantiate a
 * prefab under the popup root, then hands the object to Present, which finds the component on it,
 * shows it and pushes the focus. Component types are registered at creation, before the base class
 * starts. Some openers also keep a pointer or a flag, so that the popup can be reached later or
 * isn't opened twice.
 */
#include "screens/GameManager.h"

#include "core/services/AdmobManager.h"
#include "core/services/Events.h"
#include "engine/scene/World.h"
#include "screens/ScreenComponents.h"
#include "screens/lobby/LobbyUI.h"
#include "screens/options/OptionPopupUI.h"
#include "screens/popups/DeadEndPopupUI.h"
#include "screens/popups/ExitPopupUI.h"
#include "screens/popups/MsgPopupUI.h"
#include "screens/popups/NoMovesPopupUI.h"
#include "screens/popups/PausePopupUI.h"
#include "screens/popups/ResultPopupUI.h"
#include "screens/popups/StoreSuggestionPopup.h"
#include "screens/rewards/AttendPopupUI.h"
#include "screens/rewards/PushRewardPopup.h"
#include "screens/rewards/StarBoxPopupUI.h"
#include "screens/shops/CoinShopPopupUI.h"
#include "screens/shops/SkillShopPopupUI.h"

namespace orlivane {

void GameManager::OnCreate() {
    // Registration comes before the base's own start, so that a template built from there on
    // already finds its components.
    RegisterScreenComponents(GetWorld().Builder());
    GameCore::OnCreate();
}

LobbyUI* GameManager::Lobby() const {
    // The cast is unchecked, so mLobbyUI must hold nothing but a LobbyUI. A null stays null.
    return static_cast<LobbyUI*>(mLobbyUI.Get());
}

Object& GameManager::BuildPopup(const std::string& name) const {
    Object& popup = GetWorld().Instantiate("Prefabs/UI/" + name, mPopupRoot);
    // The object goes by the bare name, such as "PausePopup", without the folder it was loaded
    // from.
    popup.SetName(name);
    return popup;
}

void GameManager::ShowPausePopup() {
    // The exchange sets the flag and tests its old value in one step. Further calls build nothing
    // until the flag is cleared, which closing the popup has to see to.
    if (std::exchange(IsShowPausePopup, true))
        return;
    Present<PausePopupUI>(BuildPopup("PausePopup"));
    // Scaled time stands still from here until something sets the scale again; this method does
    // not restore it.
    GetWorld().Time().SetScale(0);
}

void GameManager::ShowNoMovesPopup() {
    Present<NoMovesPopupUI>(BuildPopup("NoMovesPopup"));
}

/// A stage fails once: a dead end found again after the failure must not stack a second popup.
void GameManager::ShowDeadEndPopup() {
    if (mGameState != GameState::ResultFail)
        Present<DeadEndPopupUI>(BuildPopup("DeadEndPopup"));
}

void GameManager::ShowResultPopup() {
    Object& popup = BuildPopup("ResultPopup");
    AdmobManager::Instance().HideBannerAD();
    // The advert manager gets the object before Show runs, while mResultPopupUI is set only after
    // Show and the focus change. Code called from Show must not count on that pointer yet.
    AdmobManager::Instance().SetResultPopupObj(popup);
    mResultPopupUI = Present<ResultPopupUI>(popup);
}

void GameManager::ShowMsgPopup(MsgPopupType eMsgPopupType, const std::string& Msg, Action OKCallback,
                               Action CancelCallback, bool bCloseFade) {
    // bCloseFade is assigned once Present has returned, so MsgPopupUI::Show can't act on it; it
    // takes effect for what happens later.
    Present<MsgPopupUI>(BuildPopup("MsgPopup"), eMsgPopupType, Msg, std::move(OKCallback),
                        std::move(CancelCallback))
        .bCloseFade = bCloseFade;
}

void GameManager::ShowPushRewardPopup() {
    // With nothing in the dictionary no object is built, so an empty popup can't take the focus.
    if (!PushRewardDic.empty())
        Present<PushRewardPopup>(BuildPopup("PushRewardPopup"));
}

void GameManager::ShowAttendPopup() {
    Present<AttendPopupUI>(BuildPopup("AttendPopup"));
}

void GameManager::ShowStarBoxPopup() {
    Present<StarBoxPopupUI>(BuildPopup("StarBoxPopup"));
}

void GameManager::ShowOptionPopup() {
    mOptionPopupUI = Present<OptionPopupUI>(BuildPopup("OptionPopup"));
}

void GameManager::ShowSkillShopPopup(const std::string& sName, const std::string& sExplanation,
                                     BtnSkill eBtnSkill, int iCount, int iNum) {
    LogAppEvent("c_skillshop_popup", {"scene_game", std::to_string(miStageNo)});
    Present<SkillShopPopupUI>(BuildPopup("SkillShopPopup"), sName, sExplanation, eBtnSkill, iCount, iNum);
}

void GameManager::ShowCoinShopPopup(bool isOpenForMovecount) {
    Present<CoinShopPopupUI>(BuildPopup("CoinShopPopup"), isOpenForMovecount);
}

void GameManager::ShowStoreSuggetionPopup() {
    Present<StoreSuggestionPopup>(BuildPopup("StoreSuggestionPopup"));
}

void GameManager::ShowExitPopup(const std::string& Title, const std::string& Msg, Action OKCallback,
                                Action CancelCallback) {
    // The object is built once and used again while the member is set. A second call therefore
    // stacks no copy, but shows the same popup with the new texts and callbacks and pushes its
    // focus again.
    if (!mExitPopupObj)
        mExitPopupObj = BuildPopup("ExitPopup");
    Present<ExitPopupUI>(*mExitPopupObj, Title, Msg, std::move(OKCallback), std::move(CancelCallback));
}

void GameManager::AskToQuit() {
    // The title is passed as it stands, while the message is looked up by its id. The callback
    // holds this object's address, so the manager must outlive the popup.
    ShowExitPopup("Quit Game", GetMessageStr("ExitGame"), [this] { OnApplicationEnd(); });
}

} // namespace orlivane

#include "screens/GameManager.h"

#include "core/services/AdmobManager.h"
#include "engine/scene/World.h"
#include "screens/ScreenComponents.h"
#include "screens/popups/DeadEndPopupUI.h"
#include "screens/popups/ExitPopupUI.h"
#include "screens/popups/MsgPopupUI.h"
#include "screens/popups/NoMovesPopupUI.h"
#include "screens/popups/PausePopupUI.h"
#include "screens/popups/ResultPopupUI.h"

namespace orlivane {

void GameManager::OnCreate() {
    RegisterScreenComponents(GetWorld().Builder());
    GameCore::OnCreate();
}

Object& GameManager::BuildPopup(const std::string& name) const {
    Object& popup = GetWorld().Instantiate("Prefabs/UI/" + name, mPopupRoot);
    popup.SetName(name);
    return popup;
}

void GameManager::ShowPausePopup() {
    if (std::exchange(IsShowPausePopup, true))
        return;
    Present<PausePopupUI>(BuildPopup("PausePopup"));
    GetWorld().Time().SetScale(0);
}

void GameManager::ShowNoMovesPopup() {
    Present<NoMovesPopupUI>(BuildPopup("NoMovesPopup"));
}

void GameManager::ShowDeadEndPopup() {
    Present<DeadEndPopupUI>(BuildPopup("DeadEndPopup"));
}

void GameManager::ShowResultPopup() {
    Object& popup = BuildPopup("ResultPopup");
    AdmobManager::Instance().HideBannerAD();
    AdmobManager::Instance().SetResultPopupObj(popup);
    mResultPopupUI = Present<ResultPopupUI>(popup);
}

void GameManager::ShowMsgPopup(MsgPopupType eMsgPopupType, const std::string& Msg, Action OKCallback,
                               Action CancelCallback, bool bCloseFade) {
    Present<MsgPopupUI>(BuildPopup("MsgPopup"), eMsgPopupType, Msg, std::move(OKCallback),
                        std::move(CancelCallback))
        .bCloseFade = bCloseFade;
}

void GameManager::ShowExitPopup(const std::string& Title, const std::string& Msg, Action OKCallback,
                                Action CancelCallback) {
    if (!mExitPopupObj)
        mExitPopupObj = BuildPopup("ExitPopup");
    Present<ExitPopupUI>(*mExitPopupObj, Title, Msg, std::move(OKCallback), std::move(CancelCallback));
}

void GameManager::AskToQuit() {
    ShowExitPopup("Quit Game", GetMessageStr("ExitGame"), [this] { OnApplicationEnd(); });
}

} // namespace orlivane

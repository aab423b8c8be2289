/*
 * Fits the shared question to two kinds of message; the kind picks the visible buttons and, later,
 * what the back key means.
 */
#include "screens/popups/MsgPopupUI.h"

#include "core/text/LM.h"
#include "screens/GameManager.h"

namespace orlivane {

void MsgPopupUI::Show(MsgPopupType eMsgPopupType, std::string_view Msg, Action OKCallback,
                      Action CancelCallback) {
    Ask(Msg, std::move(OKCallback), std::move(CancelCallback));
    meMsgPopupType = eMsgPopupType;
    const bool isQuestion = eMsgPopupType == MsgPopupType::OKCancel;
    Owner().Child("Bottom/BtnOK").SetActive(!isQuestion);
    Owner().Child("Bottom/BtnYes").SetActive(isQuestion);
    Owner().Child("Bottom/BtnNo").SetActive(isQuestion);
}

void MsgPopupUI::ChangeLanguage() {
    SetText("Top/Title/Label", LM::GetMsg("message"));
    SetText("Bottom/BtnOK/Label", LM::GetMsg("OK"));
    SetText("Bottom/BtnYes/Label", LM::GetMsg("Yes"));
    SetText("Bottom/BtnNo/Label", LM::GetMsg("No"));
}

void MsgPopupUI::OnBackKey() {
    // With only an OK button there is nothing to refuse, so the back key runs the OK action; in a
    // question it counts as No.
    meMsgPopupType == MsgPopupType::OKCancel ? Cancel() : Accept();
}

void MsgPopupUI::CB_Close() {
    GameManager::Instance().HidePopup(bCloseFade);
}

} // namespace orlivane

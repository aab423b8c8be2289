/*
 * Adds a title and an event to the shared question, and on closing drops the manager's pointer to
 * this popup.
 */
#include "screens/popups/ExitPopupUI.h"

#include "core/services/Events.h"
#include "core/text/LM.h"
#include "screens/GameManager.h"

namespace orlivane {

void ExitPopupUI::Show(std::string_view Title, std::string_view Msg, Action OKCallback,
                       Action CancelCallback) {
    Ask(Msg, std::move(OKCallback), std::move(CancelCallback));
    SetText("Top/Label", Title);
}

void ExitPopupUI::ChangeLanguage() {
    SetText("Bottom/BtnYes/Label", LM::GetMsg("Quit"));
    SetText("Bottom/BtnNo/Label", LM::GetMsg("PlayOn"));
}

void ExitPopupUI::Accept() {
    // Logged before the base runs the OK action, so the event is already out if that action quits
    // the game.
    LogAppEvent("c_exit", {"exit_popup"});
    QuestionPopup::Accept();
}

void ExitPopupUI::CB_Close() {
    GameManager& game = GameManager::Instance();
    game.HidePopup(true);
    // Both answers close through here, so the pointer is cleared whichever one was given.
    game.mExitPopupObj = nullptr;
}

} // namespace orlivane

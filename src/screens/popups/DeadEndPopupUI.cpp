/*
 * Raises a notice from below the screen; its button and the back key both close it and bring up
 * the result popup.
 */
#include "screens/popups/DeadEndPopupUI.h"

#include "engine/motion/Tween.h"
#include "screens/GameManager.h"

namespace orlivane {

namespace {

constexpr float kBelowScreen = -1024;
constexpr float kRiseSeconds = 1;

} // namespace

void DeadEndPopupUI::Show() {
    ShowInit();
    Owner().SetLocalPosition({0, kBelowScreen});
    tween::MoveLocalY(Owner(), 0, kRiseSeconds).With(Ease::OutBack);
}

void DeadEndPopupUI::OnStart() {
    SetBtnObject(Owner().Child("Bottom/BtnCheck"));
}

void DeadEndPopupUI::GiveUp() {
    GameManager& game = GameManager::Instance();
    Close([&game] { game.HidePopup(true); });
    // Asked for right after Close returns, not from its callback, so the result does not depend on
    // when that callback runs.
    game.ShowResultPopup();
}

} // namespace orlivane

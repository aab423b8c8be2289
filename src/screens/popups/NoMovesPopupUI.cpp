/*
 * Offers a way on when the moves are used up. Buying moves and watching an advert both end in
 * PlayOn, which adds the moves and hands the board back to the player, while quitting leads to the
 * result. Each exit closes through Dismiss.
 */
#include "screens/popups/NoMovesPopupUI.h"

#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "screens/GameManager.h"
#include "screens/field/RewardAdvert.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

constexpr int kExtraMoves = 5;
constexpr float kShopDelay = 0.2f;
constexpr float kResultDelay = 0.3f;

} // namespace

void NoMovesPopupUI::Show() {
    ShowInit();
    PlaySound(eSoundType::Stage_RemainMoveCount5);
    SetText("Moves/Count", fmt::format("+{}", kExtraMoves));
    SetText("Button/BtnPlayOn/Price", std::to_string(Constant::PRICE_BUY_MOVECOUNT));
    SetText("Purse/Label", std::to_string(GameManager::Instance().iCoin()));
}

void NoMovesPopupUI::OnStart() {
    SetChildBtn(Owner().Child("Button"));
}

void NoMovesPopupUI::OnClick(Object& oObject) {
    const std::string& button = oObject.Name();
    if (button == "BtnPlayOn")
        BuyMoves();
    else if (button == "BtnRewardAD")
        OfferRewardAdvert(Owner(), [this] { PlayOn(); });
    else if (button == "BtnQuit")
        GiveUp();
}

void NoMovesPopupUI::BuyMoves() {
    GameManager& game = GameManager::Instance();
    // Coins equal to the price are enough. When there are fewer, nothing is taken and this popup
    // is not closed yet; that happens in GoToCoinShop, if the player accepts the question.
    if (game.iCoin() < Constant::PRICE_BUY_MOVECOUNT)
        return game.ShowMsgPopup(MsgPopupType::OKCancel, LM::GetMsg("NotEnoughCoin"),
                                 [this] { GoToCoinShop(); });
    game.AddCoin(-Constant::PRICE_BUY_MOVECOUNT);
    PlayOn();
}

/// The shop opens a new one of these when it closes.
void NoMovesPopupUI::GoToCoinShop() {
    Dismiss();
    // The board keeps the timer, and the lambda captures nothing, because this popup is already
    // closing and may be gone when the delay ends.
    Board::Instance().After(kShopDelay, [] { GameManager::Instance().ShowCoinShopPopup(true); });
}

void NoMovesPopupUI::PlayOn() {
    Board& board = Board::Instance();
    board.miMoveCount += kExtraMoves;
    board.Screen().UpdateText();
    // Set after the count is raised and redrawn, so input resumes with the new moves in place.
    board.mGameState = GameState::InputWait;
    Dismiss();
}

void NoMovesPopupUI::GiveUp() {
    Dismiss();
    Board::Instance().After(kResultDelay, [] { GameManager::Instance().ShowResultPopup(); });
}

void NoMovesPopupUI::Dismiss() {
    Close([] { GameManager::Instance().HidePopup(true); });
}

} // namespace orlivane

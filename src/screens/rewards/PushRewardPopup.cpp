/*
 * Takes over the pending push reward, shows its amount and adds the coins on closing.
 */
#include "screens/rewards/PushRewardPopup.h"

#include "core/links/LobbyScreen.h"
#include "platform/Numbers.h"
#include "screens/GameManager.h"

namespace orlivane {

void PushRewardPopup::Show() {
    Open();
    const std::string gold = std::exchange(GameManager::Instance().PushRewardDic, {})["gold"];
    // Text that is no number pays 0 coins, though the label still shows the text as it came.
    mCoins = ParseNumber<int>(gold).value_or(0);
    SetText(kRewardLabel, gold);
}

void PushRewardPopup::CB_Close() {
    GameManager& game = GameManager::Instance();
    game.AddCoin(mCoins);
    if (game.mLobbyUI)
        game.mLobbyUI->ShowGoldPopup();
    game.HidePopup(true);
}

} // namespace orlivane

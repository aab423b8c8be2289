/*
 * Fills the popup for one booster and turns a tap on the buy button into a purchase. Show stores
 * the booster, price and quantity that Buy reads later, so it has to run before a tap. A tap on
 * either button starts the close, and a purchase is then settled without waiting for a further
 * callback.
 */
#include "screens/shops/SkillShopPopupUI.h"

#include "core/services/Events.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "platform/Platform.h"
#include "screens/GameManager.h"
#include "screens/field/FieldUI.h"

namespace orlivane {

void SkillShopPopupUI::Show(std::string_view sName, std::string_view sExplanation, BtnSkill booster,
                            int price, int quantity) {
    PlaySound(eSoundType::OpenPopup);
    ShowInit();
    iType = booster;
    iCount = price;
    iNum = quantity;
    SetChildBtn(Owner().Child("Button"));
    SetText("Back/Title/Label", LM::GetMsg(sName));
    SetText("DiscLabel", LM::GetMsg(sExplanation));
    SetText("Back/CoinBack/Label", std::to_string(GameManager::Instance().iCoin()));
    SetText("Button/BtnBuy/Label", std::to_string(price));
    SetText("Quantity/Label", "×" + std::to_string(quantity));
    // Icon names run one ahead of the booster's index: index 2 lights SkillIcon_3.
    Owner().Child("SkillIcon_" + std::to_string(BoosterIndex(booster) + 1)).SetActive(true);
}

void SkillShopPopupUI::OnClick(Object& oObject) {
    ClickCloseButton();
    if (oObject.Name() == "BtnBuy")
        Buy();
}

void SkillShopPopupUI::Buy() const {
    GameManager& game = GameManager::Instance();
    // A purse that just matches the price is enough: 100 coins buy a bundle at 100 and leave 0.
    if (game.iCoin() < iCount)
        return game.ShowCoinShopPopup(/*isOpenForMovecount=*/false);
    // The price and the goods belong together, hence one transaction around both changes.
    game.Services().Transaction([&] {
        game.AddCoin(-iCount);
        game.AddItem(BoosterIndex(iType), iNum);
    });
    LogAppEvent("c_item_get", {"scene_game", BoosterEventName(iType), iNum});
    // The shop can be open without a field, and then no booster counts need redrawing.
    if (game.mFieldUI)
        game.mFieldUI->UpdateText();
}

void SkillShopPopupUI::ClickCloseButton() {
    Close(CB_Close);
}

void SkillShopPopupUI::CB_Close() {
    GameManager::Instance().HidePopup(true);
}

} // namespace orlivane

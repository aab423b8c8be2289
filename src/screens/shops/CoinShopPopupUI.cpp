/*
 * Shows the purse and offers coins for an advert. CB_RefreshADUI redraws the popup when it opens
 * and again from the advert's callback, so the offer and the sold-out sign follow one flag of
 * AdmobManager and are not shown together. A tap on anything but the close button asks for
 * confirmation before the advert is requested. Closing hands over to CB_Close, which hides the
 * popup and can bring back the out-of-moves popup.
 */
#include "screens/shops/CoinShopPopupUI.h"

#include "core/links/LobbyScreen.h"
#include "core/services/AdmobManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "screens/GameManager.h"
#include "screens/field/FieldUI.h"

namespace orlivane {

namespace {

constexpr float kHandBackSeconds = 0.2f;

} // namespace

void CoinShopPopupUI::Show(bool isOpenForMovecount) {
    PlaySound(eSoundType::OpenPopup);
    ShowInit();
    SetChildBtn(Owner().Child("Button"));
    mbOpenForMovecount = isOpenForMovecount;
    SetText("Title/Label", LM::GetMsg("shop"));
    SetText("Button/BtnAd/ADBack/label", LM::GetMsg("hot"));
    CB_RefreshADUI();
}

void CoinShopPopupUI::CB_RefreshADUI() const {
    UpdateText();
    const bool isSoldOut = AdmobManager::Instance().IsShowRewardInCashShop;
    Owner().Child("Button/BtnAd").SetActive(!isSoldOut);
    Owner().Child("SoldOut").SetActive(isSoldOut);
}

void CoinShopPopupUI::UpdateText() const {
    GameManager& game = GameManager::Instance();
    SetText("Money/Label", std::to_string(game.iCoin()));
    // The shop also opens away from the lobby. Where there is one, the earlier amount is levelled
    // with the current one before its text is redrawn.
    if (game.mLobbyUI) {
        game.iBeforeCoin = game.iCoin();
        game.mLobbyUI->UpdateText();
    }
}

void CoinShopPopupUI::OnClick(Object& oObject) {
    if (oObject.Name() == "BtnClose")
        return ClickCloseButton();
    GameManager::Instance().ShowMsgPopup(
        MsgPopupType::OKCancel, LM::GetMsg("AdMsg"), [this] { OKAd(); }, {},
        /*bCloseFade=*/false);
}

void CoinShopPopupUI::OKAd() {
    // The shop may be gone by the time the advert reports back, so the callback checks a Handle
    // first.
    AdmobManager::Instance().OfferRewardAD(/*paysCoins=*/true, [shop = Handle(*this)] {
        if (shop)
            shop->CB_RefreshADUI();
    });
}

void CoinShopPopupUI::ClickCloseButton() {
    PlaySound(eSoundType::BtnCancel);
    Close([this] { CB_Close(); });
}

void CoinShopPopupUI::CB_Close() const {
    GameManager& game = GameManager::Instance();
    game.HidePopup(true);
    // The delayed call hangs on the field's object, not on this popup, which is being dismissed.
    // Opening with the flag set therefore requires a field.
    if (mbOpenForMovecount)
        game.mFieldUI->Owner().CallAfter(kHandBackSeconds, [&game] { game.ShowNoMovesPopup(); });
}

} // namespace orlivane

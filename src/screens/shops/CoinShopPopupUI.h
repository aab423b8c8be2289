#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// The coin shop: shows the purse, and offers coins for an advert until some advert of the run has paid.
class CoinShopPopupUI final : public UIContainer {
public:
    void Show(bool isOpenForMovecount);

private:
    void OnClick(Object& oObject) override;
    void OnBackKey() override { ClickCloseButton(); }

    void UpdateText() const;
    void OKAd();
    void CB_RefreshADUI() const;
    void ClickCloseButton();
    void CB_Close() const;

    /// It took the place of the out-of-moves popup, and brings that back when it closes.
    bool mbOpenForMovecount = false;
};

} // namespace orlivane

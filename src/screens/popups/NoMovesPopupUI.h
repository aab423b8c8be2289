#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// The moves have run out: five more for coins or for an advert, or the stage is given up.
class NoMovesPopupUI final : public UIContainer {
public:
    void Show();

private:
    void OnStart() override;
    void OnClick(Object& oObject) override;
    void OnBackKey() override { GiveUp(); }

    void BuyMoves();
    void GoToCoinShop();
    void PlayOn();
    void GiveUp();
    void Dismiss();
};

} // namespace orlivane

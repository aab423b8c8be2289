#pragma once

#include "core/ui/UIContainer.h"
#include "screens/BtnSkill.h"

namespace orlivane {

/// The item shop: sells a bundle of one booster for coins, and sends whoever can't pay to the coin shop.
class SkillShopPopupUI final : public UIContainer {
public:
    /// `sName` and `sExplanation` are message ids.
    void Show(std::string_view sName, std::string_view sExplanation, BtnSkill booster, int price,
              int quantity);

private:
    void OnClick(Object& oObject) override;
    void OnBackKey() override { ClickCloseButton(); }

    void Buy() const;
    void ClickCloseButton();
    static void CB_Close();

    BtnSkill iType = BtnSkill::Item1;
    /// The price.
    int iCount = 0;
    /// How many one buy gives.
    int iNum = 0;
};

} // namespace orlivane

#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// A popup made from "Rewards/GiftPopup". It shows one gift, and pays it as it closes, whichever way that is.
class GiftPopup : public UIContainer {
protected:
    static constexpr std::string_view kRewardLabel = "Center/Reward/Label";

    void Open();

    void OnClick(Object& oObject) override;
    virtual void CB_Close() = 0;

private:
    void OnBackKey() override;
};

} // namespace orlivane

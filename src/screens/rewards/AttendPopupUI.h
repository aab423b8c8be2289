#pragma once

#include "screens/rewards/GiftPopup.h"
#include "screens/rewards/Reward.h"

namespace orlivane {

/// The daily bonus, which an advert doubles. Its close lets the lobby come to life.
class AttendPopupUI final : public GiftPopup {
public:
    /// For a roll from 0 to 9999 and one from 0 to 999.
    static Reward RewardOf(int kindRoll, int amountRoll);

    void Show();

private:
    void OnClick(Object& oObject) override;
    void CB_Close() override;

    void CheckAttendReward();
    void ShowReward() const;
    void OnClickADBtn();
    void CB_AD();

    Reward mReward;
    bool isadreward = false;
};

} // namespace orlivane

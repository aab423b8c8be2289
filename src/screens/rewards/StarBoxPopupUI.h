#pragma once

#include "core/ui/UIContainer.h"
#include "engine/scene/Routine.h"
#include "screens/rewards/Reward.h"

namespace orlivane {

/// The star chest. It holds two different rewards, which an advert doubles. The stars are paid only as the
/// rewards are taken, so a chest that is left before they show can be opened again.
class StarBoxPopupUI final : public UIContainer {
public:
    enum class StarboxRewardType { Coin, RainBowChance, CrossChance, AxeChance };

    // Both take a roll from 0 to 100.
    static StarboxRewardType KindOf(int roll);
    static Reward GetItemSetting(StarboxRewardType kind, int roll);

    void Show();

private:
    void OnCreate() override;
    void ChangeLanguage() override;
    void OnClick(Object& oObject) override;
    void OnBackKey() override;

    int Roll() const;
    std::pair<StarboxRewardType, StarboxRewardType> TestRandom() const;
    void SetReward();
    void OpenBox();
    void RevealRewards() const;
    Routine FlyRewards();

    void OfferDouble();
    void GetReward(bool doubled);
    void ClickCloseButton();
    void CB_Close() const;

    Object* present_box = nullptr;
    Object* Reward_1_Obj = nullptr;
    Object* Reward_2_Obj = nullptr;
    Reward Reward1;
    Reward Reward2;
};

} // namespace orlivane

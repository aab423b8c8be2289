#include "platform/adverts/HouseAdverts.h"

#include <array>

namespace orlivane {
namespace {

constexpr std::array kTips{
    Tip{"Tip_Line", "Tutorial 2", "BasicHorizontal"},
    Tip{"StarBox_Title", "Tip_Stars_Text", "ChestOpen"},
    Tip{"Tip_Bomb", "Tutorial 3", "BasicFrame"},
    Tip{"Explanation_1", "I1Explanation", "bottom_btn_01"},
    Tip{"Explanation_3", "Tutorial 4", "Icon_ColorBomb"},
    Tip{"DailyBonus_Title", "Tip_Daily_Text", "Gift"},
    Tip{"Tip_Combine", "Tutorial 7", "BasicVertical"},
    Tip{"Explanation_2", "I2Explanation", "bottom_btn_02"},
};

} // namespace

void HouseAdverts::SetBannerVisible(bool visible) {
    if (!visible)
        mBanner = nullptr;
    else if (!mBanner)
        mBanner = &NextTip();
}

void HouseAdverts::ShowInterstitial() {
    if (std::exchange(mInterstitialLoaded, false))
        mCards.push_back({Card::Kind::Interstitial, &NextTip()});
}

void HouseAdverts::ShowRewarded() {
    if (std::exchange(mRewardedLoaded, false))
        mCards.push_back({Card::Kind::Rewarded, &NextTip(), kRewardSteps});
}

void HouseAdverts::LoadNative(const std::string& unit) {
    if (unit.empty())
        return;
    mLoads.Add([this] {
        const Tip& tip = NextTip();
        mHandlers.nativeLoaded({.images = {std::string(tip.picture)},
                                .icon = "AppIcon",
                                .choicesLogo = "Tag",
                                .headline = mTranslate(tip.title),
                                .body = mTranslate(tip.text),
                                .callToAction = mTranslate("Advert_More")});
    });
}

void HouseAdverts::FollowNative() {
    if (mCards.empty())
        mCards.push_back({Card::Kind::Native, &NextTip()});
}

void HouseAdverts::Step() {
    mLoads.Run();
    if (!mCards.empty() && mCards.front().stepsLeft > 0 && --mCards.front().stepsLeft == 0)
        mHandlers.rewardEarned();
}

void HouseAdverts::CloseCard() {
    if (mCards.empty())
        return;
    const Card::Kind kind = mCards.front().kind;
    mCards.pop_front();
    if (kind == Card::Kind::Interstitial)
        mHandlers.interstitialClosed();
    else if (kind == Card::Kind::Rewarded)
        mHandlers.rewardedClosed();
}

void HouseAdverts::Load(const std::string& unit, bool& loaded) {
    if (!unit.empty())
        mLoads.Add([&loaded] { loaded = true; });
}

const Tip& HouseAdverts::NextTip() {
    return kTips[mTipsGiven++ % kTips.size()];
}

} // namespace orlivane

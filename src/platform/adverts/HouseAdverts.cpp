/*
 * Plays the part of an advert provider with tips from two fixed lists. A load with a unit waits in
 * mLoads and takes effect in the next Step; showing an interstitial or rewarded advert spends its
 * flag and queues a card. The front card is the open one: Step counts it down, and CloseCard
 * removes it and reports the close. Initialize must come first, since the handlers are called
 * unchecked.
 */
#include "platform/adverts/HouseAdverts.h"

#include <array>

namespace orlivane {
namespace {

/// For the cards, which have room.
constexpr std::array kLongTips{
    Tip{"Tip_Line", "Tutorial 2", "BasicHorizontal"},
    Tip{"Tip_Bomb", "Tutorial 3", "BasicFrame"},
    Tip{"Explanation_3", "Tutorial 4", "Icon_ColorBomb"},
    Tip{"Tip_Combine", "Tutorial 7", "BasicVertical"},
};

/// For the banner and the native advert. They take turns, so an odd number lets each show them all.
constexpr std::array kShortTips{
    Tip{"StarBox_Title", "Tip_Stars_Text", "ChestOpen"},
    Tip{"Explanation_1", "I1Explanation", "bottom_btn_01"},
    Tip{"DailyBonus_Title", "Tip_Daily_Text", "Gift"},
    Tip{"Explanation_2", "I2Explanation", "bottom_btn_02"},
    Tip{"Explanation_3", "I3Explanation", "bottom_btn_03"},
};

} // namespace

// Showing a banner that is already up keeps its tip, while hiding it and showing it again takes
// the next one. The tip may be picked before the load completes; Banner gives null until then.
void HouseAdverts::SetBannerVisible(bool visible) {
    if (!visible)
        mBanner = nullptr;
    else if (!mBanner)
        mBanner = &NextShortTip();
}

void HouseAdverts::ShowInterstitial() {
    if (std::exchange(mInterstitialLoaded, false))
        mCards.push_back({Card::Kind::Interstitial, &NextLongTip()});
}

void HouseAdverts::ShowRewarded() {
    if (std::exchange(mRewardedLoaded, false))
        mCards.push_back({Card::Kind::Rewarded, &NextLongTip(), kRewardSteps});
}

void HouseAdverts::LoadNative(const std::string& unit) {
    if (unit.empty())
        return;
    // The tip is drawn when the load completes, not when it is asked for. It lies in a static
    // array, so mNative stays valid.
    mLoads.Add([this] {
        const Tip& tip = NextShortTip();
        mNative = &tip;
        mHandlers.nativeLoaded({.images = {std::string(tip.picture)},
                                .icon = "AppIcon",
                                .choicesLogo = "Tag",
                                .headline = mTranslate(tip.title),
                                .body = mTranslate(tip.text),
                                .callToAction = mTranslate("Advert_More")});
    });
}

/// The card tells the tip that the advert promised more of; the game shows one native advert at a time, the
/// last one loaded.
void HouseAdverts::FollowNative() {
    if (mCards.empty() && mNative)
        mCards.push_back({Card::Kind::Native, mNative});
}

void HouseAdverts::Step() {
    mLoads.Run();
    // Only the front card counts down, so a rewarded one behind it keeps its full time. From 300,
    // the 300th step takes it from 1 to 0 and pays; the first test then stops a second payment.
    if (!mCards.empty() && mCards.front().stepsLeft > 0 && --mCards.front().stepsLeft == 0)
        mHandlers.rewardEarned();
}

void HouseAdverts::CloseCard() {
    if (mCards.empty())
        return;
    const Card::Kind kind = mCards.front().kind;
    // The card goes before its handler runs, so a handler that shows another advert or asks for
    // OpenCard finds the queue without it.
    mCards.pop_front();
    if (kind == Card::Kind::Interstitial)
        mHandlers.interstitialClosed();
    else if (kind == Card::Kind::Rewarded)
        mHandlers.rewardedClosed();
}

void HouseAdverts::Load(const std::string& unit, bool& loaded) {
    // The flag is a member of this object, as mLoads is, so the reference holds until the load
    // runs.
    if (!unit.empty())
        mLoads.Add([&loaded] { loaded = true; });
}

const Tip& HouseAdverts::NextLongTip() {
    return kLongTips[mLongTipsGiven++ % kLongTips.size()];
}

const Tip& HouseAdverts::NextShortTip() {
    return kShortTips[mShortTipsGiven++ % kShortTips.size()];
}

} // namespace orlivane

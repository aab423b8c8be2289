#pragma once

#include "core/Single.h"
#include "engine/scene/Component.h"
#include "platform/adverts/Adverts.h"

#include <optional>

namespace orlivane {

/// Decides when adverts show and what they pay: the banner in play, interstitials between stages, rewarded
/// videos, and the native advert of the result popup. "NoAds" switches off all but the rewarded ones.
///
/// A continuation may run many steps later, so it must hold a Handle to whatever may be gone by then.
class AdmobManager final : public Component, public Single<AdmobManager> {
public:
    using InterstitialCloseCallBack = std::function<void()>;
    using RewardCloseCallBack = std::function<void()>;

    static constexpr int kRewardCoins = 100;
    /// In the plain store.
    static constexpr std::string_view kNoAdsKey = "NoAds";

    /// Reads "NoAds" again, and applies it.
    void CheckNoAds();

    void ShowBannerAD() const;
    void HideBannerAD() const;

    /// The stage-play counter. Setting it to 4 shows an interstitial and leaves it at 1.
    int STAGEPLAYCNT() const { return m_StagePlayCnt; }
    void SetSTAGEPLAYCNT(int count);
    /// The continuation runs when the advert closes, or at once if there is none to show.
    void ShowInterstitialAD(InterstitialCloseCallBack cb_ = {});
    void CB_CloseInterstitial_GoLobby() const;

    bool IsLoadedRewardAD() const;
    void LoadRewardAD() const;
    /// The continuation runs in a later step, and only if the player earns the reward.
    void ShowRewardAD(RewardCloseCallBack cb_ = {});
    /// What a button for a rewarded video does: shows one, or else asks for one and gives false.
    bool OfferRewardAD(bool paysCoins, RewardCloseCallBack cb_ = {});
    /// For the game manager's step: pays an earned reward, if there is one, and runs its continuation.
    void PayReward();

    void RequestNativeAd() const;
    /// The popup must have the six widgets of the template "Services/NativeAdvert", under "ADGroup".
    void SetResultPopupObj(Object& obj_);
    void SettingNativeADColliderActive(bool isActive) const;

    /// The next reward pays coins. Set it, either way, before ShowRewardAD.
    bool isGoldRewardAD = false;
    /// The same for the result popup's coin advert, which leaves IsShowRewardInCashShop alone.
    bool IsShowRewardInStage = false;
    /// Some other reward has been earned in this run.
    bool IsShowRewardInCashShop = false;
    /// An interstitial is on the screen.
    bool IsShowAD = false;

private:
    void OnCreate() override;
    void Step() override;

    void Initialize();
    void RunInterstitialCallBack();
    void OnInterstitialClosed();
    void OnRewardEarned();
    void OnRewardedClosed();
    void PayCoins() const;
    void PlayRewardCallBack();
    void FillResultPopup(const NativeAdvert& advert) const;

    InterstitialCloseCallBack CB_Close_Interstitial;
    RewardCloseCallBack CB_Close_Reward;
    /// Loaded, and not yet shown.
    std::optional<NativeAdvert> nativeAd;
    Handle<Object> ResultPopupObj;
    int m_StagePlayCnt = 0;
    bool isRewarded = false;
    bool noAds = false;
};

} // namespace orlivane

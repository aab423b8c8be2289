#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orlivane {

/// An advert that the game lays out itself. Pictures are sprite names, empty where there is none.
struct NativeAdvert {
    std::vector<std::string> images;
    std::string icon;
    std::string choicesLogo;
    std::string headline;
    std::string body;
    std::string callToAction;
};

/// A source of adverts. A load takes effect in a later step, if at all; showing uses up what was loaded.
class Adverts {
public:
    /// Each is called between the game's own hooks, and must stay safe to call for the rest of the run.
    struct Handlers {
        std::function<void()> interstitialClosed;
        std::function<void()> rewardEarned;
        std::function<void()> rewardedClosed;
        std::function<void(const NativeAdvert&)> nativeLoaded;
    };

    virtual ~Adverts() = default;

    /// Comes before every other call.
    virtual void Initialize(Handlers handlers) = 0;
    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;

    /// The banner spans the top of the screen.
    virtual void LoadBanner(const std::string& unit) = 0;
    virtual void SetBannerVisible(bool visible) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual void ShowRewarded() = 0;

    virtual void LoadNative(const std::string& unit) = 0;
    /// The player has tapped a widget that shows the native advert.
    virtual void FollowNative() = 0;
};

} // namespace orlivane

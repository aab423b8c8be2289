#pragma once

#include "platform/Completions.h"
#include "platform/adverts/Adverts.h"

#include <deque>
#include <string_view>

namespace orlivane {

/// A tip on play: two message ids and a sprite.
struct Tip {
    std::string_view title;
    std::string_view text;
    std::string_view picture;
};

/// Adverts for the game itself, which give tips in turn and need no network.
///
/// It draws nothing itself: whoever shows them watches Banner and OpenCard.
class HouseAdverts final : public Adverts {
public:
    static constexpr int kRewardSeconds = 5;
    static constexpr int kRewardSteps = kRewardSeconds * 60;

    /// An advert that fills the screen.
    struct Card {
        enum class Kind { Interstitial, Rewarded, Native };

        Kind kind;
        const Tip* tip;
        /// Until a rewarded card pays.
        int stepsLeft = 0;
    };

    using Translator = std::function<std::string(std::string_view id)>;

    void Initialize(Handlers handlers) override { mHandlers = std::move(handlers); }
    void SetVolume(float volume) override { mVolume = volume; }

    void LoadBanner(const std::string& unit) override { Load(unit, mBannerLoaded); }
    void SetBannerVisible(bool visible) override;

    void LoadInterstitial(const std::string& unit) override { Load(unit, mInterstitialLoaded); }
    bool IsInterstitialLoaded() const override { return mInterstitialLoaded; }
    void ShowInterstitial() override;

    void LoadRewarded(const std::string& unit) override { Load(unit, mRewardedLoaded); }
    bool IsRewardedLoaded() const override { return mRewardedLoaded; }
    void ShowRewarded() override;

    void LoadNative(const std::string& unit) override;
    void FollowNative() override;

    void Step();

    /// Gives native adverts their texts; without one they carry the message ids.
    void SetTranslator(Translator translate) { mTranslate = std::move(translate); }
    float Volume() const { return mVolume; }
    /// Null while no banner shows.
    const Tip* Banner() const { return mBannerLoaded ? mBanner : nullptr; }
    /// Null while no card shows.
    const Card* OpenCard() const { return mCards.empty() ? nullptr : &mCards.front(); }
    void CloseCard();

private:
    void Load(const std::string& unit, bool& loaded);
    const Tip& NextLongTip();
    const Tip& NextShortTip();

    Handlers mHandlers;
    Translator mTranslate = [](std::string_view id) { return std::string(id); };
    Completions mLoads;
    /// One shown over another waits its turn, so that each reports its own close.
    std::deque<Card> mCards;
    const Tip* mBanner = nullptr;
    /// That of the last native advert loaded.
    const Tip* mNative = nullptr;
    std::size_t mLongTipsGiven = 0;
    std::size_t mShortTipsGiven = 0;
    float mVolume = 1;
    bool mBannerLoaded = false;
    bool mInterstitialLoaded = false;
    bool mRewardedLoaded = false;
};

} // namespace orlivane

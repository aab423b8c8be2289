/*
 * Checks how adverts are shown, closed and paid for, by driving AdmobManager in a running world
 * and reading coins, events and objects on the screen. Interstitials and rewarded adverts put up a
 * card that the tests close, and a counter tells whether the caller's continuation has run. Native
 * adverts load ahead and fill a result popup, while the banner leaves the screen usable. Flags
 * such as isGoldRewardAD are set before an advert is shown and decide what it pays.
 */
#include "core/services/AdmobManager.h"
#include "core/services/ProviderScreens.h"
#include "engine/base/Screen.h"
#include "engine/input/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"
#include "services/ServicesTest.h"

#include <climits>
#include <set>

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public ServicesTest {
protected:
    explicit AdvertsTest(const PlatformOptions& options = {.inMemory = true, .offline = true})
        : ServicesTest(options) {
        // Events from starting up are dropped, so a test sees just those it causes.
        FinishLoading();
        TakeEvents();
    }

    static AdmobManager& Ads() { return AdmobManager::Instance(); }
    static bool IsCovered() { return ProviderScreens::Instance().AwaitsAnswer(); }

    void WatchRewarded(float seconds) {
        // The countdown lasts five seconds. Closing the card after it runs the continuation;
        // closing it sooner, as at 4.9, does not.
        Ads().ShowRewardAD(continuation);
        RunFor(seconds);
        Tap(*Shown("AdvertCard/BtnAdvertClose"));
    }

    /// Gives its native advert, filled or not.
    Object& OpenResultPopup() {
        // The advert group is a child of the popup, so callers remove both by destroying the
        // parent of what they get back.
        Object& popup = Make("{name: Result, scale: ui, children: [{use: Services/NativeAdvert}]}");
        Ads().SetResultPopupObj(popup);
        RunSteps(2);
        return popup.Child("ADGroup");
    }

    int continued = 0;
    std::function<void()> continuation = [this] { ++continued; };
};

TEST_F(AdvertsTest, TheFourthStartShowsAnInterstitialAndThenEveryThird) {
    std::vector<int> shownAt;
    // Raising STAGEPLAYCNT is what may bring up a card: at start 4, then three later at 7 and
    // again at 10. Pressing back clears it before the next start.
    for (int start = 1; start <= 10; ++start) {
        Core().miStageNo = start;
        Ads().SetSTAGEPLAYCNT(Ads().STAGEPLAYCNT() + 1);
        RunSteps(1);
        if (IsCovered())
            shownAt.push_back(start);
        PressBack();
    }
    EXPECT_THAT(shownAt, ElementsAre(4, 7, 10));

    std::vector<std::string> events = TakeEvents();
    // Keeps the first card's events. With fewer than three, resize() would add empty texts and the
    // match would fail.
    events.resize(3);
    EXPECT_THAT(events, ElementsAre(R"(i_ad_interstitial "20250314" "20250314" "scene_game" "4")",
                                    "Interstitial_Impression", "Interstitial_Close"));
}

TEST_F(AdvertsTest, ACardHoldsTimeTouchesAndTheBackKeyUntilItIsClosed) {
    MockLobby& lobby = EnterLobby();
    const Object& beneath = Make("{scale: ui, Panel: {depth: 90}, Collider: {size: [720, 1280]}}");
    const auto touched = [&] { return &world->GetInput().HitTest({30, 300})->Owner(); };

    Ads().ShowInterstitialAD(continuation);
    RunSteps(1);
    // Read once the card is up: the world is stepped for another second, yet its clock must stand
    // until the card closes.
    const double time = world->Time().Now();
    RunFor(1);
    EXPECT_TRUE(Ads().IsShowAD);
    EXPECT_EQ(world->Time().Now(), time);
    EXPECT_NE(touched(), &beneath);
    EXPECT_EQ(continued, 0);

    // The press that closes the card must not reach the lobby as well. gMock tries the newest
    // expectation first, so the one set further down takes the second press.
    EXPECT_CALL(lobby, OnBackKey).Times(0);
    PressBack();
    EXPECT_FALSE(Ads().IsShowAD);
    EXPECT_GT(world->Time().Now(), time);
    EXPECT_EQ(touched(), &beneath);
    EXPECT_EQ(continued, 1);

    EXPECT_CALL(lobby, OnBackKey);
    PressBack();
}

TEST_F(AdvertsTest, TheBannerKeepsToItsStrip) {
    EXPECT_FALSE(Shown("AdvertBanner"));
    Ads().ShowBannerAD();
    RunFor(1);
    const Object* banner = Shown("AdvertBanner");
    ASSERT_TRUE(banner);
    // The edge with the smaller y must lie in the last 100 units, so a banner 100 high has to be
    // centred at kHeight - 50 or beyond.
    EXPECT_GE(screen::FromWorld(banner->WorldPosition()).y - banner->Get<Widget>().Size().y / 2,
              screen::kHeight - 100);
    EXPECT_FALSE(IsCovered());
}

TEST_F(AdvertsTest, ACoinAdvertPaysAfterItsCountdownWhereTheSceneAllows) {
    Ads().isGoldRewardAD = true;
    WatchRewarded(5);
    EXPECT_EQ(Core().iCoin(), 500) << "at the title";
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    MockLobby& lobby = EnterLobby();
    EXPECT_CALL(lobby, ShowGoldPopup);
    // The counter still stands at 1 from the title, so the refresh comes before this advert's own
    // continuation.
    EXPECT_CALL(lobby, RefreshADUI).WillOnce([this] { EXPECT_EQ(continued, 1); });
    Ads().isGoldRewardAD = true;
    WatchRewarded(20);
    EXPECT_EQ(Core().iCoin(), 600);
    EXPECT_TRUE(Ads().IsShowRewardInCashShop);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(c_ad_reward "20250314" "20250314" "scene_lobby_coinShop" "coin" "100")"));

    // isGoldRewardAD is not set again, so this advert continues without paying.
    WatchRewarded(5);
    EXPECT_EQ(Core().iCoin(), 600) << "no coin advert";
    EXPECT_EQ(continued, 3);
}

TEST_F(AdvertsTest, TheResultPopupsAdvertPaysWithoutUsingUpTheShopsAndNeverWraps) {
    Core().mSceneType = SceneType::Game;
    // Adding the usual 100 would overflow an int, so the sum has to stop at INT_MAX.
    Core().SetCoin(INT_MAX - 1);
    Ads().IsShowRewardInStage = true;
    WatchRewarded(5);
    EXPECT_EQ(Core().iCoin(), INT_MAX);
    EXPECT_FALSE(Ads().IsShowRewardInCashShop);
    EXPECT_THAT(TakeEvents(), ElementsAre(testing::HasSubstr("scene_game_coinShop")));
}

TEST_F(AdvertsTest, OneCutShortPaysNothingThenOrLater) {
    Core().mSceneType = SceneType::Game;
    Ads().IsShowRewardInStage = true;
    WatchRewarded(4.9f);
    // Goes past five seconds in total, so a countdown left running after the close would show up
    // here.
    RunFor(1);
    EXPECT_EQ(continued, 0);

    // This one runs in full but sets no flag: the 500 below shows that the claim of the advert cut
    // short has lapsed.
    WatchRewarded(5);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Core().iCoin(), 500);
}

TEST_F(AdvertsTest, EachNativeAdvertFillsOneResultPopup) {
    Ads().RequestNativeAd();
    RunSteps(2);
    Object& first = OpenResultPopup();
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Get<Label>("CallToActionText").Text(), "More tips");
    first.Parent()->Destroy();

    // The loaded advert went to the first popup, so this one stays hidden until a new request
    // fills it while it is open.
    const Object& second = OpenResultPopup();
    EXPECT_FALSE(second.IsActive());
    Ads().RequestNativeAd();
    RunSteps(2);
    EXPECT_TRUE(second.IsActive());

    for (const bool clickable : {false, true}) {
        Ads().SettingNativeADColliderActive(clickable);
        Tap(second.Child("CallToActionText"));
        EXPECT_EQ(IsCovered(), clickable);
    }
}

/// Cards of other kinds between them take tips of their own, which must not lead a native advert astray.
TEST_F(AdvertsTest, EachNativeAdvertLeadsToTheCardOfItsOwnTip) {
    std::set<std::string> headlines;
    for (int advert = 0; advert < 5; ++advert) {
        // Takes a tip between two native adverts, so a card that merely showed the latest tip
        // would not match the popup.
        Ads().ShowInterstitialAD(continuation);
        RunSteps(1);
        Tap(*Shown("AdvertCard/BtnAdvertClose"));
        Ads().RequestNativeAd();
        RunSteps(2);
        Object& shown = OpenResultPopup();
        Tap(shown.Child("CallToActionText"));
        RunSteps(1);
        const Object* card = Shown("AdvertCard");
        ASSERT_TRUE(card);
        const std::string headline = shown.Get<Label>("HeadlineText").Text();
        EXPECT_EQ(card->Get<Label>("Tip/Title").Text(), headline);
        EXPECT_EQ(card->Get<Label>("Tip/Text").Text(), shown.Get<Label>("BodyText").Text()) << headline;
        EXPECT_EQ(card->Get<Sprite>("Tip/Picture").Name(), shown.Get<Texture>("ImageTexture").Name())
            << headline;
        headlines.insert(headline);
        Tap(*Shown("AdvertCard/BtnAdvertClose"));
        shown.Parent()->Destroy();
    }
    EXPECT_EQ(headlines.size(), 5);
}

TEST_F(AdvertsTest, NoAdsLeavesOnlyTheRewardedOnes) {
    Ads().ShowBannerAD();
    // The banner is already up at this point, so CheckNoAds() has to take it down as well as keep
    // new ones away.
    platform.Plain().SetString("NoAds", "TRUE");
    EXPECT_CALL(EnterLobby(), CheckNoAdssLobby(false));
    Ads().CheckNoAds();

    Ads().ShowBannerAD();
    Ads().RequestNativeAd();
    Ads().ShowInterstitialAD(continuation);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(OpenResultPopup().IsActive());
    EXPECT_FALSE(Shown("AdvertBanner") || IsCovered());

    WatchRewarded(5);
    EXPECT_EQ(continued, 2);
}

class AdvertsWithoutUnits : public AdvertsTest {
protected:
    AdvertsWithoutUnits() : AdvertsTest(Options()) {}

    // Static, because it runs before the base class is constructed. It selects the test units and
    // empties them, which leaves nothing to load.
    static PlatformOptions Options() {
        PlatformOptions options{.inMemory = true, .offline = true};
        options.settings.testAdvertUnits = {};
        options.settings.useTestAdverts = true;
        return options;
    }
};

TEST_F(AdvertsWithoutUnits, NeverLoadAndHoldUpNothing) {
    Ads().ShowBannerAD();
    Ads().RequestNativeAd();
    Ads().ShowInterstitialAD(continuation);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(OpenResultPopup().IsActive());
    EXPECT_FALSE(Shown("AdvertBanner") || IsCovered() || Ads().IsLoadedRewardAD() || Ads().IsShowAD);
}

} // namespace
} // namespace orlivane

/*
 * Follows the player's coins through the item shop, the coin shop and the offer of more moves, and
 * checks the review prompt after stage 10. Coins and items are set to sit exactly at a price or
 * one below it, so that a wrong comparison shows. Popups are answered by taps and the purse, the
 * labels and the log are compared afterwards. Double taps are played without a pause between them,
 * to catch a second payment.
 */
#include "MenuTest.h"

#include "core/services/AdmobManager.h"

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shop : public MenuTest {
protected:
    // The index counts from 0 and the buttons from 1. The item is emptied first, because the
    // button opens the shop when there is none left. The assertion ends only this helper, and the
    // calling test goes on.
    void OpenItemShop(int index, int coins) {
        Manager().SetItemNum(index, 0);
        Manager().SetCoin(coins);
        Play("tap BtnItem" + std::to_string(index + 1) + "; settle");
        ASSERT_THAT(driver.Popups(), ElementsAre("SkillShopPopup"));
    }

    bool OffersAdvert() { return Manager().PeekUIFocus()->Child("Button/BtnAd").IsActive(); }
};

TEST_F(Shop, ABundleCostsItsPriceAndADoubleTapBuysOne) {
    Begin("goal bSlate");
    // Index, coins before and coins after, so the prices are 200, 400 and 1200 for three of an
    // item. The last case spends the purse to exactly 0, which must still be allowed.
    const std::tuple<int, int, int> cases[]{{0, 1000, 800}, {1, 1000, 600}, {2, 1200, 0}};
    for (const auto& [index, coins, left] : cases) {
        OpenItemShop(index, coins);
        EXPECT_EQ(TextAt("Button/BtnBuy/Label"), std::to_string(coins - left));
        // A second purchase would show as 6 items, or for the first case as 600 coins instead of
        // 800.
        Play("tap BtnBuy; tap BtnBuy; settle");
        EXPECT_THAT(driver.Popups(), IsEmpty());
        EXPECT_EQ(Manager().iCoin(), left);
        EXPECT_EQ(Manager().GetItemNum(index), 3);
        EXPECT_EQ(TextAt("Bottom/BtnItem" + std::to_string(index + 1) + "/NumBack/Label"), "3");
    }
    EXPECT_THAT(Logged("c_item_get"),
                ElementsAre("scene_game item_1 3", "scene_game item_2 3", "scene_game item_3 3"));
}

TEST_F(Shop, OneCoinShortLeadsToTheCoinShopAndFromThereBackToTheStage) {
    Begin("goal bSlate");
    for (const std::string refusal : {"tap BtnClose", "back"}) {
        // There is enough for the bundle here, so an unchanged purse shows that refusing costs
        // nothing.
        OpenItemShop(2, 1200);
        Play(refusal + "; settle");
        EXPECT_EQ(Manager().iCoin(), 1200);
    }
    OpenItemShop(2, 1199);
    Play("tap BtnBuy; settle");
    EXPECT_THAT(driver.Popups(), ElementsAre("CoinShopPopup"));
    EXPECT_EQ(TextAt("Money/Label"), "1199");
    Play("tap BtnClose; settle; wait 1");
    EXPECT_THAT(driver.Popups(), IsEmpty());
    EXPECT_EQ(Manager().GetItemNum(2), 0);
}

TEST_F(Shop, OutOfMovesLeadsToTheCoinShopAndBackWithEnoughToPlayOn) {
    Begin("goal Score 90000;moves 1");
    // 400 coins are 100 short of the 500 that playing on costs, which is just what one advert
    // brings.
    Manager().SetCoin(400);
    Play(kClearSlates + "settle; tap BtnPlayOn; settle; tap BtnYes; settle");
    ASSERT_THAT(driver.Popups(), ElementsAre("CoinShopPopup"));

    Play("tap BtnAd; settle; tap BtnYes");
    WatchAdvert();
    EXPECT_EQ(TextAt("Money/Label"), "500");
    // The second back comes while the shop is still leaving, and must not close the offer of moves
    // beneath it.
    Play("back; back; settle");
    ASSERT_THAT(driver.Popups(), ElementsAre("NoMovesPopup"));
    Play("tap BtnPlayOn; settle");
    EXPECT_THAT(driver.Popups(), IsEmpty());
    EXPECT_EQ(Manager().miMoveCount, 5);
    EXPECT_EQ(Manager().iCoin(), 0);
}

TEST_F(Shop, TheCoinAdvertIsOnOfferUntilItHasPaid) {
    EnterLobby({});
    // Neither declining the question nor closing the advert after two seconds pays, and neither
    // may use up the offer.
    Play("tap BtnPlus; settle; tap Button/BtnAd; settle; tap BtnNo; settle");
    Play("tap Button/BtnAd; settle; tap BtnYes; wait 2; tap BtnAdvertClose; settle");
    ASSERT_THAT(driver.Popups(), ElementsAre("CoinShopPopup"));
    EXPECT_EQ(TextAt("Money/Label"), "500");

    Play("tap Button/BtnAd; settle; tap BtnYes");
    WatchAdvert();
    EXPECT_EQ(TextAt("Money/Label"), "600");
    EXPECT_EQ(LobbyCoins(), "600");
    EXPECT_FALSE(OffersAdvert());
    EXPECT_THAT(Logged("c_ad_reward"), ElementsAre("scene_lobby_coinShop coin 100"));
    // Opening the shop anew within the same run doesn't bring the offer back.
    Play("back; settle; tap BtnPlus");
    EXPECT_FALSE(OffersAdvert());
}

class ReviewPrompt : public MenuTest {
protected:
    ReviewPrompt() {
        std::string stages;
        // Eleven stages, so that one follows stage 10 and there is somewhere for the answers to
        // lead.
        for (int number = 1; number <= 11; ++number)
            stages += StageText(number, "goal bSlate;moves 2");
        Define(stages);
    }

    void ClearStageTenAndGoOn() { Play("start 10; settle;" + kClearSlates + "settle; tap BtnNext; settle"); }
};

TEST_F(ReviewPrompt, ComesOnceAfterStageTenAndEveryAnswerLeadsToStageEleven) {
    // The links add up over the rounds, so the answer that visits the store comes last. Its double
    // tap must open the store only once.
    const std::pair<std::string, std::size_t> cases[]{
        {"tap BtnQuit", 0}, {"back", 0}, {"tap BtnOK; tap BtnOK", 1}};
    for (const auto& [answer, storeVisits] : cases) {
        Play("start");
        // The mark is saved and outlasts a start, so it is cleared for the prompt to come again in
        // each round.
        Manager().Services().Checked().SetInt("StoreRiviewCheck", 0);
        ClearStageTenAndGoOn();
        ASSERT_THAT(driver.Popups(), ElementsAre("StoreSuggestionPopup"));
        Play(answer + "; settle");
        EXPECT_EQ(Manager().StageInPlay(), 11) << answer;
        EXPECT_EQ(AdmobManager::Instance().STAGEPLAYCNT(), 1) << "this way on is not counted";
        EXPECT_EQ(driver.device.openedLinks.size(), storeVisits);
    }
    EXPECT_THAT(driver.device.openedLinks, ElementsAre(testing::EndsWith(Settings().storeLink)));

    // This time the mark is left as it is, so stage 11 follows directly and the count of
    // impressions stays at 3.
    ClearStageTenAndGoOn();
    EXPECT_EQ(Manager().StageInPlay(), 11);
    EXPECT_EQ(TimesLogged("Review_Impression"), 3);
}

} // namespace
} // namespace orlivane

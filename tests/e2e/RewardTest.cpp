/*
 * Checks what the daily bonus, the star box and pushed coins pay, and that they pay once however
 * the player leaves them. The pattern is to open a popup, work out from its icons and labels what
 * the player should own afterwards, answer it, and compare that with Owned. The expected wealth
 * has to be taken before the answer, while the reward is on show but not yet paid. The odds are
 * tested apart from this, by running through the rolls without starting a game.
 */
#include "MenuTest.h"

#include "engine/base/Files.h"
#include "engine/ui/Sprite.h"
#include "screens/rewards/AttendPopupUI.h"
#include "screens/rewards/StarBoxPopupUI.h"

#include <fmt/core.h>

#include <climits>

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Amounts by the sprite that stands for them.
using Wealth = std::map<std::string, int>;

class Rewards : public MenuTest {
protected:
    // The keys are sprite names, so that what a popup shows can be added straight to what the
    // player owns.
    Wealth Owned() {
        const auto [axes, carpets, rainbows] = Items();
        return {{"Gold", Manager().iCoin()},
                {"bottom_btn_01", axes},
                {"bottom_btn_02", carpets},
                {"bottom_btn_03", rainbows}};
    }

    /// Adds what an icon and a label such as "+2" or "X50" promise.
    void AddShown(Wealth& wealth, const std::string& icon, const std::string& label, int times = 1) {
        const std::string sprite{Manager().PeekUIFocus()->Get<Sprite>(icon).Name()};
        // The first character is the sign or the X, so "+2" with times 2 adds 4. at() throws for a
        // sprite that isn't one of the four in Owned, which fails the test instead of adding a new
        // entry.
        wealth.at(sprite) += times * std::stoi(TextAt(label).substr(1));
    }

    Wealth WithDailyBonus(int times) {
        Wealth wealth = Owned();
        AddShown(wealth, "Deco_Win/RewardIcon", "Center/Reward/Label", times);
        return wealth;
    }

    Wealth WithStarBox(int times) {
        Wealth wealth = Owned();
        for (const std::string prize : {"Center/Reward_1", "Center/Reward_2"})
            AddShown(wealth, prize + "/Icon", prize + "/Label", times);
        return wealth;
    }

    void Push(std::string_view gold) {
        // The running number gives each push a file of its own, so a later one doesn't overwrite
        // one still waiting.
        WriteFile(driver.device.folder / fmt::format("inbox/{}.json", ++mPushes),
                  fmt::format(R"({{"gold": "{}"}})", gold));
        Play("wait 1");
    }

    // Call this before the game starts, as it changes the settings of the next platform.
    void RunWithoutRewardedAdverts() { driver.NextPlatform().settings.advertUnits.rewarded.clear(); }

private:
    int mPushes = 0;
};

TEST(RewardOdds, EachRewardHasItsShareOfTheRolls) {
    const auto name = [](const Reward& reward) {
        return fmt::format("{} x{}", reward.Icon(), reward.amount);
    };
    Wealth daily;
    // One roll stands for each block of 100 by 100, which makes 100 kinds times 10 amounts, or
    // 1000 entries in all.
    for (int kind = 0; kind < 10000; kind += 100)
        for (int amount = 0; amount < 1000; amount += 100) {
            ++daily[name(AttendPopupUI::RewardOf(kind, amount))];
            // The first and last roll of a block must agree, so a limit that lies inside a block
            // shows up here.
            EXPECT_EQ(AttendPopupUI::RewardOf(kind, amount), AttendPopupUI::RewardOf(kind + 99, amount + 99));
        }
    // A count is the share of kinds times the share of amounts. Fifty coins take 40 of 100 kinds
    // and 8 of 10 amounts, so 320 of 1000, or 32 percent.
    EXPECT_EQ(daily, (Wealth{{"Gold x50", 40 * 8},
                             {"Gold x100", 40 * 2},
                             {"bottom_btn_03 x1", 15 * 10},
                             {"bottom_btn_02 x1", 20 * 8},
                             {"bottom_btn_02 x2", 20 * 2},
                             {"bottom_btn_01 x1", 25 * 5},
                             {"bottom_btn_01 x2", 25 * 3},
                             {"bottom_btn_01 x3", 25 * 2}}));

    Wealth chest;
    // Both rolls run from 0 to 100 with both ends included, so there are 101 of each. The odd one
    // out goes to gold among the kinds (41 + 15 + 20 + 25 = 101) and to the largest amount within
    // a kind (80 + 21, or 50 + 30 + 21).
    for (int kind = 0; kind <= 100; ++kind)
        for (int amount = 0; amount <= 100; ++amount)
            ++chest[name(StarBoxPopupUI::GetItemSetting(StarBoxPopupUI::KindOf(kind), amount))];
    EXPECT_EQ(chest, (Wealth{{"Gold x50", 41 * 80},
                             {"Gold x100", 41 * 21},
                             {"bottom_btn_03 x1", 15 * 101},
                             {"bottom_btn_02 x1", 20 * 80},
                             {"bottom_btn_02 x2", 20 * 21},
                             {"bottom_btn_01 x1", 25 * 50},
                             {"bottom_btn_01 x2", 25 * 30},
                             {"bottom_btn_01 x3", 25 * 21}}));
}

TEST_F(Rewards, TheDailyBonusIsPaidOnceADayHoweverItCloses) {
    StartAs({.hasHadDailyBonus = false});
    int day = 14;
    for (const std::string answer : {"tap BtnCheck; tap BtnCheck", "tap BtnClose", "back; back"}) {
        // The rounds fall on 14, 15 and 16 March, so a new bonus is due in each.
        driver.device.now = DateTime::From(2025, 3, day++, 12);
        Play("start; tap Btn_Start; settle");
        ASSERT_THAT(driver.Popups(), ElementsAre("AttendPopup"));
        const Wealth expected = WithDailyBonus(1);
        // The second start is on the same day, and must neither offer the bonus again nor lose
        // what was paid. The double tap in the first answer must not pay twice.
        Play(answer + "; start; tap Btn_Start; settle");
        EXPECT_THAT(driver.Popups(), IsEmpty());
        EXPECT_EQ(Owned(), expected) << answer;
    }
    EXPECT_THAT(Logged("c_item_get"), SizeIs(3));
}

TEST_F(Rewards, AWholeAdvertDoublesTheDailyBonusAndPaysNothingElse) {
    EnterLobby({.hasHadDailyBonus = false});
    const Wealth doubled = WithDailyBonus(2);
    // The first advert is closed after two seconds and earns nothing, so the button must still be
    // there to tap for the second.
    Play("tap BtnAD; wait 2; tap BtnAdvertClose; settle; tap BtnAD");
    WatchAdvert();
    // After the advert the label itself shows the doubled amount, so adding it once gives the same
    // as doubling it before.
    EXPECT_EQ(WithDailyBonus(1), doubled) << "as shown";
    EXPECT_FALSE(Manager().PeekUIFocus()->Child("Bottom/BtnAD").IsActive());
    Play("tap BtnCheck; settle");
    EXPECT_EQ(Owned(), doubled);
    EXPECT_THAT(Logged("c_ad_reward"), ElementsAre(testing::StartsWith("attend_popup ")));
    Play("tap BtnPlus; settle");
    EXPECT_FALSE(Manager().PeekUIFocus()->Child("Button/BtnAd").IsActive()) << "the run's advert has paid";
}

TEST_F(Rewards, EachStarBoxGivesTwoDifferentThingsAndCostsMoreThanTheLast) {
    EnterLobby({.stars = 189});
    EXPECT_EQ(TextAt("Bottom/Btn_Box/Label"), "189/10");
    // Each case holds an answer, how many times the prizes are paid, and the counter afterwards,
    // which reads stars left / price of the next box. The prices run 10, 30, 50 and 50, so 189
    // stars go to 179, 149, 99 and 49. Only the advert that is left to run for six seconds
    // doubles.
    const std::tuple<std::string, int, std::string> cases[]{
        {"tap Reward_Btn; tap Reward_Btn", 1, "179/30"},
        {"tap AD_Btn; wait 6; tap BtnAdvertClose", 2, "149/50"},
        {"tap AD_Btn; wait 2; tap BtnAdvertClose; settle; back", 1, "99/50"},
        {"tap BtnClose", 1, "49/50"},
    };
    for (const auto& [answer, times, counter] : cases) {
        Play("tap Btn_Box; settle; tap Get_Btn; wait 1.2");
        // The reference is used only while the popup is open, before the answer closes it.
        const Object& box = *Manager().PeekUIFocus();
        EXPECT_NE(box.Get<Sprite>("Center/Reward_1/Icon").Name(),
                  box.Get<Sprite>("Center/Reward_2/Icon").Name());
        const Wealth expected = WithStarBox(times);
        Play(answer + "; settle; wait 1");
        EXPECT_EQ(Owned(), expected) << answer;
        EXPECT_EQ(TextAt("Bottom/Btn_Box/Label"), counter);
        // The lobby's own label must follow too, not just the stored count.
        EXPECT_EQ(LobbyCoins(), std::to_string(expected.at("Gold")));
    }
    Play("tap Btn_Box");
    EXPECT_THAT(driver.Popups(), IsEmpty()) << "one star short";
    EXPECT_THAT(Logged("c_ad_reward"), SizeIs(2));
}

TEST_F(Rewards, AStarBoxLeftBeforeItsRewardsShowCostsAndGivesNothing) {
    EnterLobby({.stars = 10});
    const Wealth before = Owned();
    // The first box is left unopened; the second is left 0.3 seconds after Get_Btn, where the
    // other tests wait 1.2 for the prizes to appear.
    Play("tap Btn_Box; settle; back; settle; tap Btn_Box; settle; tap Get_Btn; wait 0.3; back; settle");
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(TextAt("Bottom/Btn_Box/Label"), "10/10");
}

TEST_F(Rewards, WithNoAdvertToShowTheDailyBonusWaitsAndTheStarBoxPaysOnce) {
    RunWithoutRewardedAdverts();
    EnterLobby({.stars = 10, .hasHadDailyBonus = false});
    // The tap on BtnAD must leave the daily popup open, as BtnCheck is tapped there next.
    Play("tap BtnAD; settle; tap BtnCheck; settle; tap Btn_Box; settle; tap Get_Btn; wait 1.2");
    const Wealth expected = WithStarBox(1);
    Play("tap AD_Btn; settle");
    EXPECT_EQ(Owned(), expected);
    EXPECT_THAT(Logged("c_ad_reward"), IsEmpty());
}

TEST_F(Rewards, AStarBoxOverTheResultLeavesThatUpToDate) {
    Begin("goal Score 90000;moves 1");
    // The box costs 10 of the 12 stars, which leaves 2 towards the next at 30. The counter on the
    // result beneath has to pick that up.
    Manager().SetStarBoxCount(12);
    Play(kClearSlates);
    Play("settle; tap BtnQuit; settle; tap BtnStarCount; settle; tap Get_Btn; wait 1.2; tap Reward_Btn; "
         "settle");
    ASSERT_THAT(driver.Popups(), ElementsAre("ResultPopup"));
    EXPECT_EQ(TextAt("Bottom/BtnStarCount/Label"), "2/30");
}

TEST_F(Rewards, APushedRewardFollowsTheDailyBonusAndPaysWhatItShows) {
    StartAs({.hasHadDailyBonus = false});
    Push("250");
    Play("tap Btn_Start; settle; tap BtnCheck; settle");
    ASSERT_THAT(driver.Popups(), ElementsAre("PushRewardPopup"));
    EXPECT_EQ(TextAt("Center/Reward/Label"), "250");
    // Taken after the daily bonus was paid, so that only the push is measured.
    const int coins = Manager().iCoin();
    // This one arrives while the first is on show. It must neither change that popup nor be paid
    // by the second tap.
    Push("2147483647");
    Play("tap BtnCheck; tap BtnCheck; settle; wait 1");
    EXPECT_EQ(LobbyCoins(), std::to_string(coins + 250));

    Manager().LoadLobby();
    Play("settle; back; settle");
    // Adding the largest int to coins already held would overflow, so the sum has to stop at
    // INT_MAX.
    EXPECT_EQ(Manager().iCoin(), INT_MAX) << "the second, at the next visit, as far as the purse holds";
    EXPECT_THAT(Manager().PushRewardDic, IsEmpty());
}

TEST_F(Rewards, APushSendersNameReachesTheLogWithoutItsControlCharacters) {
    StartAs({});
    // The JSON escapes decode to real control characters. A terminal would take these sequences as
    // orders to set its title and clear the screen, while the readable part of the name has to
    // remain in the log.
    WriteFile(driver.device.folder / "inbox/sender.json",
              R"({"from": "\u001b]0;Owned\u0007\u001b[2J", "data": {"gold": "5"}})");
    testing::internal::CaptureStderr();
    Play("wait 1");
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_THAT(logged, testing::HasSubstr("Owned"));
    EXPECT_EQ(logged.find('\x1b'), std::string::npos);
    EXPECT_EQ(logged.find('\a'), std::string::npos);
}

TEST_F(Rewards, APushThatIsNoNumberOfCoinsOpensNothing) {
    StartAs({});
    // An empty text, zero, a negative, a word, a fraction, a number with text after it, and one
    // more than an int holds.
    for (const char* gold : {"", "0", "-5", "many", "1.5", "7 coins", "2147483648"})
        Push(gold);
    Play("tap Btn_Start; settle");
    EXPECT_THAT(driver.Popups(), IsEmpty());
    EXPECT_EQ(Manager().iCoin(), 500);
}

} // namespace
} // namespace orlivane

/*
 * Checks what is saved between runs: the gifts of a first run, limits on stored values, the daily
 * bonus and the price of star boxes. Boot stands for the next start of the game, which has to find
 * what the calls before it stored.
 */
#include "support/CoreTest.h"

namespace orlivane {
namespace {

using SavedProgress = CoreTest;

TEST_F(SavedProgress, AFirstRunGetsItsGiftsAndTheNextFindsWhatWasSet) {
    EXPECT_TRUE(Core().bFirstActivateException);
    EXPECT_EQ(Core().iCoin(), 500);
    for (const char* key : {"iClearLevel", "iCoin", "StarCount", "iAdTime", "iItemNum_0", "iItemNum_2"})
        EXPECT_TRUE(platform.Plain().HasKey(key)) << key;

    Core().SetClearLevel(7);
    Core().AddCoin(-120);
    Core().SetItemNum(1, 0);
    Core().SetStageStars(7, 2);
    Boot();
    EXPECT_FALSE(Core().bFirstActivateException);
    EXPECT_EQ(Core().iFocusStateIndex, 7);
    EXPECT_EQ(Core().iBeforeCoin, 380);
    // The gifts are not given twice: item 1 was set to 0 and stays there, while the untouched item
    // 0 still has its one.
    EXPECT_EQ(Core().GetItemNum(0), 1);
    EXPECT_EQ(Core().GetItemNum(1), 0);
    EXPECT_EQ(platform.Checked().GetInt("miStarNum_7"), 2);
}

TEST_F(SavedProgress, ExcessIsCutAndAnEditedValueIsLost) {
    platform.Checked().SetInt("iClearLevel", 1500);
    platform.Checked().SetInt("StarCount", 350);
    // Written past the checked store, so the value fails the check on reading and counts as 0.
    platform.Plain().SetInt("iCoin", 99999);
    Boot();
    EXPECT_EQ(platform.Checked().GetInt("iClearLevel"), 1000);
    EXPECT_EQ(platform.Checked().GetInt("StarCount"), 300);
    EXPECT_EQ(Core().iCoin(), 0);
}

TEST_F(SavedProgress, TheBonusIsDueOnceEachCalendarDay) {
    const auto dueAt = [this](DateTime now) {
        device.now = now;
        Boot();
        Core().CheckAttend();
        EXPECT_NE(Core().bFinishCheckAttend, Core().bAttendPopUpShow);
        return Core().bAttendPopUpShow;
    };
    EXPECT_CALL(popups, ShowPushRewardPopup).Times(1);
    EXPECT_TRUE(dueAt(DateTime::From(2025, 3, 14, 0, 5)));
    // The calendar day decides, not the hours gone by: almost 24 hours later on the same day
    // nothing is due, yet two minutes after that, past midnight, it is.
    EXPECT_FALSE(dueAt(DateTime::From(2025, 3, 14, 23, 59)));
    EXPECT_TRUE(dueAt(DateTime::From(2025, 3, 15, 0, 1)));
}

TEST_F(SavedProgress, StarBoxesCostTenThenThirtyThenFifty) {
    for (const int cost : {10, 30, 50, 50}) {
        Core().SetStarBoxCount(cost - 1);
        EXPECT_FALSE(Core().IsStarBoxCountPossible());
        Core().SetStarBoxCount(cost);
        EXPECT_TRUE(Core().IsStarBoxCountPossible());
        Core().PayForStarBox();
        EXPECT_EQ(Core().StarBoxCount(), 0);
        // The price reached is saved, so the next box costs more even after a restart, up to 50,
        // where it stays.
        Boot();
    }
}

} // namespace
} // namespace orlivane

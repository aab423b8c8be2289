/*
 * Sets off single lines and bombs without a swipe and checks what they hit, in what order, and how
 * their pictures come and go. Fire starts the first special on the board, and Settle or RunFor
 * then carries the blast through. Boards are written in cell codes, and many are compared as
 * before and after. Some run without falls so that the gaps stay where the blast made them.
 */
#include "BoardTest.h"

namespace orlivane {
namespace {

class BlastTest : public BoardTest {
protected:
    /// Sets off the first line or bomb of the board.
    void Fire() {
        // The result of the search is used at once, so each board given to Fire needs a line or a
        // bomb.
        const auto isSpecial = [](const BlockData* block) { return IsLineOrBomb(block->mSType); };
        board.Death(**std::ranges::find_if(board.Blocks(), isSpecial), kQuietHit);
        board.BeginBoosterTurn();
    }
};

// Where a blast passes over a back tile, a block on top makes a difference: the line takes s3 to
// s1 through one and to s2 without. The bomb takes s2 to s1 under a block and leaves the bare s1
// alone, although it lies within its reach of two cells.
TEST_F(BlastTest, WhatLinesAndBombsHit) {
    const BoardCase cases[] = {
        {"a line clears its row, across holes", {"G R- - B", "B Y G Y"}, {"_ _ - _", "B Y G Y"}},
        {"or its column", {"G B", "R| Y", "B G"}, {"_ B", "_ Y", "_ G"}},
        {"a line spares colour bombs and treasures", {"R- @ co A1 p2"}, {"_ @ co A1 p1"}},
        {"a front tile shields its block", {"R- G+j1 B+i2 f2"}, {"_ G B+i1 f1"}},
        {"a line hits a back tile twice through a block", {"R- G+s3 _+s3"}, {"_ _+s1 _+s2"}},
        {"a blast hits nothing beside its path", {"R- G", "p1 f1"}, {"_ _", "p1 f1"}},
        {"a special in the way goes off too", {"R- G|", "B Y"}, {"_ _", "B _"}},
        {"a bomb clears a diamond",
         {"G B G B G",
          "B G B G B",
          "G B R* B G",
          "B G B G B",
          "G B G B G"},
         {"G B _ B G",
          "B _ _ _ B",
          "_ _ _ _ _",
          "B _ _ _ B",
          "G B _ B G"}},
        {"a bomb takes a compass, and hits back tiles only through blocks",
         {"R* co @", "A1 G+s2 -", "_+s1 - -"},
         {"_ _ @", "A1 _+s1 -", "_+s1 - -"}},
    };
    for (const BoardCase& c : cases) {
        Start(c.before, {.fall = kNoFall});
        Fire();
        Settle();
        EXPECT_TRUE(Shows(c.after)) << c.what;
    }
}

// The tile spreads to each emptied cell of the blast, even back to where it began. It skips bg,
// and a cell whose s1 has just been broken. In the last case the tile is three cells away and the
// bomb reaches two.
TEST_F(BlastTest, ABlastThatTouchesAJewelTileSpreadsThem) {
    const BoardCase cases[] = {
        {"a line", {"R- G+jt B bg Y+s1"}, {"_+jt _+jt _+jt bg _"}},
        {"a bomb", {"R* G B+jt Y"}, {"_+jt _+jt _+jt Y"}},
        {"out of reach", {"R* G B Y+jt"}, {"_ _ _ Y+jt"}},
    };
    for (const BoardCase& c : cases) {
        Start(c.before, {.goals = {{MissionType::JewelTile}}});
        Fire();
        Settle();
        EXPECT_TRUE(Shows(c.after)) << c.what;
    }
}

// The hole under Y opens first, yet Y must hang there until the far end of the row has been hit.
// The expected rows name only the cells that matter, as with _ G at 0.4 seconds.
TEST_F(BlastTest, ASweepTravelsOutwardsAndNothingFallsUntilItIsOver) {
    Start({"Y - - - - - - - -",
           "R- G B G B G B G B"});
    Fire();
    RunFor(0.4f);
    EXPECT_TRUE(Shows({"Y", "_ G"}));
    RunFor(0.45f);
    EXPECT_TRUE(Shows({"Y", "_ _ _ _ _ _ _ _ B"}));
    RunFor(0.25f);
    EXPECT_TRUE(Shows({"Y", "_ _ _ _ _ _ _ _ _"}));
    RunFor(0.1f);
    EXPECT_TRUE(Shows({"_", "Y"}));
}

TEST_F(BlastTest, ThePicturesOfABlastAreNamedForItsCellAndGoBackToThePool) {
    RunFor(1.5f); // the pools fill
    // Finds the pictures in use by their active flag, as the pool keeps the idle ones as children
    // too.
    const auto pictures = [] {
        std::vector<const Object*> shown;
        for (const Object* picture : GameCore::Instance().mPoolPangBlockList->Children())
            if (picture->IsActive())
                shown.push_back(picture);
        return shown;
    };

    Start({"G", "B", "R|", "Y"}, {.fall = kNoFall});
    // Read before firing, because the block is gone by the time the pictures fly.
    const float from = BlockAt(0, 2).WorldPosition().y;
    Fire();
    RunFor(0.3f);
    ASSERT_EQ(pictures().size(), 1u) << "one stands in for the special until the fuse has burnt";
    EXPECT_EQ(Played("Use_LineBomb"), 0);
    RunFor(0.2f);
    const std::vector<const Object*> flying = pictures();
    ASSERT_EQ(flying.size(), 2u);
    EXPECT_EQ(Played("Use_LineBomb"), 1);
    EXPECT_EQ(flying[0]->Name(), "PangBlock_0x2");
    EXPECT_EQ(flying[1]->Name(), "PangBlock_0x2");
    // The product is negative only if the two lie on opposite sides of the start.
    EXPECT_LT((flying[0]->WorldPosition().y - from) * (flying[1]->WorldPosition().y - from), 0) << "one up, one down";
    RunFor(0.9f);
    EXPECT_TRUE(pictures().empty());

    Start({"G B* Y"}, {.fall = kNoFall});
    Fire();
    // The picture of the bomb lasts so briefly that a fixed wait could miss it, so the loop stops
    // at the step on which it appears, or after 60.
    for (int step = 0; step < 60 && pictures().empty(); ++step)
        RunSteps(1);
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_EQ(pictures().front()->Name(), "PangBomb_1x0");
    EXPECT_EQ(board.iSpecialPang, 1);
    RunSteps(1);
    EXPECT_TRUE(pictures().empty());
    EXPECT_EQ(board.iSpecialPang, 0) << "the bomb lets go of the board with its picture";
}

// No time is run before the start, so there is no picture to take, and the hits must not depend on
// one. The line also sets off the bomb in its way, and the turn still has to end.
TEST_F(BlastTest, ABlastWithoutAPictureStillHitsAndLetsGo) {
    Start({"R- G B* Y"});
    ASSERT_EQ(board.GetPangBlockDataRingBuffer(), nullptr) << "the pools have only begun to fill";
    Fire();
    Settle();
    EXPECT_TRUE(Shows({"_ _ _ _"}));
}

} // namespace
} // namespace orlivane

/*
 * Checks matching by drawing a board, letting it resolve through `Cascade` or one dragged move,
 * and comparing the drawing that is left. Where a board is started with `kNoFall`, gaps stay where
 * blocks vanished, so the drawing shows exactly which cells were hit. The tests go from runs that
 * match by themselves, through their effect on neighbours, to specials born under a drag.
 */
#include "BoardTest.h"

namespace orlivane {
namespace {

using enum Direction;
using MatchTest = BoardTest;

TEST_F(MatchTest, RunsThatFormByThemselves) {
    // With no dragged block, a special appears at the left or top end of a straight run, or else
    // at the corner or crossing. A straight run gives at most five blocks to a merge, so six reds
    // leave one. A plain three takes one level off a prison, but a merge removes `j2` whole.
    const BoardCase cases[] = {
        {"three in a row", {"G R R R B"}, {"G _ _ _ B"}},
        {"four in a row make a vertical line at the left end", {"R R R R"}, {"R| _ _ _"}},
        {"four in a column make a horizontal line at the top", {"R", "R", "R", "R"}, {"R-", "_", "_", "_"}},
        {"five make a colour bomb", {"R R R R R"}, {"@ _ _ _ _"}},
        {"a sixth is left over", {"R R R R R R"}, {"@ _ _ _ _ R"}},
        {"a corner makes a bomb",
         {"R R R",
          "G B R",
          "B G R"},
         {"_ _ R*",
          "G B _",
          "B G _"}},
        {"a crossed five makes its colour bomb at the crossing",
         {"R R R R R",
          "G B R G B",
          "B G R B G"},
         {"_ _ @ _ _",
          "G B _ G B",
          "B G _ B G"}},
        {"two runs end to end", {"R R R G G G"}, {"_ _ _ _ _ _"}},
        {"ice hides a block", {"R R+i1 R"}, {"R R+i1 R"}},
        {"a prison takes the hit", {"R R+j2 R"}, {"_ R+j1 _"}},
        {"a merge breaks any prison", {"R+j2 R+j2 R R"}, {"R| _ _ _"}},
        {"only colours match", {"co co co @ @ @ p1 p1 p1"}, {"co co co @ @ @ p1 p1 p1"}},
        {"every block of a merge hits its back tile", {"R+s2 R+s2 R+s1 R"}, {"R|+s1 _+s1 _ _"}},
    };
    for (const BoardCase& c : cases) {
        Start(c.before, {.fall = kNoFall});
        Cascade();
        EXPECT_TRUE(Shows(c.after)) << c.what;
    }
}

TEST_F(MatchTest, AMatchHitsWhatIsBesideIt) {
    // `p4` touches two matched blocks, one above and one to its left, and so falls to `p2`. Of the
    // two `e<` cells only the left one opens, since its match lies on its right. A removed pot
    // leaves its own slate whole, whereas a matched block hits the tile under it.
    const BoardCase cases[] = {
        {"pots lose a level", {"p3 R R R p1"}, {"p2 _ _ _ _"}},
        {"a coloured pot minds the colour", {"pR R R R pG"}, {"_ _ _ _ pG"}},
        {"so does a coloured slate", {"fG R R R fR2"}, {"fG _ _ _ fR"}},
        {"marbles light, and then break", {"m0 R R R m1"}, {"m1 _ _ _ _"}},
        {"letters open, and then go", {"l2 R R R l1"}, {"l1 _ _ _ _"}},
        {"treasures and prisons feel nothing", {"co R R R G+j1"}, {"co _ _ _ G+j1"}},
        {"a cover shields its pot", {"p1+i1 R R R p1+j1"}, {"p1 _ _ _ p1+j1"}},
        {"a hidden cell opens only from its own side", {"e< R R R e<"}, {"_ _ _ _ e<"}},
        {"a pot does not hit the tile under it", {"p1+s1 R R R pR+s1"}, {"_+s1 _ _ _ _"}},
        {"once for each block",
         {"R R R",
          "R p4 G",
          "R B Y"},
         {"R* _ _",
          "_ p2 G",
          "_ B Y"}},
    };
    for (const BoardCase& c : cases) {
        Start(c.before, {.fall = kNoFall});
        Cascade();
        EXPECT_TRUE(Shows(c.after)) << c.what;
    }
}

TEST_F(MatchTest, AHitScoresAndAsksForARefillOnlyForWhatItRemoves) {
    // The last number counts the blocks right after the hit, before any time has run. The dying
    // block is still in use then, so 2 means that a refill has been taken as well, and 1 that the
    // block stayed.
    const std::tuple<const char*, const char*, int, int> cases[] = {
        {"a block", "R", 10, 2},
        {"a block whose cover takes the hit", "R+i2", 20, 1},
        {"a line, which is its own show", "R|", 0, 2},
        {"a pot that loses a level", "p3", 10, 1},
    };
    for (const auto& [what, code, points, blocks] : cases) {
        Start({code}, {.refills = true});
        board.Death(BlockAt(0, 0), kBlastHit);
        EXPECT_EQ(board.miTargetScore, points) << what;
        EXPECT_EQ(board.CountBlocksInUse(), blocks) << what;
    }
}

TEST_F(MatchTest, ARunSpreadsJewelTilesOnlyWhereTheyAreAGoal) {
    Start({"R+jt R R+s1 G"}, {.goals = {{MissionType::JewelTile}}});
    Cascade();
    // The jewel tile spreads to 1,0 but not to 2,0, where the match only breaks the slate.
    EXPECT_TRUE(Shows({"_+jt _+jt _ G"}));

    Start({"R+jt R R G"});
    Cascade();
    EXPECT_TRUE(Shows({"_+jt _ _ G"}));
}

TEST_F(MatchTest, ASpecialIsBornWhereTheBlockWasDragged) {
    Start({"R R G R",
           "B Y R B"},
          {.fall = kNoFall});
    Play(2, 1, Up);
    EXPECT_TRUE(Shows({"_ _ R| _",
                       "B Y G B"}));
    // Four blocks at 10 points each; the birth of the line adds nothing.
    EXPECT_EQ(board.miTargetScore, 40);
}

TEST_F(MatchTest, ASpotThatNoBlockFliesIntoIsBornAllTheSame) {
    // The column takes the row's blocks for its bomb.
    Start({"R R G R",
           "R Y R B",
           "R B Y G"},
          {.fall = kNoFall});
    Play(2, 1, Up);
    // Row 0 and column 0 share the red at 0,0, so these six blocks yield both a bomb there and a
    // line where the drag ended.
    EXPECT_TRUE(Shows({"R* _ R| _",
                       "_ Y G B",
                       "_ B Y G"}));
}

TEST_F(MatchTest, ASpecialOnTheSpotGoesOffAndIsReborn) {
    // The dragged special is itself one of the four reds. The bomb clears the cells around 2,0,
    // which takes three from the row below and leaves the B at 0,1; the line sweeps row 0 alone.
    const BoardCase cases[] = {
        {"a bomb",
         {"R R G R",
          "B Y R* B"},
         {"_ _ R| _",
          "B _ _ _"}},
        {"a line, whose sweep the newborn lives through",
         {"R R G R",
          "B Y R- B"},
         {"_ _ R| _",
          "B Y G B"}},
    };
    for (const BoardCase& c : cases) {
        Start(c.before, {.fall = kNoFall});
        Play(2, 1, Up);
        EXPECT_TRUE(Shows(c.after)) << c.what;
        EXPECT_EQ(BlockAt(2, 0).Owner().LocalScale(), Vec2{1}) << c.what << ": a bomb's swelling must not stay";
    }
}

} // namespace
} // namespace orlivane

/*
 * Draws small boards as text, asks the board for its best hint and compares that move with the
 * expected one. The tables of hint patterns are checked apart from the board, by handing each
 * finished pattern to `MatchFinder`. The remaining tests let game time run and read what the
 * screen was asked to show: a wiggle or a twinkle while a move exists, a shuffle or a dead end
 * when none does.
 */
#include "BoardTest.h"

#include "board/turn/HintPatterns.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

using testing::ElementsAre;

class HintTest : public BoardTest {
protected:
    /// As "3,0>2,0"; empty if there is none.
    std::string Hinted() {
        const Hints::Hint hint = board.FindHint();
        if (!hint)
            return {};
        const CellData& from = *hint.mover->Cell();
        return fmt::format("{},{}>{},{}", from.miX, from.miY, hint.destination->miX, hint.destination->miY);
    }

    bool Wiggles(int x, int y) { return BlockAt(x, y).Owner().Child("BaseImg").LocalPosition() != Vec2{0}; }
};

TEST_F(HintTest, FindsTheBestKindOfMove) {
    // The expected text is mover>destination, with x to the right and y downwards. In the second
    // board the red at 2,2 completes five by going up, and must win over the green at 3,0, which
    // would complete only three by going left.
    const std::tuple<const char*, Rows, const char*> cases[] = {
        {"three", {"R R G R"}, "3,0>2,0"},
        {"five before three",
         {"G G B G Y",
          "R R Y R R",
          "B O R O P"},
         "2,2>2,1"},
        {"a prisoner can be joined", {"R+j1 R G R"}, "3,0>2,0"},
        {"but not moved", {"R R G R+j1"}, ""},
        {"nor displaced", {"R R G+j1 R"}, ""},
        {"ice is no help", {"R+i1 R G R"}, ""},
        {"nor is an empty cell", {"R R _ R"}, ""},
        {"a colour bomb and a colour", {"p1 @ G"}, "1,0>2,0"},
        {"but not a compass, which it cannot take", {"@ co"}, ""},
        {"two specials side by side", {"G R| B* Y"}, "2,0>1,0"},
        {"one above the other", {"R| G", "B* Y"}, "0,0>0,1"},
        {"unless each sees a plain block first", {"G R|", "Y B*"}, ""},
    };
    for (const auto& [what, rows, expected] : cases) {
        Start(rows);
        EXPECT_EQ(Hinted(), expected) << what;
    }
}

TEST(HintPatterns, EachMakesTheMatchOfItsTier) {
    // What the patterns of each tier must create, best tier first; None stands for a plain three.
    const SBlockType made[] = {SBlockType::ColorBomb, SBlockType::Bomb, SBlockType::VLine, SBlockType::None};
    for (int tier = 0; tier < 4; ++tier) {
        for (const HintPattern& pattern : HintTiers()[tier].patterns) {
            // Steps may be negative, so the pattern is laid around cell 4,4: a step of -1,0 lands
            // on 3,4.
            const auto at = [](GridStep step) { return GetIdx(4 + step.dx, 4 + step.dy); };
            MatchFinder::Kinds kinds;
            kinds.fill(BlockType::None);
            kinds[at(pattern.destination)] = BlockType::RedBlock;
            for (GridStep other : pattern.others)
                kinds[at(other)] = BlockType::RedBlock;

            const MatchFinder found(kinds, at(pattern.destination));
            const SBlockType special = found.SpecialAt(at(pattern.destination));
            EXPECT_TRUE(found.IsMatched(at(pattern.destination)));
            // Four in a row and four in a column make different lines, so both directions are read
            // as VLine.
            EXPECT_EQ(IsLine(special) ? SBlockType::VLine : special, made[tier]);
        }
    }
}

TEST_F(HintTest, WigglesAfterAMomentUntilADragBegins) {
    Start({"R R G R"});
    RunFor(0.25f);
    EXPECT_FALSE(Wiggles(3, 0));
    RunFor(0.5f);
    EXPECT_TRUE(Wiggles(0, 0) && Wiggles(3, 0));
    EXPECT_FALSE(Wiggles(2, 0));
    board.HintClear(true);
    RunFor(1);
    EXPECT_FALSE(Wiggles(3, 0));
}

TEST_F(HintTest, ABoardWithoutAMoveIsShuffledForFree) {
    Start({"R G B p2",
           "B R G Y+i1",
           "O P R A1",
           "G B O Y"},
          {.refills = true});
    ASSERT_EQ(Hinted(), "");
    RunFor(1.7f);
    EXPECT_THAT(screen.shown, ElementsAre("shuffle"));
    EXPECT_TRUE(Shows({"? ? ? p2",
                       "? ? ? Y+i1",
                       "? ? ? A1"}));
    EXPECT_FALSE(Shows({"R G B", "B R G", "O P R"}));
    for (const BlockData* block : board.Blocks())
        EXPECT_EQ(block->Owner().LocalPosition(), block->Cell()->LocalPosition());
    RunFor(20);
    EXPECT_TRUE(board.AwaitsMove());
    EXPECT_EQ(board.miMoveCount, 20);
}

TEST_F(HintTest, DeadEnds) {
    // The number is how many shuffles are shown before the board gives up. The first board has
    // three reds, but one is in prison, which leaves two. The second has three free reds, but its
    // gap leaves only four cells on each side. The third passes both of these counts, so ten
    // shuffles are spent on it.
    const std::tuple<const char*, Rows, int> cases[] = {
        {"no three of a colour are free", {"R G B R G B Y R+j1"}, 0},
        {"no five cells are linked", {"R G R B - G R B G"}, 0},
        {"no three cells are in line, so no shuffle can help",
         {"R R - -",
          "- R G -",
          "- - G B"},
         10},
    };
    for (const auto& [what, rows, shuffles] : cases) {
        Start(rows, {.fall = kNoFall});
        RunFor(30);
        std::vector<std::string> expected(shuffles, "shuffle");
        expected.emplace_back("dead end");
        EXPECT_EQ(screen.shown, expected) << what;
        EXPECT_EQ(board.mGameState, GameState::ResultFail) << what;
    }
}

TEST_F(HintTest, TheRoomToPlayIsThatOfTheMapInPlay) {
    const Rows roomy{"R G R B Y O R G"};
    const Rows cramped{"R G R B - G R B G"};
    const std::tuple<Rows, Rows, const char*> cases[] = {{roomy, cramped, "dead end"}, {cramped, roomy, "shuffle"}};
    for (const auto& [first, second, verdict] : cases) {
        // With no goals the first map is over at once, and the verdict must follow the second. If
        // the room were still that of the first map, the two verdicts would change places.
        Start(first, {.goals = {}, .fall = kNoFall, .laterMaps = {second}});
        RunFor(1.6f);
        EXPECT_THAT(screen.shown, ElementsAre("map move", verdict));
    }
}

TEST_F(HintTest, AShuffleWaitsForTheFewMovesBannerToLeave) {
    Start({"R G R B Y O R G"}, {.moves = 5, .fall = kNoFall});
    RunFor(1.4f);
    EXPECT_THAT(screen.shown, ElementsAre("few moves"));
    RunFor(0.8f);
    EXPECT_THAT(screen.shown, ElementsAre("few moves", "shuffle"));
    EXPECT_EQ(board.miMoveCount, 5);
}

TEST_F(HintTest, TwinklesAfterFifteenIdleSeconds) {
    Start({"R R G R"});
    RunFor(10);
    screen.playerIsBusy = true;
    // A single busy step restarts the count. Without that, the twinkle would come five seconds
    // into the next fourteen.
    RunSteps(1);
    screen.playerIsBusy = false;
    RunFor(14);
    EXPECT_EQ(Played("Click_StartBtn"), 0);
    // This makes 24 seconds since the restart: past fifteen but short of thirty, hence exactly one
    // twinkle.
    RunFor(10);
    EXPECT_EQ(Played("Click_StartBtn"), 1);
}

} // namespace
} // namespace orlivane

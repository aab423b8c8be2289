/*
 * Plays the big combinations and the booster items on a simulated board and checks which cells
 * they empty, how long they hold the board and what they cost. A test lays out a board in short
 * codes, starts a combination with Combine or a skill call, and steps time on by RunFor or
 * RunBlasts. It then looks at the cells before anything falls, or after Settle when the end state
 * matters. The board, the effect pools and the item stock are shared with the code under test, so
 * item counts are set before use.
 */
#include "BoardTest.h"
#include "core/effects/EffectManager.h"

#include <map>

namespace orlivane {
namespace {

using enum Direction;
using testing::ElementsAreArray;

/// Within what the steps can tell apart.
constexpr float kTolerance = 2.5f * kStepSeconds;

class BigBlasts : public BoardTest {
protected:
    using Codes = std::map<std::pair<int, int>, std::string>;

    /// A whole board with no run, and no blue or purple but for the cells given.
    void StartFull(const Codes& cells, const StageSetup& setup = {}) {
        // The filler cannot form a run: a neighbour to the right is one letter further on in ROYG
        // and a neighbour below is two, so they always differ. Row 0 begins R O Y G and row 1
        // begins Y G R O.
        Rows rows(Constant::CELL_Y);
        for (int y = 0; y < Constant::CELL_Y; ++y)
            for (int x = 0; x < Constant::CELL_X; ++x)
                rows[y] += (cells.contains({x, y}) ? cells.at({x, y}) : std::string{"ROYG"[(x + 2 * y) % 4]}) + " ";
        Start(rows, setup);
    }

    /// Swaps the block with its right neighbour, and runs until the combination has begun.
    void Combine(int x, int y) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Swipe(x, y, Right));
        while (board.mGameState == GameState::DragWait)
            RunSteps(1);
    }

    /// Runs until the blasts let go of the board, before anything falls. Gives the seconds that took.
    float RunBlasts() {
        // The limit of 2000 steps ends the loop if a blast never lets go, and the time returned
        // then fails the comparison.
        int steps = 0;
        for (; board.IsBlastRunning() && steps < 2000; ++steps)
            RunSteps(1);
        return static_cast<float>(steps) * kStepSeconds;
    }

    /// The board, with an x for each cell that has lost its block.
    Rows Craters() {
        // The rows are built by appending, so this relies on Cells giving the cells of a row from
        // left to right. A cell that lost its block but kept a tile, such as _+jt, counts as a
        // crater too.
        Rows rows(Constant::CELL_Y);
        for (const CellData* cell : board.Cells())
            rows[cell->miY] += Describe(cell->miX, cell->miY).front() == '_' ? 'x' : '.';
        return rows;
    }

    // Looks for the code anywhere in the description, so B also counts B|, B* and B+i1, and +
    // counts cells with any tile.
    int Count(const std::string& code) {
        return static_cast<int>(std::ranges::count_if(board.Cells(), [&](const CellData* cell) {
            return Describe(cell->miX, cell->miY).find(code) != std::string::npos;
        }));
    }

    static int Shown(const EffectManager::Pool& pool) {
        return static_cast<int>(std::ranges::count_if(pool, &Object::IsActive));
    }
};

// The blast is centred where the dragged block lands, one cell to the right of x. The first case
// drags from column 2, so its cross runs through column 3. Two bombs reach three cells from the
// centre, and a line with a bomb takes three rows and three columns.
TEST_F(BigBlasts, LinesAndBombsCombineAroundTheDraggedBlock) {
    const struct {
        std::string dragged, partner;
        int x, y;
        float seconds;
        Rows craters;
    } cases[]{
        // clang-format off
        {"B|", "P|", 2, 1, 1.15f, {"...x.....",
                                   "xxxxxxxxx",
                                   "...x.....",
                                   "...x.....",
                                   "...x.....",
                                   "...x.....",
                                   "...x.....",
                                   "...x.....",
                                   "...x....."}},
        {"B*", "P-", 3, 4, 1.7f,  {"...xxx...",
                                   "...xxx...",
                                   "...xxx...",
                                   "xxxxxxxxx",
                                   "xxxxxxxxx",
                                   "xxxxxxxxx",
                                   "...xxx...",
                                   "...xxx...",
                                   "...xxx..."}},
        {"B*", "P*", 5, 3, 0.92f, {"......x..",
                                   ".....xxx.",
                                   "....xxxxx",
                                   "...xxxxxx",
                                   "....xxxxx",
                                   ".....xxx.",
                                   "......x..",
                                   ".........",
                                   "........."}},
        // clang-format on
    };
    for (const auto& [dragged, partner, x, y, seconds, craters] : cases) {
        SCOPED_TRACE(dragged + partner);
        StartFull({{{x, y}, dragged}, {{x + 1, y}, partner}});
        Combine(x, y);
        EXPECT_NEAR(RunBlasts(), seconds, kTolerance);
        EXPECT_THAT(Craters(), ElementsAreArray(craters));
        Settle();
        // The stage starts with 20 moves, and a combination costs one like any swap.
        EXPECT_EQ(board.miMoveCount, 19);
    }
}

// The only block left to hit is the G eight rows down, with holes between, so the sweep is still
// on its way when the board is let go. The G must survive that moment and yet be gone once the
// turn has settled.
TEST_F(BigBlasts, ASweepThatOutlastsItsCombinationLetsGoOfTheBoardButNotOfTheTurn) {
    Start({"B| P*", "- -", "- -", "- -", "- -", "- -", "- -", "- -", "G -"}, {.fall = kNoFall});
    Combine(0, 0);
    EXPECT_NEAR(RunBlasts(), 1.7f, kTolerance);
    EXPECT_EQ(Describe(0, 8), "G");
    Settle();
    EXPECT_EQ(board.CountBlocksInUse(), 0);
}

TEST_F(BigBlasts, SwappedSpecialsCountAsWhatTheyWere) {
    StartFull({{{3, 4}, "B*"}, {{4, 4}, "P-"}},
              {.goals = {{MissionType::Block, 9, BlockType::AllBomb}, {MissionType::Block, 9, BlockType::AllHLine}}});
    Combine(3, 4);
    RunBlasts();
    EXPECT_EQ(board.GetMissionBlockCount(0), 1);
    EXPECT_EQ(board.GetMissionBlockCount(1), 1);
}

// The reds are the partner, the iced one and the one beside p2, which makes three beams, and they
// start one after another. The ice and p2 each lose one layer, and the second colour bomb is left
// alone.
TEST_F(BigBlasts, AColourBombTakesItsPartnersColourWhicheverIsDragged) {
    for (const std::string pair : {"@ R", "R @"}) {
        Start({pair + " G R+i2 B @ Y R p2"});
        Combine(0, 0);
        EXPECT_EQ(Shown(EffectManager::Instance().ColorBombBeamList()), 1);
        RunFor(0.2f);
        EXPECT_EQ(Shown(EffectManager::Instance().ColorBombBeamList()), 3);
        // The 0.2 seconds already run count towards the whole.
        EXPECT_NEAR(0.2f + RunBlasts(), 1.7271f, kTolerance);
        EXPECT_TRUE(Shows({"_ _ G R+i1 B @ Y _ p1"}));
        EXPECT_EQ(Shown(EffectManager::Instance().ColorBombBeamList()), 0);
    }
}

// Reds turn into copies of the partner and then fire in turn. The bomb in cell 0 reaches two
// cells, so it clears the G in cell 2 and not the waiting bomb in cell 3.
TEST_F(BigBlasts, ConvertedTargetsGoOffOneByOneAndSpareThoseStillWaiting) {
    Start({"@ R* G R G R+j2 G B Y"});
    Combine(0, 0);
    RunFor(1.7f);
    EXPECT_TRUE(Shows({"R* @ G R* G R*+j2 G B Y"}));
    RunFor(0.3f);
    EXPECT_TRUE(Shows({"_ @ _ R* G R*+j2 G B Y"}));
    RunBlasts();
    EXPECT_TRUE(Shows({"_ _ _ _ _ R* G B Y"})) << "the prison saves its block, as a bomb";

    // The blues share a row or a column with the one at 4, 4, so a line fired from there crosses
    // one that still waits, whichever way it points.
    StartFull({{{0, 0}, "@"}, {{1, 0}, "B|"}, {{4, 4}, "B"}, {{6, 4}, "B"}, {{4, 7}, "B"}, {{8, 8}, "B"}});
    Combine(0, 0);
    RunFor(1);
    // Four blues and the partner make five lines. The sum accepts either direction for each.
    EXPECT_EQ(Count("B|") + Count("B-"), 5);
    RunFor(0.75f);
    // The pause before the next line shrinks by 0.92 each time, as from 0.3 to 0.276. The step
    // taken before each count is subtracted from the pause, so the checks do not drift.
    for (int left = 4; const float wait : {0.3f, 0.276f, 0.254f, 0.234f}) {
        RunSteps(1);
        EXPECT_EQ(Count("B"), left--);
        RunFor(wait - kStepSeconds);
    }
}

TEST_F(BigBlasts, TheColourBombsHumStartsAnewWhenOneOfTwoIsLeftAndStopsWithTheLast) {
    // The clips of Use_ColorBomb and of its loop
    const std::string_view start = "lightningloop";
    // Counts loops that were started and not stopped, so a second hum left running would show as
    // 2.
    const auto humming = [this] {
        return std::ranges::count_if(audio.Plays(), [](const RecordingAudio::Play& play) {
            return play.clip.ends_with("lightningloop02") && !play.stopped;
        });
    };
    // Skill_Pang draws on this stock, and the test uses it twice.
    GameCore::Instance().SetItemNum(0, 3);
    Start({"@ R G @ R G B Y R"});
    board.Skill_Pang(GetIdx(0, 0), 0);
    RunFor(0.5f);
    board.Skill_Pang(GetIdx(3, 0), 0);
    RunSteps(1);
    EXPECT_EQ(board.iColorBombPang(), 2);
    EXPECT_EQ(Played(start), 1);
    // By now the first bomb is done and the second, begun half a second later, is not.
    RunFor(1.3f);
    EXPECT_EQ(board.iColorBombPang(), 1);
    EXPECT_EQ(Played(start), 2);
    EXPECT_EQ(humming(), 1);
    RunBlasts();
    EXPECT_EQ(humming(), 0);
}

// The dragged bomb lands in the bottom right corner, so the rings can spread only up and to the
// left. Row 4 holds one of each special case, to show what the clearing takes and what it leaves.
TEST_F(BigBlasts, TwoColourBombsClearTheBoardRingByRing) {
    StartFull({{{7, 8}, "@"}, {{8, 8}, "@"}, {{0, 4}, "@"}, {{1, 4}, "A1"}, {{2, 4}, "k0"}, {{3, 4}, "wb"}, {{4, 4}, "B+i2"}, {{5, 4}, "co"}, {{6, 4}, "p2"}});
    Combine(7, 8);
    RunFor(2.15f);
    EXPECT_EQ(Count("_"), 0);
    RunFor(0.2f);
    EXPECT_EQ(Count("_"), 3 * 3 - 1);
    EXPECT_NEAR(2.35f + RunBlasts(), 2.9f, kTolerance);
    // The four that remain are the colour bomb, A1, the block whose ice lost one layer, and p1.
    EXPECT_EQ(Count("_"), Constant::CELL_COUNT - 4);
    EXPECT_TRUE(Shows({"_", "_", "_", "_", "@ A1 _ _ B+i1 _ p1"}));
}

// The counts are the areas hit: 9 + 9 - 1 for two lines, 27 + 27 - 9 for a line and a bomb, and 1
// + 4 + 8 + 12 for two bombs. The tile stays with its cell while the blocks trade places. In the
// fifth case the blue therefore comes to lie on it and spreads it to the other blue, and in the
// last the colour bomb does and nothing spreads.
TEST_F(BigBlasts, ACombinationThatTouchesAJewelTileSpreadsThemOverAllItHits) {
    const struct {
        std::string dragged, partner;
        int tiles;
    } cases[]{
        {"B|", "B-+jt", 17},
        {"B|", "B*+jt", 45},
        {"B*", "B*+jt", 25},
        {"@", "@+jt", 81},
        {"@+jt", "B", 2},
        {"@", "B+jt", 1},
    };
    for (const auto& [dragged, partner, tiles] : cases) {
        StartFull({{{3, 4}, dragged}, {{4, 4}, partner}, {{0, 0}, "B"}}, {.goals = {{MissionType::JewelTile}}});
        Combine(3, 4);
        RunBlasts();
        EXPECT_EQ(Count("jt"), tiles) << dragged << partner;
    }
}

// Removing a plain block also hits the f1 beside it, but breaking a prison, k0 or a colour bomb
// leaves f1 as it was. The empty cell shows that a stroke at nothing still uses up one item.
TEST_F(BigBlasts, ThePickAxeHitsOneThingAndUsesStockInPlaceOfAMove) {
    const std::pair<std::string, std::string> cases[]{
        {"f1 R G", "_ _ G"},
        {"f1 R+j1 G", "f1 R G"},
        {"f1 k0 G", "f1 _ G"},
        {"f1 _ G", "f1 _ G"},
        {"f1 R- G", "_ _ _"},
        {"f1 @ - G", "f1 _ - _"},
    };
    for (const auto& [before, after] : cases) {
        GameCore::Instance().SetItemNum(0, 3);
        Start({before});
        board.Skill_Pang(GetIdx(1, 0), 0);
        Settle();
        EXPECT_TRUE(Shows({after})) << before;
        EXPECT_EQ(GameCore::Instance().GetItemNum(0), 2);
        EXPECT_EQ(board.miMoveCount, 20);
    }
}

// The block at the crossing is hit once by each sweep, from f3 to f1, and is never emptied. That
// is why each sweep adds 8 craters and not 9.
TEST_F(BigBlasts, TheCarpetSweepsTheRowAndThenTheColumn) {
    StartFull({{{2, 6}, "f3"}, {{2, 8}, "wb"}});
    board.Skill_LineBomb(Cell(2, 6), 1);
    RunFor(0.2f);
    EXPECT_EQ(Craters()[6], "x........");
    RunFor(1.1f);
    EXPECT_EQ(Count("_"), 8);
    EXPECT_NEAR(1.3f + RunBlasts(), 2.4f, kTolerance);
    EXPECT_EQ(Count("_"), 16);
    EXPECT_EQ(Describe(2, 6), "f1");
}

// A plain red takes all reds, while a bomb first turns them into bombs, so the cells within two of
// 0 and 7 go as well. A prison on the chosen block takes one hit, and the rest of the row still
// clears.
TEST_F(BigBlasts, TheRainbowMakesAColourBombOfAnyBlock) {
    const std::pair<std::string, std::string> cases[]{
        {"R G B Y O P G R B", "_ G B Y O P G _ B"},
        {"R* G B Y O P G R B", "_ _ _ Y O _ _ _ _"},
        {"@ G B Y O P G R B", "_ _ _ _ _ _ _ _ _"},
        {"@+j2 G B", "@+j1 _ _"},
    };
    for (const auto& [before, after] : cases) {
        Start({before});
        board.Skill_RainbowBomb(BlockAt(0, 0), 2);
        Settle();
        EXPECT_TRUE(Shows({after})) << before;
        EXPECT_EQ(board.miMoveCount, 20);
    }
}

// Cuts a crowd of running effects short at three moments and starts a new stage over them. A late
// hit would leave a gap, a tile or some score in the five seconds that follow.
TEST_F(BigBlasts, NothingOfAStageReachesTheNext) {
    for (const float seconds : {0.2f, 1.f, 2.15f}) {
        StartFull({{{0, 0}, "@"}, {{1, 0}, "B*"}, {{4, 4}, "@"}, {{8, 8}, "bs"}, {{8, 0}, "B+s1"}},
                  {.goals = {{MissionType::BubbleShooter, 9}}});
        Combine(0, 0);
        board.Skill_RainbowBomb(BlockAt(4, 4), 2);
        board.Skill_LineBomb(Cell(8, 8), 1);
        RunFor(seconds);
        board.FrontDeath(Cell(8, 8));

        StartFull({}, {.goals = {{MissionType::BubbleShooter, 9}}});
        board.mGameState = GameState::MapLookAround;
        EffectManager& effects = EffectManager::Instance();
        // Checked before any step runs, so starting the stage must itself have put the pictures
        // away.
        EXPECT_EQ(Shown(effects.BubbleShooterProjectileList()) + Shown(effects.ColorBombBeamList()), 0);
        RunFor(5);
        EXPECT_EQ(Count("_") + Count("+"), 0);
        EXPECT_EQ(board.miTargetScore, 0);
        EXPECT_FALSE(board.IsBlastRunning());
    }
}

} // namespace
} // namespace orlivane

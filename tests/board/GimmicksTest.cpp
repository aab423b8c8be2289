/*
 * Checks what tiles do by themselves at the end of a move: caves, marbles and lamps change,
 * conveyors carry, and covers spread. Such things need a real move, so Lay puts a supply of ready
 * matches in the last two columns, and Move plays them one after another. The board under test
 * fills the first seven columns.
 */
#include "BoardTest.h"

#include <sstream>

namespace orlivane {
namespace {

/// Lays a board beside two columns in which moves can be made without touching it.
class GimmicksTest : public BoardTest {
protected:
    // The rows are taken by value because they are padded here: to nine rows, and with "-" up to
    // seven codes. A row with more than seven would push the two move columns out of place.
    void Lay(Rows rows, const StageSetup& setup = {}) {
        constexpr int kWidth = 7;
        // Swapping the first row of a group of three puts G R, R G, R Y into R G, R G, R Y, so
        // column 7 holds three reds. Unswapped, neither column has a run.
        constexpr const char* kMoves[] = {" o+G o+R", " o+R o+G", " o+R o+Y"};
        rows.resize(Constant::CELL_Y);
        for (int y = 0; std::string & row : rows) {
            std::istringstream codes(row);
            for (auto x = std::distance(std::istream_iterator<std::string>(codes), {}); x < kWidth; ++x)
                row += " -";
            row += kMoves[y++ % 3];
        }
        Start(rows, setup);
        mMoves = 0;
    }

    // Each move uses up three rows, at 0, 3 and 6, so a board has three of them.
    void Move() { Play(8, 3 * mMoves++, Direction::Left); }
    void UseBooster() {
        board.Skill_Pang(GetIdx(8, 8), 0);
        Settle();
    }

private:
    int mMoves = 0;
};

TEST_F(GimmicksTest, CavesMarblesAndLampsChangeWithEachMoveButNotWithABooster) {
    Lay({"k0 k1 m1 m0 cl &", "-  -  -  -  &  &"});
    // Two hits by a booster set the lamp to 2, a count that the booster turn below must not lower.
    for (int lamp = 0; lamp < 2; ++lamp)
        board.FrontDeath(Cell(4, 0), {.skillCheck = SkillType::Pang});
    UseBooster();
    EXPECT_TRUE(Shows({"k0 k1 m1 m0"}));
    EXPECT_EQ(Cell(4, 0).miBigCellHitCnt, 2);

    // In the first move the marble and the lamp are both hit: the marble opens and the lamp goes
    // from 2 to 3. In the second neither is, so the marble closes and the lamp falls back to 2.
    board.Death(BlockAt(3, 0), kMatchHit);
    board.FrontDeath(Cell(4, 0));
    Move();
    EXPECT_TRUE(Shows({"k1 k0 m0 m1"}));
    EXPECT_EQ(Cell(4, 0).miBigCellHitCnt, 3);

    Move();
    EXPECT_TRUE(Shows({"k0 k1 m0 m0"}));
    EXPECT_EQ(Cell(4, 0).miBigCellHitCnt, 2);
}

TEST_F(GimmicksTest, AConveyorCarriesBlocksAndFrontTilesOneCellAMove) {
    // The six belts form a ring. The cave is carried up to (0, 0) and also changes from k0 to k1
    // in the same move.
    Lay({"c>+R   c>+f2 cv+G+j2",
         "c^+k0  c<+B* c<+Y+i1"});
    UseBooster();
    EXPECT_TRUE(Shows({"R f2 G+j2", "k0 B* Y+i1"}));
    Move();
    EXPECT_TRUE(Shows({"k1 R    f2",
                       "B* Y+i1 G+j2"}));
    // The carried blocks must end exactly on their cells, with nothing of the ride left over.
    for (const BlockData* block : board.Blocks())
        EXPECT_EQ(block->Owner().LocalPosition(), block->Cell()->LocalPosition());
    EXPECT_EQ(Cell(1, 0).View().FrontPicture(TileType::FSlateLv2).LocalPosition(), Vec2{0});
}

TEST_F(GimmicksTest, WhatAConveyorBringsTogetherMatchesInTheSameMove) {
    // The belt of four turns by one: the B below moves up beside the other two and makes the run,
    // while P, O and Y each move on.
    Lay({"B B c>+P cv+O",
         "O Y c^+B c<+Y"});
    Move();
    EXPECT_TRUE(Shows({"_ _ _ P",
                       "O Y Y O"}));
    EXPECT_EQ(board.miMoveCount, 19);
}

TEST_F(GimmicksTest, ACoverTakesOneNeighbourAMoveAndPrefersThePlainest) {
    // A plain block is taken before a special, and a special before a colour bomb. A pot, a
    // compass and an imprisoned block are left alone. In the last case each kind of cover spreads
    // once.
    const std::pair<std::string, std::string> cases[]{
        {"B| Y+vi P", "B| Y+vi P+vi"},
        {"B* Y+vi @", "B*+vi Y+vi @"},
        {"p1 Y+vi @", "p1 Y+vi @+vi"},
        {"B+j1 Y+vi co", "B+j1 Y+vi co"},
        {"B wb P-", "wb wb P-"},
        {"B+vi P - wb O", "B+vi P+vi - wb wb"},
    };
    for (const auto& [before, after] : cases) {
        Lay({before});
        Move();
        RunFor(0.2f);
        EXPECT_TRUE(Shows({after})) << before;
    }
}

TEST_F(GimmicksTest, SpreadingRaisesTheGoalAndHoldsInputForItsPulse) {
    Lay({"wb B O"}, {.goals = {{MissionType::Web}}});
    Move();
    EXPECT_EQ(screen.goals[0].count, 2);
    EXPECT_TRUE(board.mIsProgressMissionIndicate);
    RunFor(0.55f);
    EXPECT_FALSE(board.mIsProgressMissionIndicate);
}

TEST_F(GimmicksTest, NothingSpreadsAfterABoosterAnUndoneSwapOrTheLossOfACover) {
    Lay({"wb B - O+vi P - Y+vi"});
    UseBooster();
    // Both blocks are red, so the swap makes no match and is undone.
    Play(7, 7, Direction::Down);
    EXPECT_TRUE(Shows({"wb B - O+vi P - Y+vi"}));
    Move();
    // The reds of the move lie beside the last cover and break it. For that move neither the web
    // nor the other cover spreads.
    EXPECT_TRUE(Shows({"wb B - O+vi P - Y"}));
}

} // namespace
} // namespace orlivane

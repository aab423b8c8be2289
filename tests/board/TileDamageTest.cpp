/*
 * Hits single cells directly through `FrontDeath` and `BackDeath` and checks how their tiles wear
 * down, what they shield and what they pay. Most tests set up with `Lay`, which keeps the turn
 * machine still; those that need refills or a map move use `Start` instead. A cell is compared
 * through its text code, and payment through the icons that fly to the goals, which `Arrivals`
 * derives from the score. Since an icon lands later than the hit that sent it, goals have to be
 * read after time has run.
 */
#include "BoardTest.h"
#include "engine/ui/Sprite.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

using enum MissionType;

// The default hit is that of a plain match. The others all count as hits by a special, and the
// last three differ only in `skillCheck`, which some tiles look at.
constexpr TileHit kMatch{};
constexpr TileHit kBlast{.isSBlock = true};
constexpr TileHit kPickAxe{.isSBlock = true, .skillCheck = SkillType::Pang};
constexpr TileHit kRowSweep{.isSBlock = true, .skillCheck = SkillType::HLine};
constexpr TileHit kColumnSweep{.isSBlock = true, .skillCheck = SkillType::VLine};

/// The turn machine stands still, so that a test sees nothing but its own hits.
class TileDamageTest : public BoardTest {
protected:
    // The score goal is out of reach, so the stage cannot be completed in the middle of a test. It
    // is added last to keep the goal under test at `screen.goals[0]`.
    void Lay(const Rows& rows, std::vector<Goal> goals) {
        goals.push_back({Score, 1'000'000});
        Start(rows, {.goals = goals});
        board.mGameState = GameState::MapLookAround;
    }

    /// The sprites that show the tiles of a cell.
    std::string Picture(int x, int y) {
        // The prison and the cave are asked whether they are active, since a hidden object may
        // still carry the sprite it last showed.
        const Object& cell = Cell(x, y).Owner();
        const Object& prison = cell.Child("MissionObj/Prison");
        const Object& cave = cell.Child("MissionObj/Cave");
        return fmt::format("{} {} {} {}", cell.Get<Sprite>("BackTile").Name(), cell.Get<Sprite>("FrontTile").Name(),
                           prison.IsActive() ? prison.Get<Sprite>("FrontTile").Name() : "",
                           cave.IsActive() ? "cave" : "");
    }

    /// Waits for the icons in flight, and counts those that reach the first goal.
    int Arrivals() {
        // Each icon scores 20 on landing, so a gain of 40 means two. The result holds only if
        // nothing else scores during the wait, which has to be longer than the flight of about 1.4
        // seconds.
        const int before = board.miTargetScore;
        RunFor(1.5f);
        return (board.miTargetScore - before) / 20;
    }
};

TEST_F(TileDamageTest, ATileWearsDownAndCountsOnce) {
    const struct {
        MissionType goal;
        /// None for the death of the block on the cell, which hits the back tile.
        std::optional<TileHit> hit;
        // The first drawing is the start and each further one follows a hit, so `plays` has one
        // digit fewer than there are drawings. For `f4` the five digits 00110 say that the third
        // and fourth hits sound, while the fifth meets a bare cell and does nothing.
        Rows stages;
        /// How often each hit plays the tile's sound.
        std::string_view sound, plays;
    } cases[]{
        {fSlate, kMatch, {"f4", "f3", "f2", "f1", "_", "_"}, "Pang_FSlate", "00110"},
        {fSlate, kBlast, {"fG2", "fG", "_"}, "Pang_FSlate", "11"},
        {fSlate, kMatch, {"s1+fP2", "s1+fP", "_+s1"}, "Pang_FSlate", "11"},
        {Prison, kMatch, {"R+j2", "R+j1", "R"}, "Pang_Prison", "11"},
        {Ice, kBlast, {"R+i4", "R+i3", "R+i2", "R+i1", "R"}, "Pang_Ice", "0011"},
        {Compass, kMatch, {"co+i2", "co+i1", "_"}, "Pang_Ice", "11"},
        {Multi01, kBlast, {"R|+vi", "R|"}, "Pang_Ice", "0"},
        {Web, kMatch, {"wb", "_"}, "Pang_Ice", "0"},
        {Web, kRowSweep, {"wb", "_"}, "Pang_Ice", "0"},
        {Torch, kMatch, {"t0", "t1", "t1"}, "Pang_Torch", "10"},
        {Cave, kMatch, {"k1", "_"}, "Pang_Cave", "1"},
        {Cave, kPickAxe, {"k0", "_"}, "Pang_Cave", "1"},
        {IronBox, kBlast, {"x2", "x1", "_"}, "Pang_IronBox", "11"},
        {bSlate, std::nullopt, {"R+s3", "R+s2", "R+s1", "R", "R"}, "Pang_BSlate", "0110"},
        {None, std::nullopt, {"R+d2", "R+d1", "R"}, "Pang_PaintFSlate", "11"},
    };
    for (const auto& [goal, hit, stages, sound, plays] : cases) {
        SCOPED_TRACE(stages.front());
        Lay({stages.front()}, goal == None ? std::vector<Goal>{} : std::vector<Goal>{{goal}});
        for (std::size_t i = 1; i < stages.size(); ++i) {
            const std::string picture = Picture(0, 0);
            const long played = Played(sound);
            hit ? board.FrontDeath(Cell(0, 0), *hit) : board.BackDeath(Cell(0, 0));
            RunSteps(1); // which plays the sounds
            EXPECT_EQ(Describe(0, 0), stages[i]);
            EXPECT_EQ(Played(sound) - played, plays[i - 1] - '0') << "hit " << i;
            if (stages[i] != stages[i - 1]) {
                EXPECT_NE(Picture(0, 0), picture) << "a tile that has changed looks the same";
            }
        }
        if (goal == None)
            continue;
        // The tile is gone by now, but the goal is ticked only when the icon lands. Exactly one
        // icon may arrive, however many levels the tile had and even if it was hit again
        // afterwards.
        EXPECT_FALSE(screen.goals[0].ticked);
        EXPECT_EQ(Arrivals(), 1);
        EXPECT_TRUE(screen.goals[0].ticked);
    }
}

TEST_F(TileDamageTest, SomeTilesShrugOffSomeHits) {
    // None of these tiles is proof against everything: elsewhere in these tests a match removes
    // `wb` and `ev`, a blast wears down `x2`, and the pick-axe opens `k0`.
    const std::pair<const char*, TileHit> cases[]{
        {"wb", kBlast},
        {"x1", kMatch},
        {"x2", kMatch},
        {"k0", kMatch},
        {"k0", kBlast},
        {"ev", kBlast},
        {"ev", kPickAxe},
        {"bs", kMatch},
    };
    for (const auto& [tile, hit] : cases) {
        Lay({std::string(tile) + " R"}, {});
        board.FrontDeath(Cell(0, 0), hit);
        RunFor(1);
        EXPECT_TRUE(Shows({std::string(tile) + " R"}));
    }
}

TEST_F(TileDamageTest, ACellThatOpensIsRefilled) {
    // The opened cell at 0,0 takes a new yellow, as B already stands below it. The one at 1,1
    // takes the G from above, and a yellow fills the place that G left. This gives `Y Y` over `B
    // G` for every tile.
    for (const std::string tile : {"f1", "fR", "wb", "k1", "ev", "_+i1", "_+j1"}) {
        // At the top of its chain, and further down.
        Start({tile + " G", "B " + tile}, {.refills = true, .colors = "Y"});
        board.FrontDeath(Cell(0, 0));
        board.FrontDeath(Cell(1, 1));
        // The hits were made outside any move, so a turn is begun here to let the board fall and
        // refill.
        board.BeginBoosterTurn();
        Settle();
        EXPECT_TRUE(Shows({"Y Y", "B G"})) << tile;
    }
}

TEST_F(TileDamageTest, ACellTakesNoHitsForAMomentAfterItsCoverBreaks) {
    Lay({"R+s2+j1"}, {});
    // The prison still shields the slate, so this hit is lost. The next line breaks the prison,
    // and the slate then ignores hits at 0.2 seconds but takes them at 0.4.
    board.BackDeath(Cell(0, 0));
    board.FrontDeath(Cell(0, 0));
    RunFor(0.2f);
    board.BackDeath(Cell(0, 0));
    EXPECT_EQ(Describe(0, 0), "R+s2");
    RunFor(0.2f);
    board.BackDeath(Cell(0, 0));
    EXPECT_EQ(Describe(0, 0), "R+s1");
}

TEST_F(TileDamageTest, ABagPaysUntilItsGoalIsMet) {
    Lay({"bg"}, {{Bag, 2}});
    for (int hit = 0; hit < 3; ++hit)
        board.FrontDeath(Cell(0, 0));
    EXPECT_EQ(Describe(0, 0), "bg");
    EXPECT_EQ(board.miMissionBagCount, 3);
    // The third hit is counted by the board but sends no icon, because the goal asked for only
    // two.
    EXPECT_EQ(Arrivals(), 2);
}

TEST_F(TileDamageTest, ABoxOpensOnItsLastPieceWhicheverCellIsHit) {
    const struct {
        std::string box;
        MissionType goal;
        TileHit hit;
        int hits, icons;
    } cases[]{
        {"g6", GoldBar, kMatch, 6, 6},
        {"g9", GoldBar, kBlast, 9, 9},
        {"crG", Crayon, {.colorCheck = BlockType::GreenBlock}, 5, 5},
        {"cr5", Crayon, kBlast, 5, 5},
        {"cl", ComboLight, kPickAxe, 4, 1},
    };
    for (const auto& [box, goal, hit, hits, icons] : cases) {
        SCOPED_TRACE(box);
        // The box covers the four cells at the left. A second box stands beside it and must come
        // through untouched, which shows that hits on a shared cell reach their own box only.
        Lay({box + " & g6 &", "& & & &"}, {{goal}});
        for (int i = 0; i < hits; ++i) {
            EXPECT_EQ(Describe(0, 0), box);
            // Walks through 0,0, 1,0, 0,1 and 1,1 and then starts over, so every cell of the box
            // passes its hits on.
            board.FrontDeath(Cell(i % 2, i / 2 % 2), hit);
        }
        EXPECT_TRUE(Shows({"_ _ g6 #", "_ _ # #"}));
        // The count drops with the hit, before the icons land. Both boxes count towards gold bars:
        // 6 + 6 - 6 and 9 + 6 - 9 each leave 6.
        EXPECT_EQ(board.GetRemainCount(goal), goal == GoldBar ? 6 : 0);
        EXPECT_EQ(Arrivals(), icons);
    }
}

TEST_F(TileDamageTest, AMatchTakesOnlyACrayonOfItsColour) {
    Lay({"cr5 &", "& &"}, {});
    for (const BlockType color : {BlockType::BlueBlock, BlockType::BlueBlock, BlockType::OrangeBlock})
        board.FrontDeath(Cell(1, 1), {.colorCheck = color});
    // This hit carries purple but comes from a special, and the purple crayon is still there
    // afterwards: a special does not pick by colour.
    board.FrontDeath(Cell(1, 0), {.isSBlock = true, .colorCheck = BlockType::PurpleBlock});

    std::vector<BlockType> left;
    // Taken crayons remain in the list and are only marked dead, so its size does not tell how
    // many are left.
    for (const CellData::Crayon& crayon : Cell(0, 0).mListCrayonChild)
        if (!crayon.isDead)
            left.push_back(crayon.blockType);
    EXPECT_THAT(left, testing::ElementsAre(BlockType::YellowBlock, BlockType::GreenBlock, BlockType::PurpleBlock));
}

TEST_F(TileDamageTest, AComboLightLimitsTheLampsOfOneMove) {
    // No move begins between the hits, so each list counts as one move. A blast that comes first
    // uses up the move, and the sweeps after it light nothing. A sweep that comes first leaves
    // room for one more lamp, but four sweeps still light only two.
    const std::pair<std::vector<TileHit>, int> cases[]{
        {{kMatch, kMatch, kBlast}, 1},
        {{kRowSweep, kRowSweep, kColumnSweep, kColumnSweep}, 2},
        {{kBlast, kRowSweep, kColumnSweep, kPickAxe}, 1},
        {{kRowSweep, kMatch, kColumnSweep}, 2},
    };
    for (const auto& [hits, lamps] : cases) {
        Lay({"cl &", "& &"}, {});
        for (const TileHit hit : hits)
            board.FrontDeath(Cell(1, 1), hit);
        EXPECT_EQ(Cell(0, 0).miBigCellHitCnt, lamps);
    }
}

TEST_F(TileDamageTest, APaintingIsCollectedWithTheLastOfItsDust) {
    // The painting lies under the first two cells, and either may be the last to lose its dust.
    // The dust on the third cell is outside it, so that hit must not count.
    for (const int last : {0, 1}) {
        Lay({"R+a21+d1 G+d1 B+d2"}, {{Painting}});
        board.BackDeath(Cell(1 - last, 0));
        board.BackDeath(Cell(2, 0));
        EXPECT_EQ(Arrivals(), 0);
        board.BackDeath(Cell(last, 0));
        EXPECT_TRUE(Shows({"R G B+d1"}));
        EXPECT_EQ(Arrivals(), 1);
        EXPECT_TRUE(screen.goals[0].ticked);
    }
}

TEST_F(TileDamageTest, BubblesLaySlatesOnBareCellsUntilEnoughAreCleared) {
    Lay({"bs R G B+i1 Y+jt P+s3"}, {{BubbleShooter, 2}, {bSlate}});
    for (int hit = 0; hit < 3; ++hit)
        board.FrontDeath(Cell(0, 0));
    // Cell 1,0 is already promised to a bubble, so no jewel tile may be laid on it while the
    // bubble flies.
    board.JewelTileProgress(Cell(1, 0));
    RunFor(0.7f);
    EXPECT_TRUE(Shows({"bs R G"})) << "the bubbles are still flying, and keep their cells";
    RunFor(0.1f);
    EXPECT_TRUE(Shows({"bs R+s1 G+s1 B+i1 Y+jt P+s3"}));

    // Clears the two slates laid by the bubbles, which meets their goal of 2, and then the three
    // levels of the slate that was there from the start.
    for (const int x : {1, 2, 5, 5, 5})
        board.BackDeath(Cell(x, 0));
    EXPECT_EQ(board.miMissionbubleShooterCount, 2);
    board.FrontDeath(Cell(0, 0));
    // Three slates were cleared, on cells 1, 2 and 5, and two of them also pay the bubble goal.
    // The hit just before lays no new slates, since that goal is already met.
    EXPECT_EQ(Arrivals(), 2 + 3);
    EXPECT_TRUE(Shows({"bs R G B+i1 Y+jt P"}));
}

TEST_F(TileDamageTest, AnIconScoresAndThenLowersItsGoalEvenIfItsPictureIsTaken) {
    constexpr int kMoreThanThePool = 100;
    // One more than the number of hits, so the goal stays open and ends at 101 - 100 = 1.
    Lay({"bg"}, {{Bag, kMoreThanThePool + 1}});
    for (int hit = 0; hit < kMoreThanThePool; ++hit)
        board.FrontDeath(Cell(0, 0));
    RunFor(1.3f);
    // At 1.3 seconds all hundred icons have scored, 2000 points in all, but the goal still shows
    // 101. It is lowered within the next tenth of a second.
    EXPECT_EQ(board.miTargetScore, 20 * kMoreThanThePool);
    EXPECT_EQ(screen.goals[0].count, kMoreThanThePool + 1);
    RunFor(0.1f);
    EXPECT_EQ(screen.goals[0].count, 1);
}

TEST_F(TileDamageTest, AnIconThatLandsAfterAMapMoveLeavesTheNewListAlone) {
    Start({"f1 R"}, {.goals = {{fSlate}}, .laterMaps = {{"f1 f1 R"}}});
    board.FrontDeath(Cell(0, 0));
    EXPECT_EQ(Arrivals(), 1);
    EXPECT_EQ(board.miCurFieldMapsIndex, 1);
    // The new map holds two `f1` tiles. The late icon still scores, but if it also lowered the new
    // list this would be 1.
    EXPECT_EQ(screen.goals[0].count, 2);
}

} // namespace
} // namespace orlivane

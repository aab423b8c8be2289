#pragma once

#include "FakeScreen.h"
#include "board/Board.h"
#include "stages/CellCodes.h"
#include "stages/Stage.h"
#include "support/CoreTest.h"

namespace orlivane {

/// A text board in the codes of docs/stages.md. Its first cell is (0, 0).
using Rows = std::vector<std::string>;

/// A row in a table of cases.
struct BoardCase {
    const char* what;
    Rows before;
    Rows after;
};

/// A fall that leads off the grid, so that blocks stay where they are and a picture shows what was hit.
inline constexpr Heading kNoFall{0, -Constant::CELL_Y};

struct Goal {
    MissionType type = MissionType::None;
    int count = 0;
    BlockType value = BlockType::Random;
};

struct StageSetup {
    std::vector<Goal> goals{{MissionType::Score, 1'000'000}};
    int moves = 20;
    /// Off, so that only what a test has laid out is on the board.
    bool refills = false;
    std::string colors = "ROYGBP";
    Heading fall = kDown;
    int scoreTarget = 1000;
    std::vector<Rows> laterMaps;
};

/// The game core and the board, played through a fake screen.
class BoardTest : public testing::Test {
protected:
    BoardTest();

    /// Builds a stage and leaves it waiting for a move. A test may start any number in turn.
    void Start(const Rows& rows, const StageSetup& setup = {});

    /// Starts a swap of the block at (x, y); false if the board refuses it.
    bool Swipe(int x, int y, Direction direction);
    /// Runs until the board asks for a move or has ended the stage. A board that never does fails the test.
    void Settle();
    /// Swipe, which must be allowed, and Settle.
    void Play(int x, int y, Direction direction);
    /// Plays a turn that begins with the board as it stands, and uses no move.
    void Cascade();
    void RunSteps(int steps);
    void RunFor(float seconds);

    CellData& Cell(int x, int y) { return *board.GetCellAt(x, y); }
    /// There must be one.
    BlockData& BlockAt(int x, int y) { return *Cell(x, y).Block(); }

    /// A cell's block, back tile and front tile, in that order, as in "R|+s1+j1". A dying block reads as "_",
    /// like none. A cell that its front tile fills has no block code.
    std::string Describe(int x, int y);
    /// Whether the map in play reads like that from (0, 0) on; "?" is any cell.
    testing::AssertionResult Shows(const Rows& expected);
    /// How often the sound has been played.
    long Played(std::string_view sound) const;

    Resources resources;
    Tables tables{resources};
    ScriptedDevice device;
    Platform platform{device, {.inMemory = true, .offline = true}};
    RecordingAudio audio;
    testing::NiceMock<MockPopups> popups;
    Stage stage;
    Board board;
    World world{resources, 1};
    FakeScreen screen{world};
};

} // namespace orlivane

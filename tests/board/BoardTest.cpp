/*
 * Turns a text picture into a stage, drives the game in fixed steps, and reads the board back in
 * the same codes. Start fills the map data, hands it to the board and has the fake screen build
 * it. The moves then run the world until the board rests, and Shows compares what is there with a
 * second picture. The fixture owns the stage, because the board is given pointers into it.
 */
#include "BoardTest.h"

#include "stages/MapSketch.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace orlivane {

namespace {

// Counted in game time, as Settle adds up steps, so a slow machine does not use it up.
constexpr float kPatienceSeconds = 120;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The code whose cell passes the test; "#" if there is none, as for a part of a box.
std::string CodeOf(const std::string& codes, const std::function<bool(const CellSketch&)>& fits) {
    // The first code that fits is the answer, so the order of a list matters wherever two codes
    // would pass the same test.
    for (const std::string& code : Words(codes))
        if (fits(*ParseCell(code)))
            return code;
    return "#";
}

std::string CodeOf(const BlockData* block) {
    if (!block || !block->IsAlive())
        return "_";
    if (block->IsColorBomb())
        return "@";
    // Indexed by the block's special kind, so the marks must keep the order of that enum: a red
    // block of kind 1 reads as "R|".
    constexpr const char* kMarks[] = {"", "|", "-", "*"};
    return CodeOf("R O Y G B P p1 p2 p3 p4 pR pO pY pG pB pP co A1 A2 m0 m1 l1 l2",
                  [block](const CellSketch& cell) { return cell.block == block->mType; }) +
           kMarks[static_cast<int>(block->mSType)];
}

void FillMap(MapData& map, const Rows& rows, const StageSetup& setup, const MapData* previous) {
    MapSketch sketch(setup.fall);
    for (const std::string& row : rows)
        sketch.AddRow(row, row);
    sketch.FillLayers(map, previous, MapSketch::Placing::UpperLeft);
    // The letters must stand in the order of kBlockColors, since one index serves both.
    for (std::size_t color = 0; color < kBlockColors.size(); ++color)
        map.miPossibleBlock[color] = setup.colors.find("ROYGBP"[color]) != std::string::npos;

    // With refills off, a cell that no other cell falls into is the head of its chain. Its source
    // is shut here, or new blocks would enter there and change the picture.
    for (int cell = 0; cell < Constant::CELL_COUNT && !setup.refills; ++cell)
        if (std::ranges::count(map.maDir, cell, &FallLink::next) == 0 && map.maDir[cell].source == FallLink::Source::Chain)
            map.maDir[cell].source = FallLink::Source::NoCreate;
}

} // namespace

// The members are built before this body runs, so the screen has its objects already. The core
// must be added before Instance is asked for it.
BoardTest::BoardTest() {
    world.SetAudio(audio);
    world.Create("GameManager Instance").Add<GameCore>(platform, tables, board, popups);
    for (const char* root : {"Roots/Popups", "Roots/Loading", "Roots/PoolList"})
        world.Instantiate(root);
    GameCore::Instance().InitTitle();
}

void BoardTest::Start(const Rows& rows, const StageSetup& setup) {
    // The blocks of an earlier Start are given up first, so that one test can play several stages.
    board.DeathAllBlockData();
    const int mapCount = 1 + static_cast<int>(setup.laterMaps.size());
    stage = {.row = {.miIndex = 1, .miMapCount = mapCount, .miWayPoint = {1, 2, 3, 4, 5, 6}},
             .maps = std::vector<MapData>(mapCount)};
    // The pointers hold because stage.maps has its full size before the first is taken. The length
    // of this list is also the index of the map being filled: at length 1, the second map reads
    // laterMaps[0].
    std::vector<const MapData*> maps;
    for (MapData& map : stage.maps) {
        FillMap(map, maps.empty() ? rows : setup.laterMaps[maps.size() - 1], setup, maps.empty() ? nullptr : maps.back());
        maps.push_back(&map);
    }

    MapData& first = stage.maps.front();
    first.miMoveCount = setup.moves;
    first.miS_Count = setup.scoreTarget;
    for (std::size_t slot = 0; slot < setup.goals.size(); ++slot) {
        first.m_ListMissionType[slot] = setup.goals[slot].type;
        first.miM_Count[slot] = setup.goals[slot].count;
        first.miM_Value[slot] = setup.goals[slot].value;
    }
    board.ResetStage(stage.row, maps);
    screen.StartStage();
}

bool BoardTest::Swipe(int x, int y, Direction direction) {
    return board.BlockData_Swap(BlockAt(x, y), direction);
}

void BoardTest::Settle() {
    // A step comes before the first look at the state, so an InputWait left from before the call
    // does not end the wait at once.
    for (float waited = 0; waited < kPatienceSeconds; waited += kStepSeconds) {
        world.Step();
        const GameState state = board.mGameState;
        if (state == GameState::InputWait || state == GameState::ResultClear || state == GameState::ResultFail)
            return;
    }
    // No cell reads as "stuck", so this comparison fails and its message is a picture of the
    // board.
    ADD_FAILURE() << "the board is stuck in " << NameOf(board.mGameState) << Shows({"stuck"}).message();
}

void BoardTest::Play(int x, int y, Direction direction) {
    ASSERT_TRUE(Swipe(x, y, direction));
    Settle();
}

void BoardTest::Cascade() {
    board.BeginBoosterTurn();
    Settle();
}

void BoardTest::RunSteps(int steps) {
    for (int i = 0; i < steps; ++i)
        world.Step();
}

void BoardTest::RunFor(float seconds) {
    // Rounded, because a quotient just below a whole number would otherwise lose a step.
    RunSteps(static_cast<int>(std::lround(seconds / kStepSeconds)));
}

std::string BoardTest::Describe(int x, int y) {
    const CellData& cell = Cell(x, y);
    if (!cell.HasBackTile())
        return "-";
    std::vector<std::string> codes;
    if (!FillsCell(cell.mFType))
        codes.push_back(CodeOf(cell.Block()));
    // Plain floor, conveyors and warps are left out of the picture: a cell laid as "c>+R" reads as
    // "R".
    if (cell.mBType != TileType::Normal && !IsConveyor(cell.mBType) && !IsWarp(cell.mBType))
        codes.push_back(CodeOf("s1 s2 s3 jt d1 d2 go", [&](const CellSketch& c) { return c.back == cell.mBType; }));
    if (cell.HasFrontTile())
        codes.push_back(CodeOf("f1 f2 f3 f4 fR fO fY fG fB fP fR2 fO2 fY2 fG2 fB2 fP2 j1 j2 i1 i2 i3 i4 vi wb bg "
                               "t0 t1 k0 k1 x1 x2 bs e^ ev e< e> g6 g9 cr5 crR crY crG crB crP cl",
                               [&](const CellSketch& c) { return c.front == cell.mFType; }));
    return fmt::format("{}", fmt::join(codes, "+"));
}

testing::AssertionResult BoardTest::Shows(const Rows& expected) {
    bool same = true;
    // Cells outside the given rows and codes are not compared. The column moves on for "?" as
    // well, since Describe runs before that test.
    for (int y = 0; y < std::ssize(expected); ++y)
        for (int x = 0; const std::string& code : Words(expected[y]))
            same &= Describe(x++, y) == code || code == "?";
    if (same)
        return testing::AssertionSuccess();

    testing::AssertionResult failure = testing::AssertionFailure() << "\nthe board shows";
    // A new line starts at each column 0, which relies on the cells coming row by row.
    for (const CellData* cell : board.Cells())
        failure << (cell->miX == 0 ? "\n  " : "") << fmt::format("{:8}", Describe(cell->miX, cell->miY));
    return failure;
}

long BoardTest::Played(std::string_view sound) const {
    return std::ranges::count_if(audio.Plays(), [sound](const RecordingAudio::Play& play) { return play.clip.ends_with(sound); });
}

} // namespace orlivane

/*
 * Feeds short stage texts to the reader and compares the tiles, links, totals and fault messages
 * that come out. Read supplies the heading line and hands back the one stage, and At turns a
 * centred coordinate into an index into the map arrays.
 */
#include "stages/StageReader.h"
#include "support/WorldTest.h"

namespace orlivane {
namespace {

using enum TileType;

/// The cell of a centred 3 x 3 grid.
int At(int x, int y) {
    // At(0, 0) is 3 * CELL_X + 3, the fourth cell of the fourth row.
    return (y + 3) * Constant::CELL_X + x + 3;
}

Stage Read(const std::string& body) {
    return ReadStages("stage 1\n" + body, "test").front();
}

TEST(StageReader, ChainsFollowFallsGapsAndWarps) {
    const MapData map = Read(R"(map
  .   >   .
  ~   !   w1
  .   W1  -
)")
                            .maps[0];
    // The cell between them, (0, 1), holds ~ and is passed over.
    EXPECT_EQ(map.maDir[At(0, 0)].next, At(0, 2));
    EXPECT_EQ(map.maDir[At(1, 0)].next, At(2, 0));
    EXPECT_EQ(map.maDir[At(1, 1)].source, FallLink::Source::NoCreate);
    EXPECT_EQ(map.maDir[At(1, 1)].next, -1) << "only the warp feeds its exit";
    EXPECT_EQ(map.maDir[At(2, 1)].next, At(1, 2));
    EXPECT_EQ(map.maBTile[At(2, 1)], Warp_Down);
    EXPECT_EQ(map.maBTile[At(1, 2)], Warp_Up);
}

TEST(StageReader, GroupsAndConveyorsTakeTheirTilesFromTheirNeighbours) {
    const MapData map = Read(R"(map
  g6+c>  &+c>  cv
  &+c^   &     cv
  c^     c<    c<
)")
                            .maps[0];
    EXPECT_EQ(map.maFTile[At(1, 0)], GoldBar_UR);
    EXPECT_EQ(map.maFTile[At(0, 1)], GoldBar_DL);
    EXPECT_EQ(map.maFTile[At(1, 1)], GoldBar_DR);
    // The cell below feeds this one upwards and it leads right, hence UpRight. In the same way (2,
    // 2) is entered from above and leads left.
    EXPECT_EQ(map.maBTile[At(0, 0)], Conveyor_UpRight);
    EXPECT_EQ(map.maBTile[At(1, 0)], Conveyor_Right);
    EXPECT_EQ(map.maBTile[At(2, 2)], Conveyor_DownLeft);
}

TEST(StageReader, ALaterMapLinksToTheOneBeforeAndAddsNothingToTheTotals) {
    const Stage stage = Read(R"(moves 30
goal Bag 7
map
  . . .
  . . .
  - . .
map panel 4
  L . .
  . . .
  . . .
)");
    EXPECT_EQ(stage.row.miWayPoint[1], 4);
    // Column 0 of the first map ends in -, so the link goes to the cell above that.
    EXPECT_EQ(stage.maps[1].maDir[At(0, 0)].link, At(0, 1));
    EXPECT_EQ(stage.maps[0].miMoveCount + stage.maps[1].miMoveCount, 30);
    EXPECT_EQ(stage.maps[0].miM_Count[0] + stage.maps[1].miM_Count[0], 7);
}

TEST(StageReader, AFaultNamesItsLine) {
    const std::pair<std::string, std::string> cases[]{
        {"moves many", "test:2: expected a number"},
        {"goal Ice 3", "test:2: \"3\" is one word too many"},
        {"moves 5", "test:1: the stage lacks a map"},
        {"map\n . .\n . q", "test:4: \"q\" is not a cell"},
        {"map\n . .\n .", "test:4: the row is not as long"},
        {"map\n g6 &\n & .", "test:3: cell 1 of the row starts a 2 x 2 group"},
        {"map\n . .\n . w1", "test:4: cell 2 of the row is a warp with no way out"},
        {"map\n c> c>", "test:3: cell 1 of the row is a conveyor that no other feeds"},
        {"map\n L", "test:3: cell 1 of the row has nothing to link to"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT(FailureOf([&] { Read(fault.first); }), testing::StartsWith(fault.second));
}

} // namespace
} // namespace orlivane

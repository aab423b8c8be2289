#pragma once

#include "board/Concern.h"
#include "board/model/Direction.h"
#include "board/model/SkillType.h"
#include "core/kinds/BlockType.h"
#include "core/kinds/SBlockType.h"
#include "engine/scene/Routine.h"

namespace orlivane {

class BlockData;
class CellData;

/// The cells that a bomb hits, in order. Its own is not among them.
inline constexpr GridStep kBombArea[] = {{-1, 0}, {1, 0},  {-1, 1}, {-1, -1}, {0, -1}, {0, 1},
                                         {1, 1},  {1, -1}, {2, 0},  {-2, 0},  {0, 2},  {0, -2}};
inline constexpr GridStep kDoubleBombArea[] = {
    {0, 0},  {-1, 0},  {1, 0},  {-1, 1}, {-1, -1}, {0, -1}, {0, 1}, {1, 1},  {1, -1},
    {2, 0},  {2, -1},  {2, 1},  {-2, 0}, {-2, -1}, {-2, 1}, {0, 2}, {-1, 2}, {1, 2},
    {0, -2}, {-1, -2}, {1, -2}, {0, 3},  {0, -3},  {3, 0},  {-3, 0}};

/// Line and bomb blasts, and the hits on single cells that combinations and boosters share with them. With
/// `jewel` set, a hit also spreads a jewel tile.
class Blasts : public Concern {
public:
    using Concern::Concern;

    /// From firing to the first hit of a line blast, and to its release of the board.
    static constexpr float kLineFuseSeconds = 0.35f;
    static constexpr float kLineHoldSeconds = 1.15f;

    void LinePang(BlockData& block);
    void BombPang(BlockData& block);
    /// Sends the two pictures of a line blast off from a block, once the fuse has burnt.
    void ShowLineBlast(const BlockData& block, SBlockType line, bool sounds);

    /// After `delay`, sweeps the column (VLine) or the row (HLine) outwards from a cell. An index off the
    /// grid does nothing.
    void FindLineBombDeathBlock(SBlockType line, int index, bool jewel, float delay);
    /// A long sweep can outlast its blast's hold. Blocks may fall meanwhile, but the turn must not end.
    bool IsSweeping() const { return mSweeps > 0; }
    /// One hit of a line.
    void CheckLineBombCellBlockDeath(int index, bool jewel, SkillType skill = SkillType::None);
    /// One hit of a bomb of that colour. A position off the grid does nothing.
    void CheckDeathBlock(BlockType color, int x, int y, bool jewel);
    /// Ends a bomb's or double bomb's hold on the board, the step after its hits.
    Routine BombFinish();

private:
    Routine Sweep(SBlockType line, const CellData& from, bool jewel, float delay);
    Routine Explode(BlockData& bomb, bool jewel);
    void FindBombPangDeathBlock(BlockType color, const CellData& centre, bool jewel);
    bool IsSparedByLine(const BlockData& block) const;

    int mSweeps = 0;
};

} // namespace orlivane

/*
 * Checks and starts the player's swap, and can play it backwards. The combination and both target
 * indices are stored before the blocks move, because the turn that waits out the drag reads mSPang
 * afterwards and SwapBack needs the indices. SwapBack therefore has to come before ForgetSwap,
 * which sets them to -1.
 */
#include "board/turn/Swap.h"

#include "board/Board.h"
#include "core/sound/SoundManager.h"

namespace orlivane {

namespace {

/// What a swap makes of a block.
enum Part { Other, Plain, Line, Bomb, Rainbow, kParts };

Part PartOf(const BlockData& block) {
    if (IsLine(block.mSType))
        return Line;
    if (block.mSType == SBlockType::Bomb)
        return Bomb;
    return block.IsColorBomb() ? Rainbow : block.IsPlain() ? Plain : Other;
}

} // namespace

bool Swap::BlockData_Swap(BlockData& block, Direction dir) {
    // Without a move left, none is made: the board may still be waiting for the verdict.
    if (mBoard->mGameState != GameState::InputWait || mBoard->mbStageComplete || mBoard->miMoveCount <= 0)
        return false;
    CellData* from = block.Cell();
    // A block of a map other than the current one is refused here, before its neighbour is looked
    // up.
    CellData* to = from && block.miNo == mBoard->miCurFieldMapsIndex ? IsPossibleSwap(*from, dir) : nullptr;
    if (!to)
        return false;
    PlaySound(eSoundType::Move_Block);
    if (!to->Block())
        return false;

    mSPang = CombinationOf(block, *to->Block());
    miMovedIdx1 = to->miIdx;
    miMovedIdx2 = from->miIdx;
    mBoard->input_wait_time = 0;
    mBoard->mGameState = GameState::DragWait;
    mBoard->SetAllBlockState(BlockState::CheckMove);
    Exchange(*from, *to);
    return true;
}

CellData* Swap::IsPossibleSwap(const CellData& cell, Direction dir) const {
    CellData* neighbor = dir == Direction::None ? nullptr : mBoard->GetNeighbor(cell, dir);
    return neighbor && cell.IsPossibleSwapCell() && neighbor->IsPossibleSwapCell() ? neighbor : nullptr;
}

SPangType Swap::CombinationOf(const BlockData& first, const BlockData& second) {
    using enum SPangType;
    // Rows and columns follow the order of Part, and the table is symmetric: Line with Bomb reads
    // row 2, column 3 and Bomb with Line row 3, column 2, both LineBomb. Line with Plain gives
    // None, so that swap has to make a match to stand.
    constexpr SPangType kByParts[kParts][kParts] = {
        {None, None, None, None, None},
        {None, None, None, None, ColorBomb},
        {None, None, LineX2, LineBomb, LineColorBomb},
        {None, None, LineBomb, BombX2, BombColorBomb},
        {None, ColorBomb, LineColorBomb, BombColorBomb, ColorBombX2},
    };
    return kByParts[PartOf(first)][PartOf(second)];
}

void Swap::SwapBack() {
    PlaySound(eSoundType::Move_Block);
    PlaySound(eSoundType::Replace_Block);
    Exchange(*mBoard->GetCellData(miMovedIdx2), *mBoard->GetCellData(miMovedIdx1));
}

void Swap::ForgetSwap() {
    mSPang = SPangType::None;
    miMovedIdx1 = miMovedIdx2 = -1;
}

void Swap::Exchange(CellData& first, CellData& second) {
    // Taken before either move starts, so that the second call gets the block that stood in
    // `second` at the outset.
    BlockData& partner = *second.Block();
    mBoard->StartSwapMove(*first.Block(), second);
    mBoard->StartSwapMove(partner, first);
}

} // namespace orlivane

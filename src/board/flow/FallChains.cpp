#include "board/flow/FallChains.h"

#include "board/Board.h"

namespace orlivane {

namespace {

/// One cell along the flow and one to its left or right, as seen facing along it.
GridStep Diagonal(Direction flow, bool isleft) {
    const GridStep ahead = StepOf(flow);
    const int side = isleft ? 1 : -1;
    return {ahead.dx + side * ahead.dy, ahead.dy - side * ahead.dx};
}

} // namespace

Direction FallChains::FlowOf(const CellData& cell) {
    const int step = cell.miPrevIdx >= 0 ? cell.miIdx - cell.miPrevIdx : cell.miNextIdx - cell.miIdx;
    if (step % Constant::CELL_X == 0)
        return step >= 0 ? Direction::Down : Direction::Up;
    return step > 0 ? Direction::Right : Direction::Left;
}

bool FallChains::CheckPrevStoneBlock(const CellData& cell) const {
    const CellData* first = &cell;
    while (const CellData* previous = mBoard->GetCellData(first->miPrevIdx)) {
        if (!previous->IsOpen())
            return true;
        first = previous;
    }
    return first->miPrevIdx == CellData::kNoCreate;
}

/// A block is on its way down the chain to the cell.
bool FallChains::CheckPrevBlock(const CellData& cell) const {
    const CellData* above = mBoard->GetCellData(cell.miPrevIdx);
    for (; above && above->IsOpen(); above = mBoard->GetCellData(above->miPrevIdx))
        if (above->Block())
            return true;
    return false;
}

/// The cell is open, and a loose block stands diagonally upstream of it.
bool FallChains::CheckEmptyCell(const CellData& cell) const {
    const auto holdsBlock = [&](bool isleft) {
        const GridStep step = Diagonal(FlowOf(cell), isleft);
        const CellData* source = mBoard->GetNeighbor(cell, GridStep{-step.dx, -step.dy});
        return source && source->IsOpen() && source->Block();
    };
    return cell.miPrevIdx >= 0 && cell.IsOpen() && (holdsBlock(true) || holdsBlock(false));
}

bool FallChains::IsNextCellEmpty(const CellData& cell) const {
    const CellData* next = mBoard->GetCellData(cell.miNextIdx);
    return next && !next->Block() && next->IsOpen();
}

CellData* FallChains::NextCellOf(const BlockData& block) const {
    if (const CellData* cell = block.Cell())
        return PinsBlock(cell->mFType) ? nullptr : mBoard->GetCellData(cell->miNextIdx);
    return block.CellIdx() == -1 ? mBoard->GetCellData(block.miNextIdxInNew) : nullptr;
}

CellData* FallChains::FindFall(const BlockData& block) const {
    CellData* last = nullptr;
    for (CellData* next = NextCellOf(block); next && next->isActiveCell();
         next = mBoard->GetCellData(next->miNextIdx))
        last = next;
    return last;
}

CellData* FallChains::FindSlide(const BlockData& block) const {
    const CellData* from = block.Cell();
    // A warp or a bend can bring a block back to where it slid from, and it would go round for ever.
    if (!from || block.mSlidFrom[from->miIdx] || PinsBlock(from->mFType) || IsNextCellEmpty(*from))
        return nullptr;
    CellData* left = SlideAlong(*from, true);
    return left ? left : SlideAlong(*from, false);
}

/// Goes on sliding to one side until there is a way straight down.
CellData* FallChains::SlideAlong(const CellData& from, bool isleft) const {
    CellData* last = nullptr;
    std::bitset<Constant::CELL_COUNT> passed;
    const auto after = [&](const CellData& cell) {
        return mBoard->GetCellData(GetSideMoveIndex(cell, isleft));
    };
    for (CellData* next = after(from); next && !passed[next->miIdx]; next = after(*next)) {
        last = next;
        passed[next->miIdx] = true;
        if (IsNextCellEmpty(*next))
            break;
    }
    return last;
}

/// One step of a slide; kOffBoard if there is none.
int FallChains::GetSideMoveIndex(const CellData& from, bool isleft) const {
    const CellData* to = mBoard->GetNeighbor(from, Diagonal(FlowOf(from), isleft));
    const bool takesSlide =
        to && to->isActiveCell() && CheckPrevStoneBlock(*to) && CheckEmptyCell(*to) && !CheckPrevBlock(*to);
    return takesSlide ? to->miIdx : kOffBoard;
}

} // namespace orlivane

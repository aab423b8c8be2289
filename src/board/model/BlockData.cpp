/*
 * Moves a pooled block between cells, spawn slots and the pool, and keeps the pointers between
 * block and cell in step. PlaceIn and Park both drop the old cell through LeaveCell. SetSkillType
 * changes the kind without redrawing, so UpdateData has to follow it.
 */
#include "board/model/BlockData.h"

#include "board/model/CellData.h"
#include "engine/input/Collider.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

namespace orlivane {

void BlockData::OnCreate() {
    mView.Bind(Owner());
}

void BlockData::SetSkillType(BlockType code) {
    using enum SBlockType;
    constexpr SBlockType kSpecialByOffset[kCodesPerColor] = {None, VLine, HLine, Bomb, Count, None};

    if (IsColor(code)) {
        mType = GetNormalBlockType(code);
        // Code 8 has colour index (8 - 1) / 6 = 1, orange, whose plain code is 7; offset 1 gives
        // VLine.
        mSType = kSpecialByOffset[static_cast<int>(code) - static_cast<int>(mType)];
    } else {
        const bool isColorBomb = code == BlockType::Bomb01 || code == BlockType::ColorBomb;
        mType = isColorBomb ? BlockType::Bomb01 : code;
        mSType = isColorBomb ? ColorBomb : None;
    }
    iMarbleCheck = mType == BlockType::Marble_On ? 1 : 0;
}

void BlockData::PlaceIn(CellData& cell) {
    LeaveCell();
    mCell = &cell;
    miCellIdx = cell.miIdx;
    cell.mBlock = this;
    Owner().Get<Collider>().SetEnabled(true);
    Owner().SetName(fmt::format("Block_{}x{}", cell.miX, cell.miY));
}

// It leaves mCell alone, so the block must not be in a cell. miNextIdxInNew has to be set before,
// as the name uses it.
void BlockData::PlaceInSlot(int slot) {
    miCellIdx = slot;
    // A slot may lie over a cell of another chain, whose block must get the touch.
    Owner().Get<Collider>().SetEnabled(false);
    Owner().SetName(fmt::format("_Block_{}_{}", miNextIdxInNew, slot));
}

void BlockData::LeaveCell() {
    // In a trade of cells, the next block may have moved in already.
    if (mCell && mCell->mBlock == this)
        mCell->mBlock = nullptr;
    mCell = nullptr;
    miCellIdx = -1;
}

Vec2 BlockData::WorldPosition() const {
    return Owner().WorldPosition();
}

void BlockData::StopMotion() {
    Owner().StopRoutines();
    tween::Cancel(Owner());
    mView.Rest();
}

void BlockData::Park(Object& pool) {
    StopMotion();
    LeaveCell();
    // Assigning to the base resets the record alone; the view and the component survive, and
    // LeaveCell has already cleared the cell.
    static_cast<BlockRecord&>(*this) = {};
    mView.SetRaised(false);

    Object& object = Owner();
    object.SetActive(false);
    object.SetParent(pool);
    object.SetLocalScale(1);
    object.SetLocalRotation(0);
}

} // namespace orlivane

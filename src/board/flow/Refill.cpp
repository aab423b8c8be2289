#include "board/flow/Refill.h"

#include "board/Board.h"

#include <algorithm>

namespace orlivane {

namespace {

/// Of every kDraws new blocks, this many stay what they are although an artifact is wanted.
constexpr int kDraws = 10000;
constexpr int kDrawsWithoutArtifact = 6667;

int GetNewBlockIdx(const CellData& top) {
    return top.mSpawnQueue.empty() ? -1 : top.mSpawnQueue.back()->CellIdx() - 1;
}

} // namespace

void Refill::VacateCell(CellData& cell) {
    if (cell.miPrevIdx < 0)
        CreateNewBlockData(cell);
    else
        cell.isEmptyCell = true;
}

void Refill::CreateNewBlockData(const CellData& cell) {
    if (CellData* top = mBoard->GetCellData(cell.miStartIdx))
        Spawn(*top, GetNewBlockIdx(*top));
}

void Refill::SettingEmptyCell() {
    for (CellData* cell : mBoard->Cells())
        if (cell->IsOpen() && !cell->Block())
            cell->isEmptyCell = true;
}

void Refill::FeedStarvedChains() {
    // The first slot may have been left only in this step, so the newcomer starts one further back.
    for (CellData* cell : mBoard->Cells())
        if (cell->miPrevIdx == CellData::kChainTop && cell->isActiveCell() && cell->mSpawnQueue.empty())
            Spawn(*cell, -2);
}

Vec2 Refill::SlotPosition(const CellData& top, int slot) const {
    const CellData* next = mBoard->GetCellData(top.miNextIdx);
    const Vec2 pitch = next ? next->LocalPosition() - top.LocalPosition() : Vec2{0};
    return top.LocalPosition() + pitch * static_cast<float>(slot);
}

void Refill::Spawn(CellData& top, int slot) {
    BlockData& block = mBoard->AddBlockData(top.miNo, SlotPosition(top, slot));
    if (const BlockData* original = TakeLinkedBlock(top)) {
        block.SetSkillType(original->mType);
        block.mSType = original->mSType;
    } else {
        block.SetSkillType(GetRandomBlockType());
    }
    CheckCreateArtifact(block, top);
    block.mState = BlockState::CheckMove;
    block.miNextIdxInNew = top.miIdx;
    block.PlaceInSlot(slot);
    block.UpdateData();
    top.mSpawnQueue.push_back(&block);
}

/// A map link climbs the previous map's chain, a block for each refill, and ends at its top or first gap.
const BlockData* Refill::TakeLinkedBlock(CellData& top) {
    const CellData* linked = top.mbMapLink ? mBoard->GetCellData(top.miNo - 1, top.miLinkIdx) : nullptr;
    const BlockData* original = linked ? linked->Block() : nullptr;
    top.mbMapLink = original && linked->miPrevIdx >= 0;
    if (top.mbMapLink)
        top.miLinkIdx = linked->miPrevIdx;
    return original;
}

BlockType Refill::GetRandomBlockType() {
    if (mBoard->mbAllBlockCreateCheck)
        return mBoard->PickOne(kBlockColors);
    return mBoard->PickOne(ColorsOf(*mBoard->mCurMapData));
}

void Refill::CheckCreateArtifact(BlockData& block, const CellData& top) {
    if (!bCreateArtifactA && !bCreateArtifactB)
        return;
    Random& dice = mBoard->Dice();
    if (dice.Range(0, kDraws) < kDrawsWithoutArtifact)
        return;
    // With both wanted, the kind is drawn even when the line then refuses an artifact.
    const bool both = bCreateArtifactA && bCreateArtifactB;
    const bool second = both ? dice.Range(0, kDraws) < kDraws / 2 : bCreateArtifactB;
    if (CheckLineForArtifact(top))
        return;
    block.SetSkillType(second ? BlockType::Artifact_B : BlockType::Artifact);
    bCreateArtifactA = bCreateArtifactB = false;
}

/// An artifact stands in the column that a chain starts down or up; for any other chain, anywhere.
bool Refill::CheckLineForArtifact(const CellData& top) const {
    const bool vertical = StepOf(FallChains::FlowOf(top)).dx == 0;
    return std::ranges::any_of(mBoard->Cells(), [&](const CellData* cell) {
        return (!vertical || cell->miX == top.miX) && cell->Block() && IsArtifact(cell->Block()->mType);
    });
}

} // namespace orlivane

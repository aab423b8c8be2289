/*
 * Moves what lies on the conveyors one step along. The loads are recorded before anything changes,
 * since a cell can both give and receive; then the pictures slide, and the grid catches up after
 * the wait. bProgressConveyer stays true until the last cell is updated.
 */
#include "board/tiles/Conveyors.h"

#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "engine/motion/Tween.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr float kSettleSeconds = 0.45f;

} // namespace

void Conveyors::ConvayerCheck() {
    mBoard->Run(Convey());
}

Routine Conveyors::Convey() {
    const std::vector<Load> loads = FindLoads();
    bProgressConveyer = true;
    PlaySound(eSoundType::Rail_Move);
    for (const Load& load : loads)
        ConvayerMoveProgress(load);

    co_await Seconds(kSettleSeconds);
    for (const Load& load : loads)
        if (load.block)
            load.block->PlaceIn(*load.to);
    for (const Load& load : loads)
        Unload(load);
    bProgressConveyer = false;
}

/// In the order of the cells they go to.
std::vector<Conveyors::Load> Conveyors::FindLoads() const {
    std::vector<Load> loads;
    // A conveyor cell that carries nothing is listed too, because its target may have to be
    // vacated.
    for (CellData* cell : mBoard->Cells())
        if (CellData* exit = mBoard->GetCellData(ConveyorExit(cell->mBType, cell->miIdx)))
            loads.push_back({cell, exit, cell->Block(), cell->mFType});
    std::ranges::sort(loads, {}, [](const Load& load) { return load.to->miIdx; });
    return loads;
}

void Conveyors::ConvayerMoveProgress(const Load& load) {
    const Vec2 target = load.to->LocalPosition();
    // A front picture moves relative to its own cell, and a block in the same space as the cells,
    // hence a difference here and the plain position below.
    if (load.front != TileType::None)
        tween::MoveLocal(load.from->View().FrontPicture(load.front), target - load.from->LocalPosition(),
                         Constant::CONVEYOR_MOVE_SPEED);
    if (load.block)
        tween::MoveLocal(load.block->Owner(), target, Constant::CONVEYOR_MOVE_SPEED);
}

void Conveyors::Unload(const Load& load) {
    CellData& cell = *load.to;
    // The front comes from the record, because an earlier Unload may already have overwritten the
    // cell it left.
    cell.mFType = load.front;
    cell.isEmptyCell = false;
    if (!load.block && !cell.HasFrontTile())
        mBoard->VacateCell(cell);
    cell.View().ResetConveyerUpdate();
    cell.UpdateData();
}

} // namespace orlivane

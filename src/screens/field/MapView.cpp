#include "screens/field/MapView.h"

#include "board/Board.h"
#include "engine/scene/Object.h"
#include "engine/ui/Panel.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kPanelColumns = 3;
/// In units a step.
constexpr float kPanSpeed = 10;
/// The part of the way over which the old map fades out, and at the other end the new one in.
constexpr float kFadeShare = 0.6f;

/// Where the centre stands while that map is in view.
Vec2 ViewOf(int map) {
    const int panel = Board::Instance().mCurStageData->miWayPoint[map] - 1;
    return {-Constant::MAP_WIDTH * (panel % kPanelColumns), Constant::MAP_HEIGHT * (panel / kPanelColumns)};
}

void Rehang(int map, Object& cellParent, Object& blockParent) {
    const BoardGrid::Map& parts = Board::Instance().Maps()[map];
    for (CellData* cell : parts.cells)
        cell->Owner().SetParent(cellParent);
    for (BlockData* block : parts.mBlockDataList)
        block->Owner().SetParent(blockParent);
}

} // namespace

MapView::MapView(Object& centre)
    : mCenterObj(centre),
      mInPlay(centre.Get<Panel>("Block/List")),
      mLeft(centre.Get<Panel>("Block/Left")),
      mHidden(centre.Child("Block/Hidden")) {}

void MapView::ShowFirstMap() const {
    for (int map = 1; map < std::ssize(Board::Instance().Maps()); ++map)
        Rehang(map, mHidden, mHidden);
    mCenterObj.SetLocalPosition(ViewOf(0));
    CrossFade(1);
}

void MapView::MapMove() {
    Board& board = Board::Instance();
    const int map = board.miCurFieldMapsIndex;
    Rehang(map - 1, mLeft.Owner(), mLeft.Owner());
    Rehang(map, *board.Props().mCellListObj, *board.Props().mBlockListObj);
    // A shake that outlasted the start would hold the centre back, and return it to the old map.
    board.StopShake();
    board.Run(Co_MapMove(map));
}

Routine MapView::Co_MapMove(int map) const {
    Board& board = Board::Instance();
    const Vec2 vTarget = ViewOf(map);
    Vec2 position = ViewOf(map - 1);
    const float way = glm::distance(position, vTarget);
    while (position != vTarget) {
        if (board.FrameTime() > 0)
            position = MoveTowards(position, vTarget, kPanSpeed);
        mCenterObj.SetLocalPosition(position);
        CrossFade(1 - glm::distance(position, vTarget) / way);
        co_await NextFrame();
    }
    Rehang(map - 1, mHidden, mHidden);
    board.EndMapMove();
}

void MapView::CrossFade(float progress) const {
    mLeft.SetAlpha(std::max(1 - progress / kFadeShare, 0.f));
    mInPlay.SetAlpha(std::max(1 - (1 - progress) / kFadeShare, 0.f));
}

} // namespace orlivane

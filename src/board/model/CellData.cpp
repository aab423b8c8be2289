/*
 * Sets up a cell from the map's tables and times the pause after a cover breaks. SetData fills in
 * place, tiles and chain link, then has SetUpGroup tie the quarters of a gold-bar or crayon box to
 * their top left cell. Drawing comes last, since it reads all of that.
 */
#include "board/model/CellData.h"

#include "board/model/GridIndex.h"
#include "core/tables/MapData.h"
#include "engine/input/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

constexpr float kDeathWaitSeconds = 0.3f;

/// The colours that crayons come in, in the order of their tiles and of a mixed box.
constexpr BlockType kCrayonColors[] = {BlockType::RedBlock, BlockType::YellowBlock, BlockType::GreenBlock,
                                       BlockType::BlueBlock, BlockType::PurpleBlock};

std::vector<CellData::Crayon> CrayonsOf(TileType box) {
    std::vector<CellData::Crayon> crayons;
    // The offset picks the colour of a single-coloured box: Crayon_UL_R gives 0, so five red
    // crayons. A mixed box takes each colour once and does not use it.
    const int tint = static_cast<int>(box) - static_cast<int>(TileType::Crayon_UL_R);
    for (BlockType color : kCrayonColors)
        crayons.push_back({box == TileType::Crayon_UL_5 ? color : kCrayonColors[tint]});
    return crayons;
}

} // namespace

void CellData::OnCreate() {
    mView.Bind(Owner());
}

void CellData::SetData(int iNo, int iIndex, const MapData& map) {
    miNo = iNo;
    miIdx = iIndex;
    miX = iIndex % Constant::CELL_X;
    miY = iIndex / Constant::CELL_X;
    mBType = map.maBTile[iIndex];
    mFType = map.maFTile[iIndex];

    const FallLink& link = map.maDir[iIndex];
    miNextIdx = link.next;
    // Only the two markers for a chain's start are set here, not the index of a feeding cell.
    miPrevIdx = link.source == FallLink::Source::NoCreate ? kNoCreate : kChainTop;
    mbMapLink = link.source == FallLink::Source::MapLink;
    miLinkIdx = link.link;

    SetUpGroup();
    Owner().SetName(fmt::format("Cell_{}x{}", miX, miY));
    Owner().Get<Collider>().SetEnabled(HasBackTile());
    UpdateData();
}

void CellData::SetUpGroup() {
    using enum TileType;
    if (!IsGoldBar(mFType) && !IsCrayonBox(mFType))
        return;
    const bool right =
        mFType == GoldBar_UR || mFType == GoldBar_DR || mFType == Crayon_UR || mFType == Crayon_DR;
    const bool lower =
        mFType == GoldBar_DL || mFType == GoldBar_DR || mFType == Crayon_DL || mFType == Crayon_DR;
    // The flags count as 0 or 1: a lower right quarter at (4, 6) finds its parent at (3, 5), and
    // an upper left one finds itself.
    mIBigCellParentIndex = GetIdx(miX - right, miY - lower);
    if (right || lower)
        return;
    if (IsGoldBar(mFType))
        miGoldBarCount = mFType == GoldBar_UL_9 ? 9 : 6;
    else
        mListCrayonChild = CrayonsOf(mFType);
}

Vec2 CellData::LocalPosition() const {
    return Owner().LocalPosition();
}

Vec2 CellData::WorldPosition() const {
    return Owner().WorldPosition();
}

void CellData::StepDeathWait(float seconds) {
    // The test comes before the adding, so the wait ends one call after the time is reached. With
    // steps of 0.25 the count goes to 0.25, then 0.5, and the third call clears it. bDeathWait is
    // not checked, so call this only during a wait.
    if (!Clock::Reached(mfDeathElapseTime_Count, kDeathWaitSeconds)) {
        mfDeathElapseTime_Count += seconds;
        return;
    }
    mfDeathElapseTime_Count = 0;
    bDeathWait = false;
}

} // namespace orlivane

#pragma once

#include "board/model/TileGroups.h"
#include "board/view/CellView.h"
#include "core/kinds/BlockType.h"
#include "engine/scene/Component.h"

#include <vector>

namespace orlivane {

class BlockData;
struct MapData;

/// One of the 81 cells of a map: its place, its fall chain, its tiles and the state of its gimmick. A hole in
/// the board is a cell without a back tile. It lasts as long as its stage.
class CellData final : public Component {
public:
    /// `miPrevIdx` of a cell that new blocks enter through, and of one that starts a chain without refills.
    static constexpr int kChainTop = -1;
    static constexpr int kNoCreate = -2;
    static constexpr int kNoGroup = -1;

    struct Crayon {
        BlockType blockType;
        bool isDead = false;
    };

    void SetData(int iNo, int iIndex, const MapData& map);
    /// Redraws the tiles. To be called after any change to them or to the gimmick's state.
    void UpdateData() { mView.Draw(*this); }
    CellView& View() { return mView; }

    /// The block that is here, or is on its way here, dying or not.
    BlockData* Block() const { return mBlock; }
    /// Among the cells and blocks.
    Vec2 LocalPosition() const;
    Vec2 WorldPosition() const;

    bool HasBackTile() const { return mBType != TileType::None; }
    bool HasFrontTile() const { return mFType != TileType::None; }
    bool IsExistFrontTile() const { return IsBlockingFront(mFType); }
    bool IsExtendCell() const { return IsMapExtension(mFType); }
    bool IsPossibleBlockInCell() const {
        return HasBackTile() && !IsDirectionTile(mBType) && !FillsCell(mFType);
    }
    bool IsPossibleSwapCell() const { return HasBackTile() && !IsExistFrontTile(); }
    /// Blocks can fall through it.
    bool IsOpen() const { return HasBackTile() && !HasFrontTile(); }
    /// A block can fall into it now.
    bool isActiveCell() const { return !mBlock && IsOpen() && !bDeathWait; }

    /// Counts the death wait on.
    void StepDeathWait(float seconds);

    // The place

    int miNo = 0;
    int miIdx = 0;
    int miX = 0;
    int miY = 0;

    // The fall chain

    /// The top of the chain, or kNoCreate.
    int miStartIdx = 0;
    /// The cell that feeds this one, or kChainTop, or kNoCreate.
    int miPrevIdx = kChainTop;
    /// Negative at the end of the chain.
    int miNextIdx = -1;
    /// While set, refills copy the block in cell `miLinkIdx` of the previous map.
    bool mbMapLink = false;
    int miLinkIdx = 0;
    /// The refill mark: the next block to fall in or through owes the chain a new block.
    bool isEmptyCell = false;
    /// On a chain top: the new blocks in its spawn slots, the next to enter first.
    std::vector<BlockData*> mSpawnQueue;

    // The tiles

    TileType mBType = TileType::None;
    TileType mFType = TileType::None;
    /// Artifacts are collected here.
    bool mbArtifactEnd = false;
    /// A cover has just broken, and nothing enters or leaves the cell for a moment.
    bool bDeathWait = false;
    /// Above 0 from the step after the wait began; the tiles then take no hits.
    float mfDeathElapseTime_Count = 0;
    /// A bubble is flying here.
    bool BubbleShooterCheck = false;

    // A gold-bar box, crayon box or combo light keeps its state on its top left cell, the parent.

    int mIBigCellParentIndex = kNoGroup;
    /// The bars or crayons that are gone, or the lamps that are lit.
    int miBigCellHitCnt = 0;
    int miGoldBarCount = 0;
    std::vector<Crayon> mListCrayonChild;
    bool bComboLightHitCheck = false;
    bool bVLineHitCheck = false;
    bool bHLineHitCheck = false;

    // So does a painting.

    int miPaintParentIndex = kNoGroup;
    /// The other cells over the painting. Empty once it is uncovered.
    std::vector<int> mListPainting;
    TileType mPaintingType = TileType::None;

private:
    friend class BlockData;

    void OnCreate() override;
    void SetUpGroup();

    BlockData* mBlock = nullptr;
    CellView mView;
};

} // namespace orlivane

#pragma once

#include "board/model/BlockGroups.h"
#include "board/view/BlockView.h"
#include "core/Constant.h"
#include "engine/scene/Component.h"

#include <bitset>
#include <vector>

namespace orlivane {

class BlockData;
class CellData;

enum class BlockState {
    None,      ///< in the pool
    Wait,      ///< at rest between turns
    CheckMove, ///< at rest, and looking for a way to fall
    Move,
    GoTomb, ///< flying into a new special
    Death,  ///< destroyed; it keeps its cell a moment longer
};

/// All that a block forgets when it goes back to the pool.
struct BlockRecord {
    /// A plain colour, Bomb01 for a colour bomb, or an obstacle or treasure.
    BlockType mType = BlockType::None;
    SBlockType mSType = SBlockType::None;
    BlockState mState = BlockState::None;
    /// The map it belongs to.
    int miNo = 0;
    /// For a new block, the top of the chain that it enters.
    int miNextIdxInNew = -1;

    /// It has landed, and bounces unless it can fall further.
    bool bounceCheck = false;
    /// The cells it has slid out of in this turn.
    std::bitset<Constant::CELL_COUNT> mSlidFrom;

    /// The match pass that it lives through, because it is becoming a special in it.
    int miProtectCount = -1;
    /// It is becoming a special, or has only just become one, and stays where it is.
    bool mbWaitChange = false;
    SBlockType mWaitSBlockType = SBlockType::None;
    /// The blocks that are flying into it.
    std::vector<BlockData*> mTombChildList;
    /// It takes part in a merge, at either end.
    bool isTombBlock = false;

    float mfDeathElapseTime = 0;
    /// It has been counted towards the goals.
    bool mbCheckMissionDone = false;
    /// A colour bomb has picked it, so lines and bombs pass it by.
    bool bColorBombTarget = false;
    /// The ends of moves that a lit marble has left.
    int iMarbleCheck = 0;
};

/// One block. It is pooled, so a pointer to it never dangles; but a moment after its death it is another
/// block. The routines and tweens on its object end when it dies.
class BlockData final : public Component, public BlockRecord {
public:
    /// Splits a code of the tables, such as RedBlock_V, into kind and special kind.
    void SetSkillType(BlockType code);
    /// Redraws it. To be called after any change of kind or special kind.
    void UpdateData() { mView.Draw(*this); }
    BlockView& View() { return mView; }

    /// Null while it waits in a spawn slot.
    CellData* Cell() const { return mCell; }
    /// Its cell's index, or its spawn slot: -1 next to the chain top, -2 behind that, and so on.
    int CellIdx() const { return miCellIdx; }
    /// Takes the cell at once, but does not move the object. Blocks may trade cells in any order.
    void PlaceIn(CellData& cell);
    void PlaceInSlot(int slot);

    Vec2 WorldPosition() const;
    bool IsAlive() const { return mState != BlockState::None && mState != BlockState::Death; }
    bool IsResting() const { return mState == BlockState::Wait || mState == BlockState::CheckMove; }
    bool IsColorBomb() const { return mSType == SBlockType::ColorBomb; }
    /// A colour without a special kind.
    bool IsPlain() const { return IsColor(mType) && mSType == SBlockType::None; }

    /// Ends whatever moves it.
    void StopMotion();
    /// Leaves its cell, forgets everything, and is parked under `pool`.
    void Park(Object& pool);

private:
    void OnCreate() override;
    void LeaveCell();

    CellData* mCell = nullptr;
    int miCellIdx = -1;
    BlockView mView;
};

} // namespace orlivane

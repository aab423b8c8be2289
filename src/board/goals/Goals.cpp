/*
 * Reads the goal slots and decides whether each is met, from tallies kept here or from what is
 * left on the board. TallyBlock and CountObstacleGone take in hits and breaks as they happen and
 * refresh the goal list. CheckMissionCount judges the slots in use in turn and raises
 * mbAllBlockCreateCheck once all are met. AreGoalsMet answers the same question without touching
 * the screen or the artifact requests.
 */
#include "board/goals/Goals.h"

#include "board/Board.h"
#include "board/view/SpriteNames.h"

namespace orlivane {

namespace {

// The line and bomb kinds look only at mSType and ignore the colour, so one block can fit both a
// slot for its colour and one for AllVLine.
bool Fits(const BlockData& block, BlockType wanted) {
    switch (wanted) {
    case BlockType::AllVLine: return block.mSType == SBlockType::VLine;
    case BlockType::AllHLine: return block.mSType == SBlockType::HLine;
    case BlockType::AllBomb: return block.mSType == SBlockType::Bomb;
    case BlockType::ColorBomb: return block.IsColorBomb();
    default: return block.mType == wanted;
    }
}

} // namespace

MissionType Goals::GetMissionType(int slot) const {
    return mBoard->mCurMapData->m_ListMissionType[slot];
}

int Goals::GetMissionIndexByMissionType(MissionType type) const {
    // The search runs down to -1, which is kNoSlot; that test must come first, or slot -1 would be
    // read.
    int slot = GetMissionTypeCnt() - 1;
    while (slot != kNoSlot && GetMissionType(slot) != type)
        --slot;
    return slot;
}

int Goals::GetMissionCount(int slot) const {
    int count = 0;
    for (const BoardGrid::Map& map : mBoard->Maps())
        count += map.data->miM_Count[slot];
    return count;
}

std::string_view Goals::GetGoalIconName(int slot) const {
    return GoalIconName(GetMissionType(slot), mBoard->mCurMapData->miM_Value[slot]);
}

int Goals::GetGoalRemainder(int slot) const {
    // A tally may run past its count: 5 collected of 3 gives 0, not -2.
    const auto shortOf = [&](int collected) { return std::max(GetMissionCount(slot) - collected, 0); };
    switch (const MissionType type = GetMissionType(slot)) {
    case MissionType::Score: return GetMissionCount(slot);
    case MissionType::bSlate: return mBoard->GetRemainSlateCount();
    case MissionType::DisColor: return mBoard->GetRemainColorDisBlock(mBoard->mCurMapData->miM_Value[slot]);
    case MissionType::Block: return shortOf(miMissionBlockCount[slot]);
    case MissionType::Artifact: return shortOf(miMissionFindTreasureCount);
    case MissionType::Artifact_B: return shortOf(miMissionFindTreasureCount_2);
    case MissionType::Bag: return shortOf(miMissionBagCount);
    case MissionType::BubbleShooter: return shortOf(miMissionbubleShooterCount);
    // A kind without a counter gives -1, which becomes 0 here; IsGoalMet compares the bare -1 with
    // 0 and so does not take it as met.
    default: return std::max(mBoard->GetRemainCount(type), 0);
    }
}

bool Goals::IsGoalMet(int slot) const {
    switch (const MissionType type = GetMissionType(slot)) {
    case MissionType::Score: return mBoard->miTargetScore >= mBoard->mCurMapData->miM_Count[slot];
    // Block slots are met together: with 10 of 10 in one and 4 of 10 in another, neither counts as
    // met.
    case MissionType::Block: return AreBlockTalliesFull();
    case MissionType::DisColor: return AreColorObstaclesGone();
    case MissionType::Artifact:
    case MissionType::Artifact_B:
    case MissionType::Bag:
    case MissionType::BubbleShooter: return GetGoalRemainder(slot) == 0;
    default: return mBoard->GetRemainCount(type) == 0;
    }
}

bool Goals::AreGoalsMet() const {
    for (int slot = 0; slot < GetMissionTypeCnt(); ++slot)
        if (GetMissionType(slot) != MissionType::None && !IsGoalMet(slot))
            return false;
    return true;
}

bool Goals::AreBlockTalliesFull() const {
    for (int slot = 0; slot < GetMissionTypeCnt(); ++slot)
        if (CollectsBlocks(GetMissionType(slot)) &&
            miMissionBlockCount[slot] < mBoard->mCurMapData->miM_Count[slot])
            return false;
    return true;
}

bool Goals::AreColorObstaclesGone() const {
    for (int slot = 0; slot < GetMissionTypeCnt(); ++slot)
        if (GetMissionType(slot) == MissionType::DisColor && GetGoalRemainder(slot) > 0)
            return false;
    return true;
}

Ret_Mission Goals::CheckMission(int slot) {
    const bool met = IsGoalMet(slot);
    // Set anew at each check, so the request ends once the goal is met or an artifact is on the
    // board.
    if (GetMissionType(slot) == MissionType::Artifact)
        mBoard->bCreateArtifactA = !met && !mBoard->isExistArtifactA();
    if (GetMissionType(slot) == MissionType::Artifact_B)
        mBoard->bCreateArtifactB = !met && !mBoard->isExistArtifactB();
    if (met)
        return Ret_Mission::Clear;
    return mBoard->miMoveCount > 0 ? Ret_Mission::None : Ret_Mission::Fail;
}

void Goals::CheckMissionCount() {
    bool allMet = true;
    for (int slot = 0; slot < GetMissionTypeCnt(); ++slot) {
        if (GetMissionType(slot) == MissionType::None)
            continue;
        switch (CheckMission(slot)) {
        case Ret_Mission::Clear: mBoard->Screen().SettingMissionClear(slot); break;
        case Ret_Mission::None: allMet = false; break;
        // One failed goal settles it: later slots are not looked at, and the flag below stays as
        // it was.
        case Ret_Mission::Fail: return;
        }
    }
    // Only raised here, so a goal that opens again does not lower it.
    mbAllBlockCreateCheck |= allMet;
}

// The exchange marks the block at its first tally, so one that takes several hits is counted once.
void Goals::TallyBlock(BlockData& block) {
    if (mBoard->mbStageComplete || std::exchange(block.mbCheckMissionDone, true))
        return;
    for (int slot = 0; slot < GetMissionTypeCnt(); ++slot)
        if (CollectsBlocks(GetMissionType(slot)) && Fits(block, mBoard->mCurMapData->miM_Value[slot]))
            PlusMissionBlockCount(slot);
}

/// No icon flies to a Block goal: its shown count follows the tally at once.
void Goals::PlusMissionBlockCount(int slot) {
    const int count = mBoard->mCurMapData->miM_Count[slot];
    // A full tally stops here, so a Block goal is ticked once, on the step from count - 1 to
    // count.
    if (miMissionBlockCount[slot] >= count)
        return;
    ++miMissionBlockCount[slot];
    if (GetMissionType(slot) != MissionType::Block)
        return;
    if (miMissionBlockCount[slot] == count)
        mBoard->Screen().SettingMissionClear(slot);
    else
        mBoard->Screen().UpdateMissionText(slot, -1);
}

/// Nor to a DisColor goal, which shows how many of its obstacles are left: not one fewer while a front tile
/// takes the hits.
void Goals::CountObstacleGone(BlockType obstacle) {
    for (int slot = 0; slot < GetMissionTypeCnt(); ++slot) {
        if (GetMissionType(slot) != MissionType::DisColor || mBoard->mCurMapData->miM_Value[slot] != obstacle)
            continue;
        // Kill marks the broken block dead before it calls this, so the remainder leaves it out,
        // and the last one gives 0.
        if (GetGoalRemainder(slot) == 0)
            mBoard->Screen().SettingMissionClear(slot);
        else
            mBoard->Screen().UpdateMissionText(slot, -1);
    }
}

} // namespace orlivane

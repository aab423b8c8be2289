#include "board/Board.h"

#include "core/GameCore.h"
#include "core/effects/EffectManager.h"
#include "engine/base/FatalError.h"
#include "engine/scene/World.h"

#include <numeric>

namespace orlivane {

void Board::BuildBoardPools() {
    if (!mbPreLoadBlockComplete)
        GameCore::Instance().Owner().Start(Co_LoadPreBlockObj());
}

void Board::ResetStage() {
    const GameCore& core = GameCore::Instance();
    const StageData* stage = core.mStageTable->Get(core.miStageNo);
    if (!stage)
        throw FatalError("there is no stage {}", core.miStageNo);
    std::vector<const MapData*> maps;
    for (const std::string& name : std::span(stage->mMapName).first(stage->miMapCount)) {
        if (!maps.emplace_back(core.mMapTable->Get(name)))
            throw FatalError("stage {} has no map \"{}\"", core.miStageNo, name);
    }
    ResetStage(*stage, maps);
}

void Board::ResetStage(const StageData& stage, std::span<const MapData* const> maps) {
    DeathAllBlockData();
    Renew(*this);
    mCurStageData = &stage;
    mCurMapData = maps.front();
    for (const MapData* map : maps)
        AddMap(*map);
    miMoveCount = GetMoveCount();
    mGameState = GameState::MapLookAround;
}

void Board::BuildStage(BoardScreen& screen) {
    mScreen = &screen;
    mStageObject = GameCore::Instance().GetWorld().Create("Stage");
    CreateCellBlockData();
    SettingCellOutLine();
}

void Board::DeathAllBlockData() {
    EffectManager::Instance().OffAllEffect();
    if (!mStageObject)
        return;
    StopShake();
    SetColorBombPang(0);
    RecallPangBlocks();
    ClearMaps();
    const BoardProps& props = Props();
    for (Object* prop : {props.Obj_Aura_Charge, props.Obj_Aura_Active, props.ColorBomb02_WaitingEffect,
                         props.ColorBomb02_AfterEffect, props.MagicCarpet_H, props.MagicCarpet_V}) {
        tween::Cancel(*prop);
        prop->SetActive(false);
    }
    mStageObject->Destroy();
    mGameState = GameState::None;
}

void Board::LeaveStage() {
    mGameState = GameState::None;
}

int Board::GetMoveCount() const {
    int moves = 0;
    for (const Map& map : Maps())
        moves += map.data->miMoveCount;
    return moves;
}

void Board::StepBoardView() {
    if (!mStageObject)
        return;
    CheckShake();
    UpdateScore();
}

/// A step without game time, under the pause or a provider's screen, must not end a turn or a stage
/// behind the player's back: the result would open over the pause, and a reload from it would wait for ever.
/// Nor may a step of a game that has been told to quit, which has kept the win of a won stage already.
void Board::StepTurn() {
    if (!mStageObject || FrameTime() == 0 || GameCore::Instance().GetWorld().IsQuitting())
        return;
    StepGameState();
    StepBlocksAndCells();
}

void Board::ShakeCamera(float duration, float amount) {
    if (mStageObject)
        StartShake(duration, amount);
}

/// A won stage is complete from its last goal on: through the logo, the finale and the settles after its
/// blasts, in which the state is often InputWait, BlockWait or Matching, and then the result.
bool Board::IsStageEnding() const {
    return mbStageComplete || mGameState == GameState::ResultFail;
}

Handle<RunningRoutine> Board::Run(Routine routine) {
    return mStageObject->Start(std::move(routine));
}

void Board::After(float seconds, std::function<void()> call) {
    mStageObject->CallAfter(seconds, std::move(call));
}

float Board::FrameTime() const {
    return GameCore::Instance().GetWorld().Time().Delta();
}

Random& Board::Dice() const {
    return GameCore::Instance().GetWorld().Dice();
}

std::vector<int> Board::GetRandList(int iMax) const {
    std::vector<int> order(std::max(iMax, 0));
    std::iota(order.begin(), order.end(), 0);
    for (int& entry : order)
        std::swap(entry, order[Dice().Range(0, iMax)]);
    return order;
}

SBlockType Board::RandomLine() const {
    return Dice().Range(0, 2) == 1 ? SBlockType::HLine : SBlockType::VLine;
}

} // namespace orlivane

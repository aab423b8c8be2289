#include "board/turn/Finale.h"

#include "board/Board.h"
#include "board/blast/Timeline.h"
#include "core/GameCore.h"
#include "core/effects/EffectManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace orlivane {

namespace {

constexpr int kPointsPerMove = 100;
constexpr float kFirstLaunchInterval = 0.3f;
constexpr float kLaunchIntervalFactor = 0.94f;
/// Enough for the last projectile to arrive.
constexpr float kProjectileSeconds = 0.6f;
constexpr float kSecondsPerCellFlown = 0.033f;

bool IsSpecialOnBoard(const BlockData* block) {
    return block->Cell() && IsSpecial(block->mSType);
}

bool IsColorBombOnBoard(const BlockData* block) {
    return block->Cell() && block->IsColorBomb();
}

float Compute_Projectile_Speed(float distance) {
    return std::floor(distance / Constant::DISTANCE_CELL_BY_CELL) * kSecondsPerCellFlown;
}

} // namespace

void Finale::CompleteStage() {
    mbStageComplete = true;
    mBoard->Screen().ShowStageClear();
}

void Finale::StepStageComplete() {
    if (!mbShowStageClear)
        return;
    if (!mbFinaleDone) {
        mBoard->mGameState = GameState::Finale;
        mBoard->Run(Co_Finale_ChangeLineBlock());
    } else if (IsExistSBlock()) {
        mBoard->mGameState = GameState::BlockWait;
        SBlockDeath();
    } else {
        ClearStage();
    }
}

Routine Finale::Co_Finale_ChangeLineBlock() {
    mbChangeBlockDone = false;
    logFlurryMoveCount = mBoard->miMoveCount;
    co_await SpendMoves();

    if (IsExistColorBomb()) {
        ColorBombDeath();
        co_await Seconds(Constant::COLORBOMB_DELAY);
    } else {
        co_await Seconds(Constant::Speed_ChangeSBlockDone + kProjectileSeconds);
    }

    mBoard->mGameState = GameState::BlockWait;
    Destroy(std::exchange(mConverted, {}), IsSpecialOnBoard);
    SBlockDeath();
    mbFinaleDone = mbChangeBlockDone = true;
}

/// The launches come faster and faster. They are paced by the time since the first, as separate short waits
/// would each be rounded up to a whole step and the run would drag.
Routine Finale::SpendMoves() {
    const std::vector<BlockData*> blocks = mBoard->Blocks();
    Timeline timeline(mBoard->StageObject());
    float interval = kFirstLaunchInterval;
    for (int position : mBoard->GetRandList(static_cast<int>(blocks.size()))) {
        BlockData& block = *blocks[position];
        if (mBoard->miMoveCount == 0 || !block.Cell() || !block.IsPlain())
            continue;
        --mBoard->miMoveCount;
        mBoard->UpdateMission_Score(kPointsPerMove);
        mBoard->Run(ShootAt(block));
        co_await timeline.After(interval);
        interval *= kLaunchIntervalFactor;
    }
    mBoard->UpdateMission_Score(kPointsPerMove * std::exchange(mBoard->miMoveCount, 0));
}

Routine Finale::ShootAt(BlockData& target) {
    EffectManager& effects = EffectManager::Instance();
    const Vec2 from = mBoard->Props().Trans_Orb_Effect->WorldPosition();
    const Vec2 to = target.WorldPosition();
    Object& projectile = effects.GetFinaleProjectile();
    projectile.SetWorldPosition(from);
    projectile.SetActive(true);
    effects.AddPangEffect(EffectType::MuzzleFireballBlue, from, 0, 0);
    co_await tween::Move(projectile, to, Compute_Projectile_Speed(glm::distance(from, to)));

    effects.AddPangEffect(EffectType::ExplosionFireballBlue, to, 1, 0);
    projectile.SetActive(false);
    target.mSType = mBoard->RandomLine();
    target.UpdateData();
    mConverted.push_back(&target);
}

bool Finale::IsExistSBlock() const {
    return std::ranges::any_of(mBoard->Blocks(), IsSpecialOnBoard);
}

bool Finale::IsExistColorBomb() const {
    return std::ranges::any_of(mBoard->Blocks(), IsColorBombOnBoard);
}

void Finale::SBlockDeath() {
    Destroy(mBoard->Blocks(), IsSpecialOnBoard);
}

void Finale::ColorBombDeath() {
    Destroy(mBoard->Blocks(), IsColorBombOnBoard);
}

/// It takes a copy, since a death can add to the board's list.
void Finale::Destroy(std::vector<BlockData*> blocks, // NOLINT(performance-unnecessary-value-param)
                     bool (*isChosen)(const BlockData*)) {
    for (BlockData* block : blocks)
        if (isChosen(block))
            mBoard->Death(*block, kMatchHit);
}

/// The result writes the rest of the win.
void Finale::ClearStage() {
    mBoard->mGameState = GameState::ResultClear;
    mbWinWritten = true;
    RaiseClearLevel();
    mBoard->Screen().ShowStageResult();
}

void Finale::RaiseClearLevel() const {
    GameCore& core = GameCore::Instance();
    if (const int stage = mBoard->StageInPlay(); core.iClearLevel() < stage) {
        core.SetClearLevel(stage);
        core.ReportRanking(stage);
        core.UnlockAchievement(stage);
    }
}

/// The program may end in the logo or the finale, seconds before the result, and the win must not end with
/// it. It gets the stars of its points so far and of those that the finale is sure to add for the moves left;
/// what the finale's blasts would add is not known, and doesn't count.
void Finale::KeepUnwrittenWin() {
    if (!mbStageComplete || std::exchange(mbWinWritten, true))
        return;
    const int stars = mBoard->StarsFor(mBoard->miTargetScore + kPointsPerMove * mBoard->miMoveCount);
    GameCore& core = GameCore::Instance();
    core.Services().Transaction([&] {
        RaiseClearLevel();
        core.PayForClear(mBoard->StageInPlay(), stars);
    });
}

} // namespace orlivane

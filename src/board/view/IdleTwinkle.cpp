/*
 * Counts the time without player activity and, once it is long enough, runs a sweep of sparkles
 * row by row. The clock stays full during a sweep, and the handle keeps a second one from
 * starting.
 */
#include "board/view/IdleTwinkle.h"

#include "board/Board.h"
#include "core/effects/EffectManager.h"
#include "core/sound/SoundManager.h"

namespace orlivane {

namespace {

constexpr float kIdleSeconds = 15;
constexpr float kRowSeconds = 0.1f;

} // namespace

void IdleTwinkle::ProgressTwinkleBlock() {
    const BoardScreen& screen = mBoard->Screen();
    if (!bActivateTwinkle || mBoard->mbStageComplete || screen.IsPlayerBusy() || screen.IsShowingMission())
        input_wait_time = 0;
    else if (input_wait_time < kIdleSeconds)
        input_wait_time += mBoard->FrameTime();
    else if (!co_twinkle)
        co_twinkle = mBoard->Run(Co_TwinkleBlock());
}

void IdleTwinkle::StopTwinkleProgress() {
    if (!co_twinkle)
        return;
    co_twinkle->Stop();
    // A stopped routine does not reach its own reset, so the clock is rewound here.
    input_wait_time = 0;
}

Routine IdleTwinkle::Co_TwinkleBlock() {
    PlaySound(eSoundType::Click_StartBtn);
    const std::span cells = mBoard->Maps().front().cells;
    for (int row = 0; row < Constant::CELL_Y; ++row) {
        // Relies on the cells being stored row by row. The span is held across the waits, so that
        // storage must stay in place for the sweep's nine rows.
        for (const CellData* cell : cells.subspan(GetIdx(0, row), Constant::CELL_X))
            if (cell->HasBackTile() && !cell->IsExtendCell())
                EffectManager::Instance().AddTwinkleEffect(cell->WorldPosition());
        co_await Seconds(kRowSeconds);
    }
    input_wait_time = 0;
}

} // namespace orlivane

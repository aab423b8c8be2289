/*
 * Plays a stage in a loop: Play asks EndingSoFar whether it is over and otherwise lets Act do one
 * thing, which is to close a popup, wait a step or make a move. A move is made only when IsMyTurn
 * finds the board at rest, and the audit and the count of holes come just before it. The move
 * count and the step of the last drag link these methods: they keep a drag from being repeated and
 * tell when the run is stuck.
 */
#include "playtest/bot/Bot.h"

#include "engine/base/FatalError.h"
#include "playtest/Driver.h"
#include "playtest/bot/Audit.h"
#include "playtest/bot/Forecast.h"
#include "screens/GameManager.h"

#include <algorithm>

namespace orlivane {

namespace {

int StepsOf(const GameManager& game) {
    return static_cast<int>(game.GetWorld().Time().Steps());
}

} // namespace

std::string_view NameOf(Ending ending) {
    // In the order of Ending, whose value is the index.
    constexpr std::string_view kNames[] = {"clear", "out_of_moves", "dead_end", "stuck", "crashed"};
    return kNames[static_cast<int>(ending)];
}

// Binds to the manager of the game now running, so a restart of the driver needs a new bot.
Bot::Bot(Driver& driver, bool withFinale)
    : mDriver(driver), mGame(driver.Manager()), mWithFinale(withFinale) {
    if (mGame.mSceneType != SceneType::Game)
        throw FatalError("there is no stage to play");
}

Outcome Bot::Play() {
    // Patience is counted from here until the first move, not from the start of the game.
    const int began = mLastMoveAt = StepsOf(mGame);
    int movesLeft = mGame.miMoveCount;
    while (!EndingSoFar()) {
        Act();
        // Frozen once the stage clear is shown, so that moves spent in the finale don't lower the
        // figure.
        if (!mGame.mbShowStageClear)
            movesLeft = mGame.miMoveCount;
    }
    const Ending ending = *EndingSoFar();
    return {.ending = ending,
            .movesUsed = mGame.logMoveCount,
            .movesLeft = movesLeft,
            .score = mGame.miTargetScore,
            .stars = ending == Ending::Clear ? mGame.GetEarnedStarCount() : 0,
            .frames = StepsOf(mGame) - began,
            .holes = mHoles.Count(),
            .longestEmpty = mHoles.Longest()};
}

std::optional<Ending> Bot::EndingSoFar() const {
    // A retry still shows the old stage while it loads.
    const GameState state = mGame.IsSceneLoading() ? GameState::None : mGame.mGameState;
    if (state == GameState::ResultClear || (mGame.mbStageComplete && !mWithFinale))
        return Ending::Clear;
    // A failure with moves to spare, say 3, means that the board had no way on.
    if (state == GameState::ResultFail)
        return mGame.miMoveCount == 0 ? Ending::OutOfMoves : Ending::DeadEnd;
    // Counted from the last drag, so a long cascade or finale uses up the same patience.
    if (static_cast<float>(StepsOf(mGame) - mLastMoveAt) * kStepSeconds >= Driver::kPatienceSeconds)
        return Ending::Stuck;
    return std::nullopt;
}

/// A drag that the game did not take as a move is not repeated, so it ends as a stuck run.
bool Bot::IsMyTurn() const {
    // Until the game counts the last drag, the two numbers are equal and no further move is made.
    // The initial -1 matches no count, which leaves the first move free.
    return mGame.mGameState == GameState::InputWait && mGame.logMoveCount != mMovesBeforeDrag &&
           !mGame.IsIconInFlight() && std::ranges::none_of(mGame.Cells(), &CellData::BubbleShooterCheck) &&
           mDriver.AwaitsAnswer();
}

void Bot::Act() {
    if (mDriver.IsCovered())
        return mDriver.AwaitsAnswer() ? mDriver.Back() : mDriver.Step();
    if (!IsMyTurn())
        return mDriver.Step();

    AuditBoardAtRest(mGame);
    mHoles.Look(mGame);
    const std::optional<Move> move = BestMove(mGame);
    if (!move)
        throw FatalError("the board asks for a move, and there is none");
    // Noted before the swipe, which steps the world and may already raise the count.
    mMovesBeforeDrag = mGame.logMoveCount;
    mLastMoveAt = StepsOf(mGame);
    mDriver.Swipe(move->from, move->way);
}

} // namespace orlivane

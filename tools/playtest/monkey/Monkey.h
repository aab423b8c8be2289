#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "platform/device/DateTime.h"
#include "playtest/monkey/Invariants.h"

#include <fmt/core.h>

#include <functional>
#include <ostream>

namespace orlivane {

class Collider;
class Driver;
class GameManager;
enum class GameState;

/// What a monkey's run did.
struct MonkeyTally {
    int steps = 0;
    /// Starts after the game had quit.
    int restarts = 0;
    /// Stages begun, and stages cleared.
    int stages = 0;
    int clears = 0;
    /// Drags of the bot's choice.
    int moves = 0;
    int taps = 0;
    int swipes = 0;
    int backs = 0;
    /// Trips to the background.
    int trips = 0;
    int clearLevel = 0;
};

/// A careless player. It taps, drags, presses back and leaves the game at any moment and on any screen, and
/// in between it heads for the next stage and plays the bot's moves there, so that it gets far. It checks the
/// Invariants after every step. The same seed plays the same game.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    /// Starts the game, perhaps as a player who has come far already, and plays it for that many steps.
    /// A broken invariant is a FatalError.
    MonkeyTally Play(int steps);
    /// So far.
    const MonkeyTally& Tally() const { return mTally; }

    /// If set, it is given the tally after each step.
    std::function<void(const MonkeyTally&)> afterStep;
    /// If set, each action is told to it, as "step 120: back".
    std::ostream* trace = nullptr;

private:
    void Begin();
    void Restart();
    void Boot();
    /// The calendar goes on with the game, and further while the game is away.
    DateTime Now() const;
    void AfterStep();

    /// Something at random: it may come in the middle of anything.
    void Whim();
    /// What a player would do next, if the game waits for one; false if it did nothing.
    bool Sense();
    bool AnswerPopup(Object& popup);
    void PickStage();
    /// The lowest number among the stages of the list that a touch can reach; 0 if there are none.
    int FirstStageInReach() const;
    bool PlayMove();

    void Touch(Vec2 point, int heldSteps);
    void Drag(Vec2 from, Vec2 to, int moves, bool leavesOnTheWay);
    void Back();
    void Trip();
    /// Reachable by a touch at its centre, on the screen and under `parent`; empty if there are none.
    std::vector<Collider*> Controls(const Object& parent) const;
    Vec2 AnyPoint();
    /// The centre of a cell of the map in play, which there must be.
    Vec2 AnyCell();
    int StepsIn(float low, float high);
    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const {
        if (trace)
            *trace << fmt::format("step {}: ", mTally.steps)
                   << fmt::format(format, std::forward<Args>(args)...) << '\n';
    }

    Driver& mDriver;
    GameManager* mGame = nullptr;
    Random mDice;
    Invariants mInvariants;
    MonkeyTally mTally;
    /// The mean game time between two whims, which sets how wild this monkey is.
    float mWhimSeconds;
    int mNextWhim = 0;
    /// The steps that the game has waited for the player, and must wait before an answer.
    int mWaited = 0;
    int mThinking = 0;
    /// The popup last answered.
    Handle<Object> mAnswered;
    /// The moves made before the bot's last drag, and how many of its drags in a row the game ignored.
    int mMovesBeforeDrag = -1;
    int mIgnoredDrags = 0;
    /// Which way a drag on the stage list goes towards the later stages.
    float mTowardsLater = -1;
    /// The game time spent in the background.
    std::int64_t mSecondsAway = 0;
    GameState mLastState{};
};

} // namespace orlivane

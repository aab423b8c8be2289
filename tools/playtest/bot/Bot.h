#pragma once

#include "playtest/bot/Holes.h"

#include <optional>
#include <string_view>

namespace orlivane {

class Driver;
class GameManager;

enum class Ending { Clear, OutOfMoves, DeadEnd, Stuck, Crashed };

/// As the results give it, such as "out_of_moves".
std::string_view NameOf(Ending ending);

struct Outcome {
    Ending ending = Ending::Crashed;
    int movesUsed = 0;
    /// Before the finale.
    int movesLeft = 0;
    int score = 0;
    /// None unless the stage is cleared.
    int stars = 0;
    int frames = 0;
    /// Cells that stayed empty while the board waited, as Holes counts them.
    int holes = 0;
    int longestEmpty = 0;
};

/// Plays the stage that is on the screen, by touch, as an attentive player would: it lets everything come to
/// rest, audits the board, and makes the move with the best forecast. It uses no boosters and no dice.
class Bot {
public:
    /// Without the finale it stops as soon as the goals are met, when the score is not yet complete.
    explicit Bot(Driver& driver, bool withFinale = true);

    /// Until the stage ends or is stuck, closing any popup that is in the way. A failed audit is a
    /// FatalError.
    Outcome Play();

private:
    std::optional<Ending> EndingSoFar() const;
    bool IsMyTurn() const;
    void Act();

    Driver& mDriver;
    GameManager& mGame;
    bool mWithFinale;
    /// The moves that had been played before the last drag, and the step in which it was made.
    int mMovesBeforeDrag = -1;
    int mLastMoveAt = 0;
    Holes mHoles;
};

} // namespace orlivane

#pragma once

#include "engine/base/Handle.h"

#include <array>
#include <cstddef>

namespace orlivane {

class Driver;
class GameManager;
class Object;

/// What must hold at every moment of a game, seen as far as it can be from outside the board. Each broken one
/// is a FatalError that says what is wrong.
class Invariants {
public:
    explicit Invariants(Driver& driver) : mDriver(driver) {}

    /// After each step: no count is negative, no two blocks rest in one cell, a won stage comes to its
    /// result, the game comes back to the player, and whatever covers the game can be closed.
    void AfterStep();
    /// Forgets the game that was, for a new start.
    void Restart();

private:
    void AuditCounts(const GameManager& game) const;
    void AuditRestingBlocks(const GameManager& game) const;
    void AuditWin(const GameManager& game);
    void AuditPatience(const GameManager& game);
    void AuditLobbyAtRest(const GameManager& game);

    Driver& mDriver;
    /// A stage has been won, and its result has not yet written the win.
    bool mWinUnwritten = false;
    /// In a row: without the game waiting for the player; with a providers' screen over the game; with the
    /// lobby bare and waiting.
    int mBusySteps = 0;
    int mProvidedSteps = 0;
    int mLobbySteps = 0;
    /// The popup on top, and the steps it has waited there.
    Handle<Object> mTop;
    int mTopSteps = 0;
    /// How many objects each pool had at the last audit in the lobby.
    std::array<std::size_t, 5> mPoolSizes{};
};

} // namespace orlivane

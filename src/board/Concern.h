#pragma once

namespace orlivane {

class Board;

/// Base of the classes that Board is assembled from. Each holds the rules and the state of one topic, and
/// reaches the others through the whole.
///
/// Every concern is made anew for each stage, so a member's initialiser is all the resetting it needs.
class Concern {
public:
    explicit Concern(Board& board) : mBoard(&board) {}

protected:
    Board* mBoard;
};

template <class... Concerns>
class Assembly : public Concerns... {
protected:
    explicit Assembly(Board& board) : Concerns(board)... {}

    void Renew(Board& board) { ((static_cast<Concerns&>(*this) = Concerns(board)), ...); }
};

} // namespace orlivane

#include "playtest/bot/Move.h"

#include "board/Board.h"

namespace orlivane {

namespace {

/// Whether the board takes the swap rather than swap it back: only if its own search finds a run of gems
/// through it. That search passes over a run that starts right after another in its row or column: three gems
/// just after three compasses make no run, and the compasses one that never goes.
bool MakesMatch(MatchFinder::Kinds kinds, const CellData& first, const CellData& second) {
    std::swap(kinds[first.miIdx], kinds[second.miIdx]);
    const MatchFinder found(kinds, first.miIdx, second.miIdx);
    for (int cell = 0; cell < Constant::CELL_COUNT; ++cell)
        if (IsColor(kinds[cell]) && found.IsMatched(cell))
            return true;
    return false;
}

} // namespace

std::vector<Move> LegalMoves(const Board& board) {
    const MatchFinder::Kinds kinds = board.MatchableKinds();
    std::vector<Move> moves;
    for (const CellData* from : board.Cells()) {
        for (const Direction way : kSides) {
            const CellData* to = from->Block() ? board.IsPossibleSwap(*from, way) : nullptr;
            if (!to || !to->Block())
                continue;
            const bool combines = Swap::CombinationOf(*from->Block(), *to->Block()) != SPangType::None;
            if (combines || (from->miIdx < to->miIdx && MakesMatch(kinds, *from, *to)))
                moves.push_back({from->miIdx, to->miIdx, way});
        }
    }
    return moves;
}

} // namespace orlivane

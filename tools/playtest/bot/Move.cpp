#include "playtest/bot/Move.h"

#include "board/Board.h"

namespace orlivane {

namespace {

constexpr int kShortestRun = 3;

bool IsInRun(const MatchFinder::Kinds& kinds, const CellData& cell) {
    const BlockType kind = kinds[cell.miIdx];
    const auto alike = [&](int dx, int dy) {
        int count = 0;
        for (int x = cell.miX + dx, y = cell.miY + dy; IsValidCellIndex(x, y) && kinds[GetIdx(x, y)] == kind;
             x += dx, y += dy)
            ++count;
        return count;
    };
    return IsColor(kind) &&
           1 + std::max(alike(-1, 0) + alike(1, 0), alike(0, -1) + alike(0, 1)) >= kShortestRun;
}

bool MakesMatch(MatchFinder::Kinds kinds, const CellData& first, const CellData& second) {
    std::swap(kinds[first.miIdx], kinds[second.miIdx]);
    return IsInRun(kinds, first) || IsInRun(kinds, second);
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

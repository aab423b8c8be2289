#pragma once

#include "board/model/GridIndex.h"
#include "core/kinds/BlockType.h"
#include "core/kinds/SBlockType.h"

#include <array>
#include <vector>

namespace orlivane {

/// A row or column of three to five equal blocks.
struct MatchList {
    int first = 0;
    /// From one cell's index to the next.
    int stride = 1;
    int iCount = 0;
    /// It crosses a run of the other axis that it shares a special with, or may have.
    bool bUse = false;
    /// The cell in which its special is born, or -1.
    int iSBIndex = -1;

    int At(int position) const { return first + position * stride; }
    bool Holds(int cell) const;
};

/// Finds the runs on a grid of kinds, and where they give birth to which specials. It knows nothing of the
/// board, so it can also try out a move.
class MatchFinder {
public:
    /// None for a cell that cannot be matched.
    using Kinds = std::array<BlockType, Constant::CELL_COUNT>;

    /// A special is born in a swapped cell where it can be.
    explicit MatchFinder(const Kinds& kinds, int swappedA = -1, int swappedB = -1);

    /// Rows first, and the longest first.
    const std::vector<MatchList>& Runs() const { return mRuns; }
    bool IsMatched(int cell) const { return maMatch[cell].role != Role::None; }
    SBlockType SpecialAt(int cell) const;
    /// The cell that a matched block flies into, or -1.
    int GetTargetTransform(int cell) const;

private:
    enum class SearchDir { X, Y };
    enum class Role : char { None, Member, Crossing, Spot };

    struct Code {
        /// The lengths of the runs through the cell.
        char across = 0, down = 0;
        Role role = Role::None;
    };

    void MatchLinePattern(const Kinds& kinds, SearchDir dir, int iCount);
    void AddRow(MatchList run);
    void AddColumn(MatchList run);
    bool CheckUseMatchList(int cell);
    void MatchLineInspection(MatchList& run);
    bool IsSwapped(int cell) const { return cell == mSwappedA || cell == mSwappedB; }

    int mSwappedA;
    int mSwappedB;
    std::array<Code, Constant::CELL_COUNT> maMatch{};
    std::vector<MatchList> mRuns;
};

} // namespace orlivane

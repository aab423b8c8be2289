/*
 * Searches a square grid of kinds for runs of five, four and three equal blocks, and settles where
 * their specials are born. The constructor does all the work: rows are recorded first, columns
 * then look for crossings with them, and long runs still without a spot get one last. The queries
 * only read that result, so later changes on the board do not show in it.
 */
#include "board/match/MatchFinder.h"

#include <algorithm>
#include <utility>

namespace orlivane {

namespace {

// One side bounds the lines and the starts along them, and is also the index step down a column,
// so the grid has to be square.
constexpr int kSide = Constant::CELL_X;
static_assert(Constant::CELL_Y == kSide);

constexpr int kPlainRun = 3;
constexpr int kLineRun = 4;
constexpr int kColorBombRun = 5;

bool IsUniform(const MatchFinder::Kinds& kinds, const MatchList& run) {
    for (int i = 1; i < run.iCount; ++i)
        if (kinds[run.At(i)] != kinds[run.first])
            return false;
    // A stretch of None is uniform too, but is no run.
    return kinds[run.first] != BlockType::None;
}

} // namespace

bool MatchList::Holds(int cell) const {
    // A column of three from 10 with stride 9 holds 10, 19 and 28; cell 20 is in range but leaves
    // a remainder of 1.
    return cell >= first && cell <= At(iCount - 1) && (cell - first) % stride == 0;
}

MatchFinder::MatchFinder(const Kinds& kinds, int swappedA, int swappedB)
    : mSwappedA(swappedA), mSwappedB(swappedB) {
    for (SearchDir dir : {SearchDir::X, SearchDir::Y})
        for (int iCount : {kColorBombRun, kLineRun, kPlainRun})
            MatchLinePattern(kinds, dir, iCount);
    for (MatchList& run : mRuns)
        MatchLineInspection(run);
}

void MatchFinder::MatchLinePattern(const Kinds& kinds, SearchDir dir, int iCount) {
    const bool across = dir == SearchDir::X;
    for (int line = 0; line < kSide; ++line) {
        for (int start = 0; start + iCount <= kSide; ++start) {
            const MatchList run{across ? GetIdx(start, line) : GetIdx(line, start), across ? 1 : kSide,
                                iCount};
            // Testing the first cell is enough to reject parts of a longer run, as those were
            // recorded earlier: a five in columns 2 to 6 rules out the fours that start at 2 and
            // 3.
            const Code& code = maMatch[run.first];
            if (!IsUniform(kinds, run) || (across ? code.across : code.down) > 0)
                continue;
            across ? AddRow(run) : AddColumn(run);
            start += iCount; // a run that starts right after this one waits for the next pass
        }
    }
}

void MatchFinder::AddRow(MatchList run) {
    for (int i = 0; i < run.iCount; ++i) {
        const int cell = run.At(i);
        maMatch[cell].across = static_cast<char>(run.iCount);
        maMatch[cell].role = IsSwapped(cell) ? Role::Spot : Role::Member;
        if (IsSwapped(cell) && run.iCount > kPlainRun)
            run.iSBIndex = cell;
    }
    mRuns.push_back(run);
}

/// A column takes over the spot of the first row it crosses, and of one that it crosses in a swapped cell.
void MatchFinder::AddColumn(MatchList run) {
    // Say a row 0, 1, 2 and a column 2, 11, 20 share cell 2. Both runs get 2 as their spot, its
    // role becomes Crossing, and SpecialAt(2) gives a Bomb.
    bool hasCrossed = false;
    for (int i = 0; i < run.iCount; ++i) {
        const int cell = run.At(i);
        Code& code = maMatch[cell];
        code.down = static_cast<char>(run.iCount);
        code.role = Role::Member;
        if (code.across > 0) {
            run.bUse = true;
            if ((IsSwapped(cell) || !std::exchange(hasCrossed, true)) && CheckUseMatchList(cell)) {
                code.role = Role::Crossing;
                run.iSBIndex = cell;
            }
        } else if (IsSwapped(cell)) {
            code.role = Role::Spot;
            if (run.iCount > kPlainRun)
                run.iSBIndex = cell;
        }
    }
    mRuns.push_back(run);
}

/// Moves the spot of the row through a cell there, unless another column has done so.
bool MatchFinder::CheckUseMatchList(int cell) {
    // AddColumn asks only about a cell with a row through it, so the search succeeds. It meets the
    // row before any column, because rows are pushed first.
    MatchList& row = *std::ranges::find_if(mRuns, [cell](const MatchList& run) { return run.Holds(cell); });
    if (std::exchange(row.bUse, true))
        return false;
    row.iSBIndex = cell;
    return true;
}

/// A long run that neither a swap nor a crossing has given a spot has it in its first cell.
void MatchFinder::MatchLineInspection(MatchList& run) {
    if (run.bUse || run.iCount == kPlainRun || run.iSBIndex >= 0)
        return;
    run.iSBIndex = run.first;
    maMatch[run.first].role = Role::Spot;
}

SBlockType MatchFinder::SpecialAt(int cell) const {
    const Code& code = maMatch[cell];
    if (code.role != Role::Spot && code.role != Role::Crossing)
        return SBlockType::None;
    // Length goes before shape: a five that crosses a three gives a colour bomb, not a bomb.
    if (code.across == kColorBombRun || code.down == kColorBombRun)
        return SBlockType::ColorBomb;
    if (code.role == Role::Crossing)
        return SBlockType::Bomb;
    if (code.across == kLineRun)
        return SBlockType::VLine;
    return code.down == kLineRun ? SBlockType::HLine : SBlockType::None;
}

int MatchFinder::GetTargetTransform(int cell) const {
    for (const MatchList& run : mRuns)
        if (run.iSBIndex >= 0 && run.Holds(cell))
            return run.iSBIndex;
    return -1;
}

} // namespace orlivane

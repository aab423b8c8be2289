/*
 * Follows the falls of a map both ways to tell where refills can come from. The constructor turns
 * the links round into mPrevious, which lets IsCutOff climb a chain to its top, while Fed spreads
 * refills out from the springs. Loops must be ruled out with IsOnLoop first, as a climb round one
 * may not end.
 */
#include "stages/check/Currents.h"

#include <algorithm>

namespace orlivane {

Currents::Currents(const MapData& map) : mMap(map) {
    mPrevious.fill(kNoCell);
    for (const int cell : kCells)
        if (const int next = map.maDir[cell].next; next >= 0) {
            mConfluences[next] = mPrevious[next] != kNoCell;
            mPrevious[next] = cell;
        }
}

Heading Currents::HeadingOf(int from, int to) {
    // A warp from 10 to 30 spans 20, no multiple of 9, so it counts as kRight though it also goes
    // down.
    if ((to - from) % Constant::CELL_X == 0)
        return to >= from ? kDown : kUp;
    return to > from ? kRight : kLeft;
}

bool Currents::IsOnLoop(int cell) const {
    int at = mMap.maDir[cell].next;
    // The limit ends a walk caught in a loop that does not pass through `cell`.
    for (int steps = 0; at >= 0 && at != cell && steps < Constant::CELL_COUNT; ++steps)
        at = mMap.maDir[at].next;
    return at == cell;
}

bool Currents::IsSpring(int cell) const {
    return mMap.maBTile[cell] != TileType::None && mPrevious[cell] == kNoCell &&
           mMap.maDir[cell].source != FallLink::Source::NoCreate;
}

Heading Currents::FlowAt(int cell) const {
    return mPrevious[cell] != kNoCell ? HeadingOf(mPrevious[cell], cell)
                                      : HeadingOf(cell, mMap.maDir[cell].next);
}

bool Currents::IsCutOff(int cell, const CellSet& shut) const {
    for (; mPrevious[cell] != kNoCell; cell = mPrevious[cell])
        if (shut[mPrevious[cell]])
            return true;
    return !IsSpring(cell);
}

std::array<int, 2> Currents::SlideSourcesOf(int cell) const {
    if (mPrevious[cell] == kNoCell)
        return {kOffBoard, kOffBoard};
    const Heading flow = FlowAt(cell);
    // Swapping the parts turns the flow sideways. For cell 40 fed from 31, {0, 1} gives {1, 0},
    // and the sources are 32 and 30.
    const Heading across{flow.dy, flow.dx};
    const int upstream = Beside(cell, -flow);
    return {Beside(upstream, across), Beside(upstream, -across)};
}

bool Currents::CanSlide(int from, int to) const {
    const Heading flow = FlowAt(from);
    return flow.dx * (ColumnOf(to) - ColumnOf(from)) + flow.dy * (RowOf(to) - RowOf(from)) > 0;
}

CellSet Currents::Fed(const CellSet& shut) const {
    CellSet fed;
    const auto isFed = [&](int cell) {
        const auto slidesIn = [&](int from) { return Has(fed, from) && CanSlide(from, cell); };
        return IsSpring(cell) || Has(fed, mPrevious[cell]) ||
               std::ranges::any_of(SlideSourcesOf(cell), slidesIn);
    };
    // Repeats until a pass adds nothing, as a cell may be fed by one that comes later in kCells.
    for (bool grew = true; grew;) {
        grew = false;
        for (const int cell : kCells)
            if (!fed[cell] && !shut[cell] && isFed(cell))
                grew = fed[cell] = true;
    }
    return fed;
}

} // namespace orlivane

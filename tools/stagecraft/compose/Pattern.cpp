/*
 * Measures and transforms 9 x 9 drawings, giving back a new pattern and leaving the original as it
 * was. One rotation serves both the positions of signs and the directions of arrows. Lifting and
 * bridging work on rows and columns as drawn, so they belong before turning.
 */
#include "stagecraft/compose/Pattern.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kMiddle = Constant::CELL_X / 2;

Heading Turn(Heading step, Heading fall) {
    // Falling right, {1, 0}, sends down {0, 1} to {1, 0} and right {1, 0} to {0, -1}, which is up.
    // Falling down changes nothing.
    return {step.dx * fall.dy + step.dy * fall.dx, step.dy * fall.dy - step.dx * fall.dx};
}

int LastRowOf(const CellSet& cells) {
    int last = 0;
    for (const int cell : kCells)
        last = cells[cell] ? RowOf(cell) : last;
    return last;
}

bool AnyBeyond(const CellSet& cells, int cell, Heading step) {
    while (cell != kOffBoard && !cells[cell])
        cell = Beside(cell, step);
    return cell != kOffBoard;
}

} // namespace

char ArrowOf(Heading heading) {
    // The heading must be one of kHeadings, or the index runs past the arrows.
    return kArrows[std::ranges::find(kHeadings, heading) - kHeadings.begin()];
}

CellSet Pattern::Where(std::string_view wanted) const {
    return CellsWhere([&](int cell) { return wanted.find(signs[cell]) != wanted.npos; });
}

bool Pattern::IsMirrored() const {
    const CellSet cells = Cells();
    return std::ranges::all_of(kCells, [&](int cell) {
        return cells[cell] == cells[GetIdx(2 * kMiddle - ColumnOf(cell), RowOf(cell))];
    });
}

Pattern Pattern::Turned(Heading fall) const {
    Pattern turned{name};
    for (const int cell : kCells) {
        const Heading to = Turn({ColumnOf(cell) - kMiddle, RowOf(cell) - kMiddle}, fall);
        const std::size_t arrow = kArrows.find(signs[cell]);
        turned.signs[GetIdx(kMiddle + to.dx, kMiddle + to.dy)] =
            arrow == kArrows.npos ? signs[cell] : ArrowOf(Turn(kHeadings[arrow], fall));
    }
    return turned;
}

Pattern Pattern::SeatedOn(const Pattern& shape) const {
    constexpr int kLastRow = Constant::CELL_Y - 1;
    if (LastRowOf(~Where(".")) < kLastRow)
        return *this;
    // For a shape that ends in row 6, the lift is 2 * 9 = 18 signs: the motif loses its top two
    // rows and gains two plain ones below.
    const std::size_t lift = (kLastRow - LastRowOf(shape.Cells())) * Constant::CELL_X;
    return {name, signs.substr(lift) + std::string(lift, kPlain)};
}

Pattern Pattern::Bridged() const {
    const CellSet cells = Cells();
    Pattern bridged = *this;
    for (const int cell : kCells)
        if (!cells[cell] && AnyBeyond(cells, cell, kUp) && AnyBeyond(cells, cell, kDown))
            bridged.signs[cell] = kGap;
    return bridged;
}

} // namespace orlivane

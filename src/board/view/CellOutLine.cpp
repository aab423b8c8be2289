/*
 * Finds a cell's border pieces once and then switches them on or off by asking which neighbours
 * are inside the board.
 */
#include "board/view/CellOutLine.h"

#include "engine/scene/Object.h"

namespace orlivane {

namespace {

struct Piece {
    const char* name;
    GridStep towards;
};

constexpr Piece kLines[] = {
    {"Line_Up", {0, -1}}, {"Line_Down", {0, 1}}, {"Line_Left", {-1, 0}}, {"Line_Right", {1, 0}}};
constexpr Piece kCorners[] = {
    {"Up_Left", {-1, -1}}, {"Up_Right", {1, -1}}, {"Down_Left", {-1, 1}}, {"Down_Right", {1, 1}}};

} // namespace

CellOutLine::CellOutLine(Object& outLine) {
    for (std::size_t i = 0; i < mLine.size(); ++i) {
        mLine[i] = &outLine.Child("Line").Child(kLines[i].name);
        mBigEdge[i] = &outLine.Child("BigEdge").Child(kCorners[i].name);
        mSmallEdge[i] = &outLine.Child("SmallEdge").Child(kCorners[i].name);
    }
    InActiveAllOutLine();
}

void CellOutLine::InActiveAllOutLine() {
    // With every neighbour inside, no side has a line, and without a line no corner shows either.
    Show([](GridStep) { return true; });
}

void CellOutLine::Show(const std::function<bool(GridStep)>& isInside) {
    for (std::size_t i = 0; i < mLine.size(); ++i) {
        mLine[i]->SetActive(!isInside(kLines[i].towards));

        // A corner belongs to the line above or below the cell.
        const GridStep corner = kCorners[i].towards;
        const bool hasLine = !isInside({0, corner.dy});
        // Say the cell above is outside and the one to the upper right inside: the small edge
        // Up_Right shows. That other cell, if the one below it is inside, has no line there and
        // does not draw the same corner again.
        mBigEdge[i]->SetActive(hasLine && !isInside(corner) && !isInside({corner.dx, 0}));
        mSmallEdge[i]->SetActive(hasLine && isInside(corner));
    }
}

} // namespace orlivane

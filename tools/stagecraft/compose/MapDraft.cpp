/*
 * Builds a map as one string of codes per cell, beginning with the shape's signs and appending
 * what is laid on it, until Rows prints the result. Patterns arrive as drawn and are turned to the
 * fall before their cells are used. The layings speak to each other through mBelt, mTaken and
 * mFloorless, so their order counts: the conveyor goes before the motif, whose pieces must know
 * the belt, and artifacts go after it, since they look for taken tops and floored feet. Codes are
 * added before some checks are finished, which is why a refused draft cannot be used further.
 */
#include "stagecraft/compose/MapDraft.h"

#include "board/model/TileGroups.h"

#include <fmt/format.h>

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kMiddle = Constant::CELL_X / 2;

std::string CodeOfShapeSign(char sign) {
    if (sign >= '1' && sign <= '9')
        return {'w', sign};
    // Letters count on from 'A' as digits do from '1': 'C' becomes "W3".
    if (sign >= 'A' && sign <= 'I')
        return {'W', static_cast<char>('1' + sign - 'A')};
    if (sign == '!')
        return "!+_"; // a gem there would leave it for good after its first match
    return sign == Pattern::kPlain ? "" : std::string{sign};
}

/// How much of a part a shape may cut away. What is left of a mirrored motif on a mirrored shape still looks
/// meant.
int PercentToSpare(std::string_view part) {
    return part == kFloor ? 30 : part == kWall ? 20 : 0;
}

/// The width and height of the rectangle of one sign that starts at a cell.
Heading SizeOfPlot(const Pattern& motif, int corner) {
    // Counts equal signs to the right and downward from the corner. Two plots of the same sign
    // that touch would be measured as one, so neighbouring plots need different signs or a space
    // between them.
    const auto extent = [&](Heading step) {
        int length = 0;
        for (int cell = corner; cell != kOffBoard && motif.signs[cell] == motif.signs[corner];
             cell = Beside(cell, step))
            ++length;
        return length;
    };
    return {extent(kRight), extent(kDown)};
}

/// Hidden cells in a thin line read as holes; a mass of them reads as a room to be dug out.
bool IsSolid(const CellSet& cells) {
    const CellSet thick = CellsWhere([&](int cell) {
        const auto has = [&](Heading step) { return Has(cells, Beside(cell, step)); };
        return cells[cell] && (has(kLeft) || has(kRight)) && (has(kUp) || has(kDown));
    });
    // At least half of the cells need a neighbour both sideways and up or down. A 2 x 3 block with
    // six cells trailing off in a row just passes (12 >= 12); with seven it fails (12 < 13).
    return 2 * thick.count() >= cells.count();
}

} // namespace

MapDraft::MapDraft(const Pattern& shape, Heading fall, Style style)
    : mDrawnShape(shape), mFall(fall), mStyle(std::move(style)) {
    // The shape is also kept as drawn, because SeatedOn and IsMirrored reason in drawn rows and
    // columns and would use the wrong axis after a sideways turn.
    const Pattern turned = shape.Turned(fall);
    mCells = turned.Cells();
    mFloorless = turned.Where("!123456789ABCDEFGHI");
    std::ranges::transform(turned.signs, mCodes.begin(), CodeOfShapeSign);
}

bool MapDraft::LayConveyor(const Pattern& belt) {
    const Pattern turned = belt.Turned(mFall);
    mBelt = turned.Where(kArrows);
    mFloorless |= mBelt;
    for (const int cell : kCells)
        if (mBelt[cell])
            Add(cell, std::string{'c', turned.signs[cell]});
    return (mBelt & ~mCells).none();
}

bool MapDraft::LayMotif(const Pattern& drawn, const std::vector<Role>& roles) {
    // Seating comes before turning, since it lifts the motif along the drawn rows.
    const Pattern motif = drawn.SeatedOn(mDrawnShape).Turned(mFall);
    for (const Role& role : roles) {
        if (role.part.empty())
            continue;
        if (!Fits(motif.Where(role.part), role))
            return false;
        if (role.part != kFloor &&
            !(role.part == kPlots ? LayPlots(motif, *role.ingredient) : LayPieces(motif, role)))
            return false;
    }
    // The floor waits until the other roles are laid: it is light where mTaken is set and skips
    // what they added to mFloorless.
    if (const auto floor = std::ranges::find(roles, kFloor, &Role::part); floor != roles.end())
        LayFloor(motif, *floor->ingredient);
    return true;
}

bool MapDraft::Fits(const CellSet& marks, const Role& role) const {
    const CellSet room = role.part == kFloor ? mCells & ~mFloorless : mCells;
    const int kept = static_cast<int>((marks & room).count());
    const int spare = mDrawnShape.IsMirrored() ? PercentToSpare(role.part) : 0;
    // On a mirrored shape, a wall of 20 marks has to keep 16 (1600 >= 20 * 80); on any other
    // shape, all 20. Posts and plots may never lose a cell.
    return kept >= role.ingredient->fewest && kept <= role.ingredient->most &&
           kept * 100 >= static_cast<int>(marks.count()) * (100 - spare);
}

bool MapDraft::LayPieces(const Pattern& motif, const Role& role) {
    const CellSet cells = motif.Where(role.part) & mCells;
    mTaken |= cells;
    if (role.ingredient->feature == "hidden cells")
        return IsSolid(cells) && LayHiddenCells(cells);
    for (const int cell : kCells) {
        if (!cells[cell])
            continue;
        const std::string code = CodeOf(*role.ingredient, motif.signs[cell] == role.part[1], cell);
        // The result is used unchecked, so each piece code in the ingredient table must parse on
        // its own once its colour is filled in.
        const TileType front = ParseCell(code)->front;
        if (mBelt[cell] && FillsCell(front))
            return false;
        mFloorless[cell] = mFloorless[cell] || IsFixture(front);
        Add(cell, code);
    }
    return true;
}

bool MapDraft::LayPlots(const Pattern& motif, const Ingredient& ingredient) {
    const CellSet plots = motif.Where(kPlots);
    // Fits spares plots nothing, so they lie wholly on the shape by now. Cells are visited row by
    // row, so the first untaken cell of a plot is its top left corner; LayPlot then takes the
    // rest, which are passed over.
    return (plots & mFloorless).none() && std::ranges::all_of(kCells, [&](int cell) {
               return !plots[cell] || mTaken[cell] ||
                      LayPlot(cell, SizeOfPlot(motif, cell), ingredient, motif.signs[cell] == kPlots[1]);
           });
}

bool MapDraft::LayPlot(int corner, Heading size, const Ingredient& ingredient, bool heavy) {
    const bool isPainting = ingredient.feature == "paintings";
    // A painting 2 wide and 3 high asks for "a23", and ParseCell decides whether that size exists.
    // Other plots must be 2 x 2.
    const std::string painting = fmt::format("a{}{}", size.dx, size.dy);
    if (isPainting ? !ParseCell(painting) : size != Heading{2, 2})
        return false;
    const std::string code = CodeOf(ingredient, heavy, corner);
    if (isPainting)
        Add(corner, painting);
    for (int dy = 0; dy < size.dy; ++dy)
        for (int dx = 0; dx < size.dx; ++dx) {
            const int cell = Beside(corner, {dx, dy});
            // A painting has its cover code on each cell. Other plots put theirs on the corner,
            // and "&" on the remaining three.
            Add(cell, isPainting || cell == corner ? code : "&");
            mTaken[cell] = true;
        }
    return true;
}

/// Layer by layer from the open cells: along the fall where it can, else toward the nearer side.
bool MapDraft::LayHiddenCells(CellSet hidden) {
    const Heading across{mFall.dy, mFall.dx};
    for (CellSet before; hidden != before;) {
        before = hidden;
        // The open cells are fixed for the whole pass, so a cell uncovered now serves its
        // neighbours only in the next one. The loop ends when a pass changes nothing; cells still
        // hidden then cannot be reached without growing against the fall, and the laying fails.
        const CellSet open = mCells & ~before;
        for (const int cell : kCells) {
            const int offset = (ColumnOf(cell) - kMiddle) * across.dx + (RowOf(cell) - kMiddle) * across.dy;
            const Heading outward = offset < 0 ? -across : across;
            for (const Heading growth : {mFall, outward, -outward})
                if (hidden[cell] && Has(open, Beside(cell, -growth))) {
                    Add(cell, std::string{'e', ArrowOf(growth)});
                    hidden[cell] = false;
                }
        }
    }
    return hidden.none();
}

/// The floor takes in the whole motif: lightly under the other obstacles, heavily where a part is not played.
void MapDraft::LayFloor(const Pattern& motif, const Ingredient& ingredient) {
    const CellSet cells = ~motif.Where(".") & mCells & ~mFloorless;
    // At tier 1, slates put "s2" on an 'x' that no obstacle took, but "s1" under one that was
    // taken and on any 'o'.
    for (const int cell : kCells)
        if (cells[cell])
            Add(cell, CodeOf(ingredient, !mTaken[cell] && motif.signs[cell] != kFloor[0], cell));
    mFloorless |= cells;
}

bool MapDraft::LayArtifacts(std::string_view code) {
    // Walking against the fall from the far edge, the first cell of the shape is the foot of its
    // lane.
    const CellSet feet = CellsWhere([this](int cell) {
        return FirstInLane(cell, -mFall) == cell && mCodes[cell].find('w') != 0 &&
               mCodes[cell].find("go") == std::string::npos;
    });
    for (const int cell : kCells)
        if (feet[cell])
            Add(cell, "go");

    const int offset = code == "A1" ? 1 : 2;
    // The column doubles as the index of a cell in the first row, so it names a lane only while
    // the fall runs up or down.
    for (const int column : {kMiddle - offset, kMiddle + offset}) {
        const int top = FirstInLane(column, mFall);
        if (top == kOffBoard || mTaken[top])
            return false;
        Add(top, code);
    }
    return (feet & mFloorless).none();
}

void MapDraft::LinkTo(const MapDraft& previous) {
    for (const int cell : kCells)
        if (FirstInLane(cell, mFall) == cell && previous.FirstInLane(cell, mFall) != kOffBoard)
            Add(cell, "L");
}

int MapDraft::FirstInLane(int cell, Heading along) const {
    while (Beside(cell, -along) != kOffBoard)
        cell = Beside(cell, -along);
    while (cell != kOffBoard && !mCells[cell])
        cell = Beside(cell, along);
    return cell;
}

/// Two colours part the board into its inside and its outside, which keeps every symmetry.
std::string MapDraft::CodeOf(const Ingredient& ingredient, bool heavy, int cell) const {
    const Ingredient::Codes& codes = ingredient.codes[mStyle.tier];
    std::string code(heavy ? codes.heavy : codes.light);
    // Offsets 0 and 1 are the three middle lanes, columns 3 to 5 in a vertical fall. An end of the
    // tints is read even for a code without "#", so they must not be empty.
    const int offset = std::abs(mFall.dx == 0 ? ColumnOf(cell) - kMiddle : RowOf(cell) - kMiddle);
    std::ranges::replace(code, '#', offset < 2 ? mStyle.tints.front() : mStyle.tints.back());
    return code;
}

void MapDraft::Add(int cell, std::string_view code) {
    if (!code.empty())
        mCodes[cell] += fmt::format("{}{}", mCodes[cell].empty() ? "" : "+", code);
}

bool MapDraft::Holds(std::string_view code) const {
    // This is a plain substring search: "i1" is also found within "co+i1".
    return std::ranges::any_of(mCodes,
                               [&](const std::string& codes) { return codes.find(code) != codes.npos; });
}

std::string MapDraft::Rows() const {
    constexpr std::size_t kNarrowest = 2;
    const std::size_t width = std::max(kNarrowest, std::ranges::max(mCodes, {}, &std::string::size).size());
    std::string rows;
    for (const int cell : kCells) {
        const std::string code = mCodes[cell].empty() ? "." : mCodes[cell];
        rows += ColumnOf(cell) == 0 ? "  " : "";
        rows += ColumnOf(cell) == Constant::CELL_X - 1 ? code + '\n' : fmt::format("{:{}} ", code, width);
    }
    return rows;
}

} // namespace orlivane

#pragma once

#include "stagecraft/compose/Ingredient.h"
#include "stagecraft/compose/Pattern.h"

#include <vector>

namespace orlivane {

/// The cells of a map in the making: a shape, and the things laid on it. Each laying answers whether the
/// thing fits; after a no the draft is good for nothing.
class MapDraft {
public:
    /// How hard the obstacles are, and the letters of the colours that coloured ones take.
    struct Style {
        int tier = 0;
        std::string tints;
    };

    /// An ingredient, and the part of the motif that it plays; no part if it takes no cells.
    struct Role {
        const Ingredient* ingredient;
        std::string_view part;
    };

    /// Patterns are handed in as drawn, and turned here.
    MapDraft(const Pattern& shape, Heading fall, Style style);

    bool LayConveyor(const Pattern& belt);
    bool LayMotif(const Pattern& motif, const std::vector<Role>& roles);
    /// Goal cells at the foot of each chain, and the first artifacts at the top.
    bool LayArtifacts(std::string_view code);
    /// Each lane that both maps have draws on the other map's.
    void LinkTo(const MapDraft& previous);

    bool Holds(std::string_view code) const;
    /// The rows as a stage file has them, with the columns aligned.
    std::string Rows() const;

private:
    bool Fits(const CellSet& marks, const Role& role) const;
    bool LayPieces(const Pattern& motif, const Role& role);
    bool LayPlots(const Pattern& motif, const Ingredient& ingredient);
    bool LayPlot(int corner, Heading size, const Ingredient& ingredient, bool heavy);
    bool LayHiddenCells(CellSet hidden);
    void LayFloor(const Pattern& motif, const Ingredient& ingredient);
    std::string CodeOf(const Ingredient& ingredient, bool heavy, int cell) const;
    void Add(int cell, std::string_view code);
    /// The first cell that the shape has in the lane of `cell`, going `along` from the edge of the grid.
    int FirstInLane(int cell, Heading along) const;

    Pattern mDrawnShape;
    Heading mFall;
    Style mStyle;
    CellSet mCells;
    /// Where a back tile or a fixture leaves no room for a floor, and where a motif has put something.
    CellSet mFloorless, mTaken;
    CellSet mBelt;
    std::array<std::string, Constant::CELL_COUNT> mCodes;
};

} // namespace orlivane

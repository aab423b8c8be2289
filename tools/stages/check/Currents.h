#pragma once

#include "core/tables/MapData.h"
#include "stages/Cells.h"

namespace orlivane {

/// How blocks would move through a map, worked out from its layers alone. The map must outlive it. All but
/// IsConfluence and IsOnLoop take it that no cell is either.
class Currents {
public:
    explicit Currents(const MapData& map);

    /// The way from one cell to another as the board reckons it: any link that changes column is sideways.
    static Heading HeadingOf(int from, int to);

    /// Two cells fall into it. Refills would all go to one of the two chains.
    bool IsConfluence(int cell) const { return mConfluences[cell]; }
    bool IsOnLoop(int cell) const;
    bool IsSpring(int cell) const;
    Heading FlowAt(int cell) const;

    /// With these cells shut, no refill comes down the cell's chain.
    bool IsCutOff(int cell, const CellSet& shut) const;
    /// The cells that the board waits for a slide from while this one is empty; either may be off the grid.
    std::array<int, 2> SlideSourcesOf(int cell) const;
    bool CanSlide(int from, int to) const;
    /// The cells that refills get to, by falls and slides, with these cells shut.
    CellSet Fed(const CellSet& shut) const;

private:
    static constexpr int kNoCell = -1;

    const MapData& mMap;
    std::array<int, Constant::CELL_COUNT> mPrevious;
    CellSet mConfluences;
};

} // namespace orlivane

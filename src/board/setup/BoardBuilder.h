#pragma once

#include "board/Concern.h"
#include "core/kinds/BlockType.h"

namespace orlivane {

class CellData;
struct MapData;

/// Builds the cells and blocks of a stage from its maps.
class BoardBuilder : public Concern {
public:
    using Concern::Concern;

    /// Draws the border of the map in play.
    void SettingCellOutLine();

    bool IsConveyerStage = false;

protected:
    /// Builds every map at once.
    void CreateCellBlockData();

private:
    void CreateCell(int iNo, int iIndex);
    void CreateBlock(CellData& cell, const MapData& map);
    BlockType GetRandomType_First(const CellData& cell, const MapData& map);
    void RequireChainsToEnd(int iNo) const;
    void SetAllCellPrevIndex(int iNo);
    void SetAllCellStartIndex(int iNo);
    int GetCellStartIndex(const CellData& cell) const;
    void SetUpFirstMap();
    void SettingPaintingChild(CellData& parent);
    void Set2x2CellChild(CellData& parent);
    void SettingOutLine(CellData& cell);
};

} // namespace orlivane

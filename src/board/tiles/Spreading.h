#pragma once

#include "board/Concern.h"
#include "core/kinds/MissionType.h"
#include "core/kinds/TileType.h"

namespace orlivane {

class CellData;

/// The two covers that creep on after a move that removed neither: Multi01 grows over a block, and a web
/// swallows one.
class Spreading : public Concern {
public:
    using Concern::Concern;

    /// For each step of waiting for a move: spreads each kind of cover by one cell, if that is due.
    void SpreadCovers();

    /// No spreading is due. A swap clears it, and a swap back sets it again. On a map without covers it stays
    /// clear, so those of the next map spread as play reaches them.
    bool mbInfectionCheck = true;
    /// A cover that has just spread is pulsing, and no drag may start.
    bool mIsProgressMissionIndicate = false;

private:
    /// What a cover spreads onto, in the order it prefers them.
    enum class SearchBlockType { Normal, LineBomb, ColorBomb };

    void InfectionMulti01() { Infect(TileType::Multi01, MissionType::Multi01); }
    void InfectionMulti02() { Infect(TileType::Web, MissionType::Web); }
    void Infect(TileType cover, MissionType goal);
    CellData* FindVictim(TileType cover) const;
    CellData* SearchNearBlock(const CellData& cell, SearchBlockType type) const;
};

} // namespace orlivane

#pragma once

#include "board/model/SPangType.h"
#include "board/tiles/TileDamage.h"
#include "core/kinds/SBlockType.h"
#include "core/tables/MapData.h"
#include "playtest/bot/Move.h"

#include <bitset>
#include <optional>
#include <span>

namespace orlivane {

class Wishes;

/// What a player can see coming of a move: its matches and the blasts they set off, but not what falls into
/// place afterwards. It reads only what is on show, and changes nothing.
class Forecast {
public:
    Forecast(const Board& board, const Wishes& wishes, Move move);

    float Worth() const { return mWorth; }

private:
    struct Piece {
        BlockType type = BlockType::None;
        SBlockType special = SBlockType::None;
    };
    using Area = std::vector<int>;
    using CellSet = std::bitset<Constant::CELL_COUNT>;

    void Match(Move move);
    void Combine(SPangType combination, Move move);
    void FireColorBomb(BlockType color, SBlockType becomes);
    void Fire(SBlockType special, int cell);
    void Blast(const Area& area, bool takesCompass);
    void Clear(int cell);
    void Splash(int cell, BlockType color);
    void HitFront(int cell, TileHit hit);
    bool Harms(const CellData& cell, TileHit hit) const;
    void HitBack(int cell);
    void Take(int cell);
    void SpreadJewelTiles(const Area& area);
    void CarryArtifacts(Move move);

    const CellData& Cell(int index) const;
    Area Around(int centre, std::span<const GridStep> steps) const;
    /// The cells that are less than that many columns, or less than that many rows, from the centre.
    Area Bands(int centre, int columns, int rows) const;

    const Board& mBoard;
    const Wishes& mWishes;
    MapData::Layer<Piece> mPieces;
    /// What has been counted already.
    CellSet mTaken, mFrontsHit, mBacksHit;
    float mWorth = 0;
};

/// The legal move with the best forecast, if there is any. The moves left play no part in the choice.
std::optional<Move> BestMove(const Board& board);

} // namespace orlivane

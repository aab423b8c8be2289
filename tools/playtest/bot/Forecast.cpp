/*
 * Picks the bot's next move by adding up what each legal move would earn at once. A forecast works
 * on its own copy of the blocks, with the swap already made, and leaves the tiles as they are on
 * the board. Its constructor runs either the match or the combination, lets hits spread from cell
 * to cell through recursive calls, and then moves the artifacts through the cells that were
 * emptied. Three sets of cells record what has been paid for, so overlapping runs and blasts don't
 * pay twice.
 */
#include "playtest/bot/Forecast.h"

#include "board/Board.h"
#include "playtest/bot/Wishes.h"

#include <algorithm>

namespace orlivane {

namespace {

/// The share of a special's worth that is lost by setting it off. It is less than all, because one that is
/// kept for too long tends to go off by accident.
constexpr float kSpending = 0.6f;
/// The share of a new special's worth that it gains by lying beside another.
constexpr float kPairing = 0.5f;

} // namespace

std::optional<Move> BestMove(const Board& board) {
    const Wishes wishes(board);
    std::optional<Move> best;
    float bestWorth = 0;
    for (const Move move : LegalMoves(board)) {
        // The first move is taken whatever its worth, as a forecast may be negative: of -3 and -5,
        // -3 wins in either order. On a tie the earlier move stays.
        if (const float worth = Forecast(board, wishes, move).Worth(); !best || worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    }
    return best;
}

// Both cells of the move must hold a block, as LegalMoves makes sure. The artifacts come last,
// because they fall by what mTaken holds once all clearing is done.
Forecast::Forecast(const Board& board, const Wishes& wishes, Move move) : mBoard(board), mWishes(wishes) {
    for (const CellData* cell : board.Cells())
        if (const BlockData* block = cell->Block())
            mPieces[cell->miIdx] = {block->mType, block->mSType};
    std::swap(mPieces[move.from], mPieces[move.to]);

    const SPangType combination = Swap::CombinationOf(*Cell(move.from).Block(), *Cell(move.to).Block());
    combination == SPangType::None ? Match(move) : Combine(combination, move);
    CarryArtifacts(move);
}

void Forecast::Match(Move move) {
    MatchFinder::Kinds kinds = mBoard.MatchableKinds();
    std::swap(kinds[move.from], kinds[move.to]);
    std::ranges::replace(kinds, BlockType::Compass, BlockType::None);
    const MatchFinder found(kinds, move.to, move.from);

    for (const MatchList& run : found.Runs()) {
        Area cells;
        for (int i = 0; i < run.iCount; ++i)
            cells.push_back(run.At(i));
        SpreadJewelTiles(cells);
        for (const int cell : cells)
            Clear(cell);
    }
    // New specials are priced after all runs are cleared, so that a neighbour which this move uses
    // up is no partner. With no goal to raise it, a line is worth 14, or 14 * 1.5 = 21 beside a
    // special that stays.
    for (int cell = 0; cell < Constant::CELL_COUNT; ++cell) {
        if (const SBlockType born = found.SpecialAt(cell); born != SBlockType::None) {
            const auto isPartner = [&](Direction side) {
                const CellData* other = mBoard.IsPossibleSwap(Cell(cell), side);
                return other && !mTaken[other->miIdx] && IsSpecial(mPieces[other->miIdx].special);
            };
            mWorth += mWishes.OfSpecial(born) * (std::ranges::any_of(kSides, isPartner) ? 1 + kPairing : 1);
        }
    }
}

void Forecast::Combine(SPangType combination, Move move) {
    // The pieces are swapped already, so the dragged block is now at move.to. If it is the colour
    // bomb, its partner lies at move.from. The partner is copied, because the loop below wipes its
    // special.
    const bool dragsColorBomb = mPieces[move.to].special == SBlockType::ColorBomb;
    const Piece partner = mPieces[dragsColorBomb ? move.from : move.to];
    for (const int cell : {move.from, move.to}) {
        Piece& piece = mPieces[cell];
        if (IsSpecial(piece.special))
            mWorth +=
                mWishes.OfBlock(piece.type, piece.special) - kSpending * mWishes.OfSpecial(piece.special);
        // Wiped, so that the blast to come can't set this special off again through Take.
        piece.special = SBlockType::None;
    }
    // Bands takes distances below its limits: 1 gives just the centre's own column or row, 2 gives
    // three of them, and CELL_X columns cover the whole board.
    switch (combination) {
    case SPangType::LineX2: return Blast(Bands(move.to, 1, 1), false);
    case SPangType::LineBomb: return Blast(Bands(move.to, 2, 2), false);
    case SPangType::BombX2: return Blast(Around(move.to, kDoubleBombArea), true);
    case SPangType::ColorBombX2: return Blast(Bands(move.to, Constant::CELL_X, 0), true);
    default: return FireColorBomb(partner.type, partner.special);
    }
}

void Forecast::FireColorBomb(BlockType color, SBlockType becomes) {
    Area targets;
    for (int cell = 0; cell < Constant::CELL_COUNT; ++cell)
        if (mPieces[cell].type == color)
            targets.push_back(cell);
    SpreadJewelTiles(targets);
    for (const int cell : targets) {
        Clear(cell);
        // Which way each line will run is left to the dice, so half are taken to run either way.
        Fire(!IsLine(becomes) ? becomes : cell % 2 ? SBlockType::HLine : SBlockType::VLine, cell);
    }
}

void Forecast::Fire(SBlockType special, int cell) {
    // The comparisons turn into 1 or 0: a vertical line asks for one column and no rows, since no
    // distance is below 0.
    if (IsLine(special))
        Blast(Bands(cell, special == SBlockType::VLine, special == SBlockType::HLine), false);
    else if (special == SBlockType::Bomb)
        Blast(Around(cell, kBombArea), true);
}

void Forecast::Blast(const Area& area, bool takesCompass) {
    SpreadJewelTiles(area);
    for (const int cell : area) {
        const BlockType type = mPieces[cell].type;
        if (Cell(cell).IsExistFrontTile()) {
            HitFront(cell, {.isSBlock = true});
            continue;
        }
        HitBack(cell);
        if (IsColor(type) || IsObstacle(type) || (type == BlockType::Compass && takesCompass))
            Take(cell);
    }
}

/// A gem is matched, or picked by a colour bomb.
void Forecast::Clear(int cell) {
    if (mTaken[cell])
        return;
    // The splash comes before the test for a cover, so even a covered gem reaches its neighbours.
    // Such a gem isn't taken, and a second run through it splashes again without being paid again.
    Splash(cell, mPieces[cell].type);
    if (Cell(cell).IsExistFrontTile())
        return HitFront(cell, {});
    HitBack(cell);
    Take(cell);
}

void Forecast::Splash(int cell, BlockType color) {
    for (const Direction side : kSides) {
        const CellData* neighbor = mBoard.GetNeighbor(Cell(cell), side);
        if (!neighbor)
            continue;
        const TileType front = neighbor->mFType;
        const BlockType block = neighbor->HasFrontTile() ? BlockType::None : mPieces[neighbor->miIdx].type;
        if (IsPossibleSplashPangInFTile(front) || IsCrayonBox(front) ||
            ColorIndexOf(front) == ColorIndexOf(color) || front == ExtensionTowards(side))
            HitFront(neighbor->miIdx, {.colorCheck = color});
        else if (IsDisBlock(block) || (isColorDisBlock(block) && ColorIndexOf(block) == ColorIndexOf(color)))
            Take(neighbor->miIdx);
    }
}

void Forecast::HitFront(int cell, TileHit hit) {
    const CellData& target = Cell(cell);
    // The cells of one group of lamps share the entry of their parent cell, so three of them hit
    // by a move pay once.
    const bool countsOnce = IsComboLight(target.mFType) && target.mIBigCellParentIndex != CellData::kNoGroup;
    const int counted = countsOnce ? target.mIBigCellParentIndex : cell;
    // A hit that does no harm isn't recorded, so a later one can still count: an iron box ignores
    // a match, but pays when a blast gets to it.
    if (mFrontsHit[counted] || !Harms(target, hit))
        return;
    mFrontsHit[counted] = true;
    mWorth += mWishes.OfFront(counted);
}

bool Forecast::Harms(const CellData& cell, TileHit hit) const {
    const TileType front = cell.mFType;
    if (front == TileType::Cave_Close)
        return false;
    if (hit.isSBlock)
        return front != TileType::Web && !IsMapExtension(front);
    if (!IsCrayonBox(front))
        return !IsIronBox(front);
    const CellData* box = mBoard.GetCellData(cell.mIBigCellParentIndex);
    return box && std::ranges::any_of(box->mListCrayonChild, [hit](const CellData::Crayon& crayon) {
               return !crayon.isDead && crayon.blockType == hit.colorCheck;
           });
}

void Forecast::HitBack(int cell) {
    // A plain back tile is only wished for as a jewel tile, which a hit alone does not make it.
    if (mBacksHit[cell] || Cell(cell).mBType == TileType::Normal)
        return;
    mBacksHit[cell] = true;
    mWorth += mWishes.OfBack(cell);
}

void Forecast::SpreadJewelTiles(const Area& area) {
    if (std::ranges::none_of(area, [this](int cell) { return Cell(cell).mBType == TileType::JewelTile; }))
        return;
    for (const int cell : area) {
        if (mBacksHit[cell] || !JewelSpread::CheckPossibleBreeding(Cell(cell)))
            continue;
        mBacksHit[cell] = true;
        mWorth += mWishes.OfBack(cell);
    }
}

void Forecast::Take(int cell) {
    if (mTaken[cell])
        return;
    // Marked before Fire, which may come back to this cell: two bombs in reach of each other would
    // otherwise set each other off without end.
    mTaken[cell] = true;
    const Piece piece = mPieces[cell];
    mWorth += mWishes.OfBlock(piece.type, piece.special) + mWishes.OfStirring(cell);
    if (IsLineOrBomb(piece.special)) {
        // With no goal to raise its price, a line costs 0.6 * 14 = 8.4 to set off, which its blast
        // has to earn back.
        mWorth -= kSpending * mWishes.OfSpecial(piece.special);
        Fire(piece.special, cell);
    }
}

/// Each falls as many cells as are emptied ahead of it.
void Forecast::CarryArtifacts(Move move) {
    for (const CellData* start : mBoard.Cells()) {
        const int at = start->miIdx;
        if (!IsArtifact(mPieces[at].type) || !start->IsOpen())
            continue;
        const CellData* end = start;
        // Each taken cell along the chain moves the end on by one: with two of the next three
        // cells taken, the artifact lands two cells further. The walk stops at a cell that isn't
        // open, and the end stays once it is a goal spot.
        for (const CellData* ahead = start; ahead && ahead->IsOpen();
             ahead = mBoard.GetCellData(ahead->miNextIdx))
            if (mTaken[ahead->miIdx] && !end->mbArtifactEnd)
                end = &Cell(end->miNextIdx);
        // An artifact that the swap itself moved is measured from where it lay before, so that the
        // swap counts as part of its way.
        const int before = at == move.from ? move.to : at == move.to ? move.from : at;
        mWorth += mWishes.OfCarrying(mPieces[at].type, before, end->miIdx);
    }
}

const CellData& Forecast::Cell(int index) const {
    return *mBoard.GetCellData(index);
}

Forecast::Area Forecast::Around(int centre, std::span<const GridStep> steps) const {
    Area area;
    for (const GridStep step : steps)
        if (const CellData* cell = mBoard.GetNeighbor(Cell(centre), step))
            area.push_back(cell->miIdx);
    return area;
}

Forecast::Area Forecast::Bands(int centre, int columns, int rows) const {
    const CellData& middle = Cell(centre);
    Area area;
    for (const CellData* cell : mBoard.Cells())
        if (std::abs(cell->miX - middle.miX) < columns || std::abs(cell->miY - middle.miY) < rows)
            area.push_back(cell->miIdx);
    return area;
}

} // namespace orlivane

/*
 * Waits until the player has been idle for a while, then wiggles the blocks of a possible move or
 * reports that there is none. StepHint keeps the time and starts the search; FindHint tries the
 * patterns tier by tier, then pairs that start from a special, and returns an empty Hint if
 * nothing fits. The wiggling blocks are remembered in mHinted, and HintClear must run to stop them
 * and to allow another search.
 */
#include "board/turn/Hints.h"

#include "board/Board.h"
#include "board/turn/HintPatterns.h"

#include <algorithm>

namespace orlivane {

namespace {

bool CanBeDragged(const BlockData& block) {
    return block.Cell() && !block.Cell()->IsExistFrontTile();
}

} // namespace

void Hints::StepHint() {
    if (mbShowHintCheck || mbHintPause)
        return;
    mfElapseTime_ShowHint += mBoard->FrameTime();
    if (mfElapseTime_ShowHint <= Constant::TIME_SHOWHINT_DELAY)
        return;
    // If a move is found, the flag stops further searches until HintClear. If not, it stays false
    // and the time is not reset, so the next waiting step searches again.
    mbShowHintCheck = SearchHintBlock();
    // A board without a move is shuffled or lost, but not while the few-moves banner is up, as there is only
    // the one banner, nor while an icon is on its way, as its points may yet win the stage.
    if (mbShowHintCheck)
        mBoard->ResetShuffleCount();
    else if (!mBoard->bShowFewMoveUI && !mBoard->IsIconInFlight())
        mBoard->ResolveNoMoves();
}

// A pause keeps the time already waited; only a call with false sets it back to 0.
void Hints::HintClear(bool pause) {
    for (BlockData* block : std::exchange(mHinted, {}))
        block->View().DisableHint();
    mbHintPause = pause;
    mbShowHintCheck = false;
    if (!pause)
        mfElapseTime_ShowHint = 0;
}

bool Hints::SearchHintBlock() {
    const Hint hint = FindHint();
    if (!hint)
        return false;
    Wiggle(*hint.mover, *hint.destination);
    for (BlockData* other : hint.others)
        Wiggle(*other, *hint.destination);
    // A pair has no other blocks, so the partner wiggles towards the mover instead.
    if (hint.others.empty())
        Wiggle(*hint.destination->Block(), *hint.mover->Cell());
    return true;
}

void Hints::Wiggle(BlockData& block, const CellData& towards) {
    block.View().EnableHint(CheckHintBlockMoveDir(*block.Cell(), towards));
    mHinted.push_back(&block);
}

Direction Hints::CheckHintBlockMoveDir(const CellData& from, const CellData& to) {
    if (from.miX != to.miX)
        return from.miX > to.miX ? Direction::Left : Direction::Right;
    // Y grows downwards: from (2, 5) to (2, 3) gives Up, because 5 > 3.
    if (from.miY != to.miY)
        return from.miY > to.miY ? Direction::Up : Direction::Down;
    return Direction::None;
}

Hints::Hint Hints::FindHint() const {
    std::vector<BlockData*> movers = mBoard->Blocks();
    std::erase_if(movers,
                  [](const BlockData* block) { return !IsGem(block->mType) || !CanBeDragged(*block); });

    // The tiers are the outer loop, so a better pattern anywhere on the board beats a weaker one
    // of an earlier block.
    for (const HintTier& tier : HintTiers())
        for (BlockData* mover : movers)
            for (const HintPattern& pattern : tier.patterns)
                if (Hint hint = FitPattern(*mover, pattern, tier.sparesColorBomb))
                    return hint;
    // Pairs are tried only when no pattern fits, first those that a colour bomb starts.
    for (const bool colorBombs : {true, false})
        for (BlockData* mover : movers)
            if (Hint hint = mover->IsColorBomb() == colorBombs ? FindPair(*mover) : Hint())
                return hint;
    return {};
}

Hints::Hint Hints::FitPattern(BlockData& mover, const HintPattern& pattern, bool sparesColorBomb) const {
    const auto joins = [&](GridStep step) {
        const CellData* cell = mBoard->GetNeighbor(*mover.Cell(), step);
        // A block in a prison still joins a match; one under any other front tile does not.
        return cell && cell->Block() && cell->Block()->mType == mover.mType &&
               (!cell->HasFrontTile() || IsPrison(cell->mFType));
    };
    if (mover.IsColorBomb() || !std::ranges::all_of(pattern.others, joins))
        return {};
    CellData* to = mBoard->GetNeighbor(*mover.Cell(), pattern.destination);
    // The destination must hold a block too, since the move is a swap.
    if (!to || !to->Block() || to->IsExistFrontTile() || (sparesColorBomb && to->Block()->IsColorBomb()))
        return {};

    Hint hint{&mover, to};
    for (GridStep step : pattern.others)
        hint.others.push_back(mBoard->GetNeighbor(*mover.Cell(), step)->Block());
    return hint;
}

Hints::Hint Hints::FindPair(BlockData& mover) const {
    const BlockData* partner =
        IsSpecial(mover.mSType) ? IsExistBlockInAllSides(*mover.Cell(), !mover.IsColorBomb()) : nullptr;
    // The neighbour found may be an ordinary gem, so CombinationOf decides whether the two make a
    // pair.
    if (!partner || Swap::CombinationOf(mover, *partner) == SPangType::None)
        return {};
    return {&mover, partner->Cell()};
}

/// The first loose neighbour that is worth a look: for a line or a bomb (`bSBlock`) that is not always the
/// special beside it. A colour bomb looks past a compass, which it cannot take.
const BlockData* Hints::IsExistBlockInAllSides(const CellData& cell, bool bSBlock) const {
    for (Direction side : kSides) {
        const CellData* neighbor = mBoard->GetNeighbor(cell, side);
        const BlockData* block = neighbor && !neighbor->HasFrontTile() ? neighbor->Block() : nullptr;
        if (!block || (bSBlock && side == Direction::Right && !IsLineOrBomb(block->mSType)))
            continue;
        if (IsGem(block->mType) || (bSBlock && block->mType == BlockType::Compass))
            return block;
    }
    return nullptr;
}

} // namespace orlivane

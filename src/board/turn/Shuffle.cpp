/*
 * Decides what becomes of a board without a move: the stage ends, or the loose blocks are mixed.
 * ResolveNoMoves puts the board in ShuffleWait, the only state in which ShuffleBlock acts and Deal
 * still places blocks. Deal does not check that the new layout has a move, so ResolveNoMoves may
 * be called again, up to a limit.
 */
#include "board/turn/Shuffle.h"

#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "engine/motion/Tween.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kMaxFruitlessShuffles = 10;
constexpr int kShortestRun = 3;
/// The fewest linked cells that are worth shuffling.
constexpr std::size_t kRoomToPlay = 5;
constexpr int kExchanges = 500;
constexpr float kShakeSeconds = 0.6f;
constexpr float kSlideSeconds = 0.2f;

bool IsFree(const CellData* cell) {
    return cell && cell->IsOpen() && cell->Block();
}

} // namespace

void Shuffle::ResolveNoMoves() {
    // With the counter at 10 the next call ends the stage, so at most ten shuffles run without a
    // reset.
    if (mFruitlessShuffles == kMaxFruitlessShuffles || DeadEndColorCheck() || DeadEndCellCheck()) {
        // The popup first: it opens only on a stage that has not failed yet.
        mBoard->Screen().ShowDeadEndPopup();
        mBoard->mGameState = GameState::ResultFail;
    } else {
        ++mFruitlessShuffles;
        mBoard->mGameState = GameState::ShuffleWait;
        mBoard->Screen().ShowShuffle(true);
    }
}

bool Shuffle::DeadEndColorCheck() const {
    return std::ranges::none_of(kBlockColors, [this](BlockType color) {
        const auto hasColor = [color](const CellData* cell) {
            return IsFree(cell) && cell->Block()->mType == color;
        };
        // Free blocks of two red and two blue are a dead end; with a third red they are not,
        // wherever the three lie.
        return std::ranges::count_if(mBoard->Cells(), hasColor) >= kShortestRun;
    });
}

bool Shuffle::DeadEndCellCheck() const {
    return std::ranges::none_of(mBoard->Cells(), [this](const CellData* cell) {
        std::vector<const CellData*> linked;
        CheckLinkedCell(linked, cell);
        return linked.size() >= kRoomToPlay;
    });
}

// Collects a linked group depth first. The list also marks the cells already seen, without which
// two neighbours would call each other forever. A start cell that is not free leaves it empty.
void Shuffle::CheckLinkedCell(std::vector<const CellData*>& linked, const CellData* cell) const {
    if (!IsFree(cell) || std::ranges::count(linked, cell) > 0)
        return;
    linked.push_back(cell);
    for (Direction side : kSides)
        CheckLinkedCell(linked, mBoard->GetNeighbor(*cell, side));
}

void Shuffle::ShuffleBlock() {
    if (mBoard->mGameState != GameState::ShuffleWait)
        return;
    mBoard->HintClear(false);
    if (std::vector<BlockData*> blocks = PickShuffleBlock(); !blocks.empty())
        mBoard->Run(Deal(std::move(blocks)));
}

std::vector<BlockData*> Shuffle::PickShuffleBlock() const {
    std::vector<BlockData*> blocks = mBoard->Blocks();
    std::erase_if(blocks, [](const BlockData* block) {
        return !IsFree(block->Cell()) || IsArtifact(block->mType) || IsObstacle(block->mType);
    });
    return blocks;
}

// The list comes by value, as the routine outlives the call in ShuffleBlock that starts it.
Routine Shuffle::Deal(std::vector<BlockData*> blocks) {
    PlaySound(eSoundType::Stage_Shuffle);
    std::vector<CellData*> cells;
    for (BlockData* block : blocks) {
        block->View().StartShakeBlockObj();
        cells.push_back(block->Cell());
    }
    const int count = static_cast<int>(cells.size());
    // The cells only trade places, so each block still gets a cell of its own; two equal picks
    // change nothing.
    for (int i = 0; i < kExchanges; ++i) {
        const int first = mBoard->Dice().Range(0, count);
        std::swap(cells[first], cells[mBoard->Dice().Range(0, count)]);
    }
    co_await Seconds(kShakeSeconds);

    for (int i = 0; i < count; ++i) {
        // Comes before the state check, so the shaking ends even for blocks that are not moved.
        blocks[i]->View().StopShakeBlock();
        // A pick axe that was already on its way may have set the board moving meanwhile.
        if (mBoard->mGameState != GameState::ShuffleWait)
            continue;
        blocks[i]->PlaceIn(*cells[i]);
        tween::MoveLocal(blocks[i]->Owner(), cells[i]->LocalPosition(), kSlideSeconds).With(Ease::InOutQuad);
    }
}

} // namespace orlivane

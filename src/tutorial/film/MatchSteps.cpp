/*
 * Builds the steps that slide blocks between cells and merge, clear or break what stands there.
 * Movement goes through Slide, which aims a real-time tween at a cell's place, and follow-up work
 * such as letting go of the finger hangs on the end of a slide. Breaking joins two smaller steps,
 * a change of look chosen by layer and an effect chosen by kind.
 */
#include "tutorial/film/Steps.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Sprite.h"
#include "tutorial/demo/DemoBoard.h"

#include <algorithm>

namespace orlivane::film {

namespace {

constexpr float kSwapSeconds = 0.3f;
/// An entering block gets out of the finger's way faster.
constexpr float kEnteringSwapSeconds = 0.2f;
constexpr float kFingerFadeSeconds = 0.2f;
constexpr float kMergeSeconds = 0.2f;

Tween& Slide(const DemoBoard& board, const strBlock& block, int cell, float seconds) {
    return tween::MoveLocal(*block.obj, board.PlaceOf(cell), seconds).InRealTime();
}

// Goes by the list the block came from, not by where it is: a newcomer that has settled on a cell
// still counts as entering.
bool IsEntering(const DemoBoard& board, const strBlock& block) {
    return std::ranges::count(board.mListNewBlock, block.obj, &strBlock::obj) > 0;
}

void LetGo(const strBlock& block) {
    block.imgBlock->SetDepth(strBlock::kRestDepth);
    tween::Value(*block.obj, 1, 0, kFingerFadeSeconds,
                 [&block](float alpha) { block.finger->SetAlpha(alpha); });
}

template <class Kind>
Step EffectOf(const Cells& cells, Kind kind) {
    return [=](DemoBoard& board) {
        for (const int cell : cells)
            board.TutorialAddEffect(kind, cell);
    };
}

Step SetLayer(const Cells& cells, Layer layer, std::string_view sprite) {
    if (layer == Layer::BackTile)
        return BackTiles(cells, sprite);
    if (layer == Layer::FrontTile)
        return FrontTiles(cells, sprite);
    return Become(cells, sprite);
}

// The layer alone picks the sprite to change, and Kind only the effect, so a tile kind can break
// on the block layer, as FSlateLv1 does.
template <class Kind>
Step BreakOf(const Cells& cells, Layer layer, Kind kind, std::string_view becomes) {
    return [change = SetLayer(cells, layer, becomes), effect = EffectOf(cells, kind)](DemoBoard& board) {
        change(board);
        effect(board);
    };
}

} // namespace

Step Swap(int from, int to) {
    return [=](DemoBoard& board) {
        // Both blocks are looked up before either one moves. An entering `other` takes 0.2 s, but
        // the swap still lasts the dragged block's 0.3 s.
        strBlock& dragged = board.BlockOn(from);
        const strBlock& other = board.BlockOn(to);
        dragged.ShowFinger(DemoBoard::IsOnBottomRow(from) || DemoBoard::IsOnBottomRow(to));
        dragged.imgBlock->SetDepth(strBlock::kRaisedDepth);
        Slide(board, other, from, IsEntering(board, other) ? kEnteringSwapSeconds : kSwapSeconds);
        Slide(board, dragged, to, kSwapSeconds).Then([&dragged] { LetGo(dragged); });
    };
}

Step Merge(const Cells& run, int into, std::string_view special) {
    return [=](DemoBoard& board) {
        strBlock& heir = board.BlockOn(into);
        for (const int cell : run) {
            strBlock& block = board.BlockOn(cell);
            Slide(board, block, into, kMergeSeconds).Then([&block] { block.Empty(); });
        }
        tween::After(*heir.obj, kMergeSeconds, [=, &board, &heir] {
            // The effect takes the gem's colour, so it has to come before SetLook gives the heir
            // its special look.
            board.TutorialAddEffect(heir.GemColor(), into);
            heir.SetLook(special);
        }).InRealTime();
    };
}

Step Fall(const std::vector<Move>& moves, float seconds) {
    return [=](DemoBoard& board) {
        // Cells are looked up while the earlier slides have only begun, so {1, 6} may stand before
        // {6, 11}: the block leaving 6 is still the one found there.
        for (const auto [from, to] : moves)
            Slide(board, board.BlockOn(from), to, seconds);
    };
}

Step Enter(const std::vector<Move>& moves, float seconds) {
    return [=](DemoBoard& board) {
        for (const auto [block, to] : moves)
            Slide(board, board.mListNewBlock[block], to, seconds);
    };
}

Step Clear(const Cells& cells) {
    return [=](DemoBoard& board) {
        for (const int cell : cells) {
            strBlock& block = board.BlockOn(cell);
            // The colour must be read before Empty.
            board.TutorialAddEffect(block.GemColor(), cell);
            block.Empty();
        }
    };
}

Step Break(const Cells& cells, Layer layer, BlockType kind, std::string_view becomes) {
    return BreakOf(cells, layer, kind, becomes);
}

Step Break(const Cells& cells, Layer layer, TileType kind, std::string_view becomes) {
    return BreakOf(cells, layer, kind, becomes);
}

Step Remove(const Cells& cells) {
    return Become(cells, "");
}

Step Effect(const Cells& cells, BlockType kind) {
    return EffectOf(cells, kind);
}

} // namespace orlivane::film

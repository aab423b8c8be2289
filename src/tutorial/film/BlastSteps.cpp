/*
 * Builds the steps that show line, wide, bomb and colour bomb blasts by moving and switching props
 * the board already keeps. A builder only captures its arguments; the props are touched when the
 * returned step runs. A wide blast is spread over three steps that share one pair of objects, so
 * they must run as place, grow, launch with the same axis. Beams likewise leaves its props showing
 * until EndBeams.
 */
#include "tutorial/film/Steps.h"

#include "board/view/ColorBombBeam.h"
#include "engine/base/FatalError.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "tutorial/demo/DemoBoard.h"

#include <span>

namespace orlivane::film {

namespace {

constexpr float kFlightLength = 800;
constexpr float kLineFlightSeconds = 0.8f;

constexpr float kWideStartScale = 0.1f;
constexpr float kWideScale = 1.5f;
constexpr float kWideGrowSeconds = 0.5f;
constexpr float kWideFlightSeconds = 0.6f;

constexpr float kBombSeconds = 0.2f;

constexpr float kColorBombScale = 2;
constexpr float kColorBombGrowSeconds = 1.29f;
constexpr float kFirstBeamGap = 0.1f;
/// Each gap between two beams is this much of the one before.
constexpr float kBeamHaste = 0.9f;

using Pair = std::span<Object* const, 2>;

// Entries 0 and 1 serve the column, 2 and 3 the row, so a list used for both axes needs four. The
// span only points into the list.
Pair PairOf(const std::vector<Object*>& blasts, Axis axis) {
    return Pair(&blasts[axis == Axis::Column ? 0 : 2], 2);
}

void Put(Object& prop, Vec2 place, float scale) {
    prop.SetLocalPosition(place);
    prop.SetLocalScale(scale);
}

/// The first flies up or right, and the second the other way.
void Launch(Pair pair, Axis axis, float seconds) {
    Vec2 way = axis == Axis::Column ? Vec2{0, kFlightLength} : Vec2{kFlightLength, 0};
    for (Object* blast : pair) {
        // The way is added to where the blast stands, so a row pair at x ends at x + 800 and x -
        // 800, and has to be placed anew before the next launch.
        tween::MoveLocal(*blast, blast->LocalPosition() + way, seconds).Then([blast] {
            blast->SetActive(false);
        });
        way = -way;
    }
}

void TutorialAddPangBombEffect(const DemoBoard& board, int cell) {
    Object& blast = *board.mBombBlast;
    blast.SetLocalPosition(board.PlaceOf(cell));
    blast.SetActive(true);
    tween::After(blast, kBombSeconds, [&blast] { blast.SetActive(false); });
}

void Strike(Object& beam, Vec2 from, Vec2 to, BlockType color) {
    beam.SetActive(true);
    ColorBombBeam& lightning = beam.GetOrAdd<ColorBombBeam>();
    lightning.SettingLineRenderer(from, to);
    lightning.SettingColor(color);
}

} // namespace

Step LineBlast(int cell, Axis axis, std::string_view sprite) {
    return [=](DemoBoard& board) {
        const Pair pair = PairOf(board.mListPangBlock, axis);
        for (Object* blast : pair) {
            Put(*blast, board.PlaceOf(cell), 1);
            blast->Get<Sprite>().SetName(sprite);
            blast->SetActive(true);
        }
        Launch(pair, axis, kLineFlightSeconds);
    };
}

Step PlaceWideBlast(int cell, Axis axis) {
    return [=](DemoBoard& board) {
        // Only place and scale are set; the pair is not shown until GrowWideBlast, which grows it
        // from 0.1 to 1.5.
        for (Object* blast : PairOf(board.mListPangBlock2, axis))
            Put(*blast, board.PlaceOf(cell), kWideStartScale);
    };
}

Step GrowWideBlast(Axis axis) {
    return [=](DemoBoard& board) {
        for (Object* blast : PairOf(board.mListPangBlock2, axis)) {
            blast->SetActive(true);
            tween::Scale(*blast, kWideScale, kWideGrowSeconds).With(Ease::OutQuad);
        }
    };
}

Step LaunchWideBlast(Axis axis) {
    return [=](DemoBoard& board) { Launch(PairOf(board.mListPangBlock2, axis), axis, kWideFlightSeconds); };
}

Step BombBlast(int cell) {
    return [=](DemoBoard& board) {
        board.BlockOn(cell).boomSpark->SetActive(false);
        TutorialAddPangBombEffect(board, cell);
    };
}

Step Beams(int cell, const Cells& targets, BlockType color) {
    return [=](DemoBoard& board) {
        // All targets are checked before a prop is touched, so a wrong layout throws without a
        // half-shown bomb.
        for (const int target : targets)
            if (board.BlockOn(target).GemColor() != color)
                throw FatalError("a tutorial's colour bomb strikes cell {}, which holds another colour",
                                 target);

        Object& bomb = *board.mColorBombSpriteAni;
        Put(bomb, board.PlaceOf(cell), 1);
        bomb.SetActive(true);
        tween::Scale(bomb, kColorBombScale, kColorBombGrowSeconds).With(Ease::InOutQuad);

        float gap = kFirstBeamGap, delay = 0;
        // Delays add up shrinking gaps: three targets are struck at 0.1, 0.19 and 0.271 s. The sum
        // stays below 1 s for any number, so the last beam comes while the bomb is still growing
        // for its 1.29 s. Target i uses beam i, so there must be at least as many beams as
        // targets.
        for (std::size_t i = 0; i < targets.size(); ++i, gap *= kBeamHaste) {
            delay += gap;
            tween::After(bomb, delay, [=, &board, target = targets[i]] {
                Strike(*board.mListColorBombBeam[i], board.WorldPlaceOf(cell), board.WorldPlaceOf(target),
                       color);
            });
        }
    };
}

Step EndBeams() {
    return [](DemoBoard& board) {
        board.mColorBombSpriteAni->SetActive(false);
        for (Object* beam : board.mListColorBombBeam)
            beam->SetActive(false);
    };
}

} // namespace orlivane::film

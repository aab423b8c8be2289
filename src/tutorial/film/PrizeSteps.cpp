/*
 * Builds the steps in which prizes leave the board or grow into view. Money and floating blocks
 * share FlyAway, a chain of swelling for 1 s, then moving and fading for 0.8 s, then switching
 * off. Where the flying picture is a separate prop, StandIn first sets it over the thing it comes
 * from. Artifacts and paintings move and grow at once, with no fade.
 */
#include "tutorial/film/Steps.h"

#include "board/view/CaveDoor.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "tutorial/demo/DemoBoard.h"

namespace orlivane::film {

namespace {

// The entering blocks whose places the flights aim at
constexpr int kMoneyTarget = 17;
constexpr int kFloatTarget = 25;

constexpr float kSwellScale = 2;
constexpr float kSwellSeconds = 1;
constexpr float kFlightSeconds = 0.8f;

constexpr float kBagOpenSeconds = 0.7f;

constexpr float kArtifactScale = 2.5f;
constexpr float kArtifactRiseSeconds = 0.7f;
constexpr float kArtifactGrowSeconds = 0.8f;

constexpr float kPaintingScale = 1.5f;
constexpr float kPaintingSeconds = 1.2f;

/// It swells where it is, and then fades on its way to the target.
void FlyAway(Object& prize, Sprite& picture, const strBlock& target) {
    // An earlier flight may have left this picture at alpha 0, and StandIn does not restore it.
    picture.SetAlpha(1);
    tween::Scale(prize, kSwellScale, kSwellSeconds).With(Ease::InOutCubic).Then([&prize, &picture, &target] {
        tween::Value(prize, 1, 0, kFlightSeconds, [&picture](float alpha) { picture.SetAlpha(alpha); });
        // Aims at the stored originPos, not at where the target block stands now, so a newcomer
        // that has already slid in does not draw the flight after it.
        tween::MoveLocal(prize, target.originPos, kFlightSeconds).With(Ease::InOutCubic).Then([&prize] {
            prize.SetActive(false);
        });
    });
}

/// Shows a prop in the place of something on the board.
void StandIn(Object& prop, const Object& original) {
    // World coordinates are used because the two need not share a parent; the scale goes back to 1
    // because a flight ends at 2.
    prop.SetWorldPosition(original.WorldPosition());
    prop.SetLocalScale(1);
    prop.SetActive(true);
}

void PayOut(const DemoBoard& board, Object& money, const Object& source) {
    StandIn(money, source);
    FlyAway(money, money.Get<Sprite>(), board.mListNewBlock[kMoneyTarget]);
}

void Float(const DemoBoard& board, const strBlock& block) {
    block.imgBlock->SetDepth(strBlock::kFloatDepth);
    FlyAway(*block.obj, *block.imgBlock, board.mListNewBlock[kFloatTarget]);
}

} // namespace

Step GoldBarMove(int box, const std::vector<int>& pieces) {
    return [=](DemoBoard& board) {
        for (const int piece : pieces) {
            // The piece number picks both the bar in the box and the prop in mListGold.
            Object& atRest = board.mListCell[box].goldBar->ChildAt(piece);
            atRest.SetActive(false);
            PayOut(board, *board.mListGold[piece], atRest);
        }
    };
}

Step BagCoinMove(int coin, int cell) {
    return [=](DemoBoard& board) { PayOut(board, *board.mListCoin[coin], *board.mListCell[cell].obj); };
}

Step OpenBags(const Cells& cells) {
    return [open = Become(cells, "Bag_Open"), close = Become(cells, "Bag_Close")](DemoBoard& board) {
        open(board);
        // Closing looks the cells up again 0.7 s later, so the bags must still stand there, or
        // other blocks get the look.
        tween::After(board.Root(), kBagOpenSeconds, [close, &board] { close(board); });
    };
}

Step BlockFloatMove(const Cells& cells) {
    return [=](DemoBoard& board) {
        for (const int cell : cells)
            Float(board, board.BlockOn(cell));
    };
}

Step DoorMove(TileType state, int cell) {
    return [=](DemoBoard& board) { SwingDoor(*board.mListCell[cell].door, state == TileType::Cave_Open); };
}

Step ReleaseCave(int cell) {
    return [=](DemoBoard& board) {
        board.mListCell[cell].cave->SetActive(false);
        board.mListCell[cell].backTile->SetName("TileDefault");
        board.TutorialAddEffect(TileType::Cave_Open, cell);
        // The blank block that has stood under the cave plays the treasure.
        board.mListBlock[cell].SetLook("Cave_Airplane");
        // Taken from mListBlock by number, not through BlockOn, so it is the block laid out on
        // this cell, whatever has moved since.
        Float(board, board.mListBlock[cell]);
    };
}

Step RaiseArtifact(int from, int to) {
    return [=](DemoBoard& board) {
        const strBlock& artifact = board.BlockOn(from);
        artifact.imgBlock->SetDepth(strBlock::kRaisedDepth);
        // Both tweens start now, so the artifact still grows for 0.1 s after it has arrived.
        tween::MoveLocal(*artifact.obj, board.PlaceOf(to), kArtifactRiseSeconds).With(Ease::InOutCubic);
        tween::Scale(*artifact.obj, kArtifactScale, kArtifactGrowSeconds).With(Ease::InOutCubic);
    };
}

Step RevealPainting(int cell) {
    return [=](DemoBoard& board) {
        Object& buried = *board.mListCell[cell].paintinig;
        buried.SetActive(false);
        StandIn(*board.mPainting, buried);
        tween::MoveLocal(*board.mPainting, board.PlaceOf(cell), kPaintingSeconds).With(Ease::InOutCubic);
        tween::Scale(*board.mPainting, kPaintingScale, kPaintingSeconds).With(Ease::InOutCubic);
    };
}

} // namespace orlivane::film

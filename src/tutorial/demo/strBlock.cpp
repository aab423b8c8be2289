/*
 * Dresses one template object as a gem, an animated gem, a bomb or nothing. SetLook clears the old
 * picture through Empty and then fills either the still sprite or the animated one, so the two
 * don't show a gem together. The look isn't stored apart: IsVisible and GemColor read it back from
 * the sprites.
 */
#include "tutorial/demo/strBlock.h"

#include "board/model/BlockGroups.h"
#include "board/view/BlockView.h"
#include "board/view/SpriteNames.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

// The two positions are recorded before a film moves anything, and Reset and ShowFinger work from
// them. fingerPos is read through finger, so finger must stay declared before it.
strBlock::strBlock(Object& block)
    : obj(&block),
      imgBlock(&block.Get<Sprite>("BaseImg")),
      img2DSprite(&block.Get<Sprite>("SpriteImg")),
      img2DSpriteAnim(&block.Get<FrameAnimation>("SpriteImg")),
      boomSpark(&block.Child("boomSpark")),
      finger(&block.Get<Sprite>("finger")),
      originPos(block.LocalPosition()),
      fingerPos(finger->Owner().LocalPosition()) {}

void strBlock::Reset() {
    obj->SetActive(true);
    obj->SetLocalPosition(originPos);
    obj->SetLocalScale(1);
    imgBlock->SetDepth(kRestDepth);
    imgBlock->SetAlpha(1);
    finger->Owner().SetActive(false);
    SetLook("");
}

void strBlock::SetLook(std::string_view look) {
    Empty();
    // Set on each call, because Empty leaves the sparks alone and they would outlast a change of
    // look. The bomb's picture itself goes to the still sprite below.
    boomSpark->SetActive(look.ends_with("Frame"));
    if (look == "ColorBomb")
        SetSpriteData(look, BlockView::kColorBombRate, BlockView::kColorBombSize);
    else if (look.ends_with("Vertical") || look.ends_with("Horizontal"))
        SetSpriteData(look, BlockView::kLineRate, BlockView::kBlockSize);
    else
        imgBlock->SetName(look);
}

void strBlock::SetSpriteData(std::string_view frames, float rate, float size) {
    img2DSprite->Owner().SetActive(true);
    img2DSprite->SetSize(Vec2{size});
    img2DSpriteAnim->SetFrames(frames);
    img2DSpriteAnim->SetRate(rate);
}

void strBlock::Empty() {
    imgBlock->SetName("");
    img2DSprite->Owner().SetActive(false);
}

void strBlock::ShowFinger(bool fromTheSide) {
    // Turned about the fingertip, which rests on the block's middle, so that the hand lies to its right.
    constexpr float kSideTurn = 60;
    const float turn = fromTheSide ? kSideTurn : 0;
    Object& hand = finger->Owner();
    hand.SetLocalRotation(turn);
    // Turning the hand alone would swing the fingertip off the block's middle, so its offset from
    // the template is turned by the same angle. With a turn of 0 it is simply fingerPos.
    hand.SetLocalPosition(Affine::From(Vec2{0}, turn, Vec2{1}).Direction(fingerPos));
    hand.SetActive(true);
    finger->SetAlpha(1);
}

bool strBlock::IsVisible() const {
    // The sparks count too: a bomb whose gem was hidden by Empty is still visible, and BlockOn
    // still finds it.
    return obj->IsActive() && (imgBlock->Frame() || img2DSprite->Owner().IsActive() || boomSpark->IsActive());
}

BlockType strBlock::GemColor() const {
    // The animated sprite is asked only while it is active, since Empty hides it without clearing
    // what it last showed.
    const std::string_view look = (img2DSprite->Owner().IsActive() ? img2DSprite : imgBlock)->Name();
    for (const BlockType color : kBlockColors)
        if (look.starts_with(GetBlockSpriteNameByType(color)))
            return color;
    return BlockType::None;
}

} // namespace orlivane

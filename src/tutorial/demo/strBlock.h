#pragma once

#include "core/kinds/BlockType.h"
#include "engine/base/Math.h"

#include <string_view>

namespace orlivane {

class FrameAnimation;
class Object;
class Sprite;

/// A block of the demonstration board: only a picture, made of the template "Tutorial/Block".
struct strBlock {
    explicit strBlock(Object& block);

    /// Blank, and back where the template has it.
    void Reset();
    /// Takes a sprite name. A line gem or a colour bomb is animated, a bomb has sparks, and "" shows nothing.
    void SetLook(std::string_view look);
    /// Hides the gem, but not a bomb's sparks.
    void Empty();
    /// On a block of the bottom row the hand comes from the side, so that it stays on the board.
    void ShowFinger(bool fromTheSide);

    bool IsVisible() const;
    /// The colour of the gem it shows; None for anything else.
    BlockType GemColor() const;

    // Depths of the still sprite: among the gems, over them, and over the front tiles too
    static constexpr int kRestDepth = 7;
    static constexpr int kRaisedDepth = 8;
    static constexpr int kFloatDepth = 20;

    Object* obj;
    Sprite* imgBlock;
    Sprite* img2DSprite;
    FrameAnimation* img2DSpriteAnim;
    Object* boomSpark;
    Sprite* finger;
    Vec2 originPos;
    Vec2 fingerPos;

private:
    void SetSpriteData(std::string_view frames, float rate, float size);
};

} // namespace orlivane

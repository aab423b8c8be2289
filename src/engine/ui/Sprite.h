#pragma once

#include "engine/ui/Widget.h"

#include <string_view>

namespace orlivane {

class FrameAnimation;
struct SpriteFrame;

/// Shows a sprite of the atlases. One that was drawn with slice borders keeps them when it is stretched.
class Sprite : public Widget {
public:
    /// The way in which a partly filled sprite grows.
    enum class FillDirection { Right, Left, Up, Down };

    std::string_view Name() const;
    /// An empty name shows nothing; an unknown one is a FatalError.
    void SetName(std::string_view name);
    /// The same for a sprite that was looked up beforehand, and must last as long as it is shown.
    void SetFrame(const SpriteFrame* frame);
    /// What it shows now, which a FrameAnimation on its object decides if there is one.
    const SpriteFrame* Frame() const;

    float FillAmount() const { return mFillAmount; }
    /// How much is shown, from 0 to 1; the rest is cut off.
    void SetFillAmount(float amount) { mFillAmount = amount; }
    void SetFlip(bool x, bool y) { mMirror = {x ? -1 : 1, y ? -1 : 1}; }

    void Draw(Canvas& canvas) const override;
    bool DrawsOnAnyThread() const override { return true; }
    /// One that shows nothing and fades nothing is passed over by drawing: an empty holder of a picture
    /// that may come, as each cell of a board has several.
    bool AffectsDrawing() const override { return mFrame || mAnimation || Alpha() != 1; }

protected:
    void Load(const Data& settings) override;

private:
    friend class FrameAnimation;

    Vec2 NaturalSize() const override;
    void FadingChanged() override;
    Vec2 DrawnSize() const;
    Rect FilledPart(Vec2 size) const;

    const SpriteFrame* mFrame = nullptr;
    const FrameAnimation* mAnimation = nullptr;
    Vec2 mMirror{1};
    float mFillAmount = 1;
    FillDirection mFillDirection = FillDirection::Right;
    bool mAdditive = false;
    bool mKeepAspect = false;
};

} // namespace orlivane

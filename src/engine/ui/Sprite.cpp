/*
 * Draws a sprite frame as one piece, or as up to nine when it has borders, so that stretching
 * leaves the corners alone. Frame picks what to show, DrawnSize how large, and FilledPart which
 * part of it is visible; Draw cuts each piece to that part and crops its source to match. Whatever
 * changes whether the sprite affects drawing must call RefreshDrawing on the owner, as SetFrame,
 * FadingChanged and Load do.
 */
#include "engine/ui/Sprite.h"

#include "engine/data/Resources.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/render/Atlases.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>

namespace orlivane {

namespace {

/// Where the borders of a sprite fall along one axis: in the widget, and in the sprite from 0 to 1.
struct Cuts {
    std::array<float, 4> at, source;
};

/// Borders that don't fit are narrowed alike.
Cuts Cut(float length, float natural, float lowBorder, float highBorder) {
    const float squeeze = lowBorder + highBorder > length ? length / (lowBorder + highBorder) : 1;
    const float half = length / 2;
    // A length of 100, a natural size of 50 and borders of 10 give cuts at -50, -40, 40, 50 and
    // sources 0, 0.2, 0.8, 1. With a length of 10, squeeze is 0.5 and the cuts are -5, 0, 0, 5:
    // the middle vanishes and the borders share the room.
    return {{-half, lowBorder * squeeze - half, half - highBorder * squeeze, half},
            {0, lowBorder / natural, 1 - highBorder / natural, 1}};
}

/// The share of `source` that goes with the `shown` share of `piece`.
Rect Cropped(const Rect& source, const Rect& piece, const Rect& shown) {
    // The piece must have an area, or this divides by zero. Draw sees to it by cropping only where
    // the shown part, which lies inside the piece, has one.
    const Vec2 rate = source.Size() / piece.Size();
    return {source.min + (shown.min - piece.min) * rate, source.max + (shown.max - piece.max) * rate};
}

} // namespace

std::string_view Sprite::Name() const {
    return Frame() ? Frame()->name : std::string_view();
}

void Sprite::SetName(std::string_view name) {
    // The name is compared with mFrame, not Frame(), so a running animation doesn't affect it, and
    // setting the same name again costs no lookup.
    if (name.empty())
        SetFrame(nullptr);
    else if (!mFrame || name != mFrame->name)
        SetFrame(&GetWorld().Assets().Sprites().Get(name));
}

void Sprite::SetFrame(const SpriteFrame* frame) {
    // Asked before and after the change, since the owner needs a refresh only when the answer
    // flips, not when one frame replaces another.
    const bool drawn = AffectsDrawing();
    mFrame = frame;
    if (drawn != AffectsDrawing())
        Owner().RefreshDrawing();
}

void Sprite::FadingChanged() {
    // With a frame or an animation the sprite affects drawing whatever its alpha, so only an empty
    // one has something to refresh.
    if (!mFrame && !mAnimation)
        Owner().RefreshDrawing();
}

const SpriteFrame* Sprite::Frame() const {
    // An animation that is disabled, or has nothing to show, leaves the sprite's own frame in
    // place.
    const SpriteFrame* animated = mAnimation && mAnimation->IsEnabled() ? mAnimation->Shown() : nullptr;
    return animated ? animated : mFrame;
}

void Sprite::Draw(Canvas& canvas) const {
    const SpriteFrame* frame = Frame();
    if (!frame)
        return;
    const Vec2 size = DrawnSize();
    const Rect filled = FilledPart(size);
    // The pieces are laid out around the origin and mirrored there, so a flipped sprite stays in
    // the same rectangle.
    const Affine place = Affine::From(Placed(size).Centre(), 0, mMirror);
    if (frame->lowBorder == Vec2{0} && frame->highBorder == Vec2{0}) { // most are one piece
        const Rect whole = Rect::Around(Vec2{0}, size);
        if (const Rect shown = whole.Intersection(filled); shown.HasArea())
            canvas.DrawPart(*frame, Cropped({Vec2{0}, Vec2{1}}, whole, shown), shown, place, {}, mAdditive);
        return;
    }
    const Cuts x = Cut(size.x, frame->size.x, frame->lowBorder.x, frame->highBorder.x);
    const Cuts y = Cut(size.y, frame->size.y, frame->lowBorder.y, frame->highBorder.y);
    for (std::size_t row = 0; row < 3; ++row) {
        if (y.at[row] >= y.at[row + 1])
            continue;
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect piece{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            const Rect source{{x.source[column], y.source[row]}, {x.source[column + 1], y.source[row + 1]}};
            if (const Rect shown = piece.Intersection(filled); shown.HasArea())
                canvas.DrawPart(*frame, Cropped(source, piece, shown), shown, place, {}, mAdditive);
        }
    }
}

void Sprite::Load(const Data& settings) {
    Widget::Load(settings);
    // The frame is set directly, without SetFrame, as the refresh at the end of Load covers it
    // along with the alpha.
    if (const Data* name = settings.Find("name"); name && !name->As<std::string>().empty())
        mFrame = &GetWorld().Assets().Sprites().Get(*name);
    if (const Data* fill = settings.Find("fill"))
        mFillDirection = fill->OneOf<FillDirection>({{"right", FillDirection::Right},
                                                     {"left", FillDirection::Left},
                                                     {"up", FillDirection::Up},
                                                     {"down", FillDirection::Down}});
    settings.Read("amount", mFillAmount);
    SetFlip(settings.Get("flipX", false), settings.Get("flipY", false));
    settings.Read("additive", mAdditive);
    settings.Read("keepAspect", mKeepAspect);
    Owner().RefreshDrawing();
}

Vec2 Sprite::NaturalSize() const {
    return Frame() ? Frame()->size : Vec2{0};
}

Vec2 Sprite::DrawnSize() const {
    if (!mKeepAspect)
        return Size();
    // Needs a frame, which Draw has checked. A frame of 100 by 50 in a size of 200 by 200 has room
    // for 2 and 4 times itself; the smaller wins, giving 200 by 100.
    const Vec2 room = Size() / Frame()->size;
    return Frame()->size * std::min(room.x, room.y);
}

/// Around the middle of the sprite, and before it is flipped.
Rect Sprite::FilledPart(Vec2 size) const {
    Rect part = Rect::Around(Vec2{0}, size);
    // For a width of 100, an amount of 0.25 and Right, 75 is hidden and x runs from -50 to -25.
    const Vec2 hidden = size * (1 - std::clamp(mFillAmount, 0.f, 1.f));
    switch (mFillDirection) {
    case FillDirection::Right: part.max.x -= hidden.x; break;
    case FillDirection::Left: part.min.x += hidden.x; break;
    case FillDirection::Up: part.max.y -= hidden.y; break;
    case FillDirection::Down: part.min.y += hidden.y; break;
    }
    return part;
}

} // namespace orlivane

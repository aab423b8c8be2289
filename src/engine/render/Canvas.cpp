/*
 * Turns sprites, strips and texts into coloured quads in screen space. The drawing calls work out
 * corners in the object's space, map them through mToScreen and meet in AddQuad, which finds the
 * place in the atlas and applies the tint. From there a quad goes straight into the draw list, or
 * into a plain vector if the canvas was made for another thread.
 */
#include "engine/render/Canvas.h"

#include "engine/base/FatalError.h"
#include "engine/base/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextCache.h"

#include <algorithm>
#include <cmath>

namespace orlivane {

namespace {

// Colour (1, 0.5, 0) with alpha 0.5 becomes 128, 64, 0 and 128; additive, the last is 0 while the
// colour is still scaled by alpha.
std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    // Every corner of every quad comes here, and adding a half and cutting off is far quicker than the
    // library's rounding. It rounds as well, since the figure is never negative.
    const auto byte = [alpha](float channel) {
        const float level = std::clamp(channel, 0.f, 1.f) * alpha * 255;
        return static_cast<std::uint8_t>(level + 0.5f); // NOLINT(bugprone-incorrect-roundings)
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

float LengthOf(std::span<const Vec2> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    return length;
}

/// From a point of the path to the strip's left edge. Both stretches that meet there use it, so they join.
Vec2 ToEdge(const Canvas::Strip& strip, std::size_t index) {
    const auto& points = strip.points;
    // The direction runs from the point before to the point after, or along the one stretch at
    // either end of the path. Turned left and scaled to half the width, it is the offset. If those
    // two points coincide there is no direction, and the offset is zero rather than a division by
    // zero.
    const Vec2 along = points[std::min(index + 1, points.size() - 1)] - points[index ? index - 1 : 0];
    const float length = glm::length(along);
    return length > 0 ? Vec2{-along.y, along.x} * (strip.width / 2 / length) : Vec2{0};
}

} // namespace

Affine Canvas::ToWorld() const {
    return Affine::From(screen::ToWorld(Vec2{0}), 0, Vec2{screen::kUiScale}) * mToScreen;
}

bool Canvas::Shows(const Rect& area) const {
    return mToScreen.Bounds(area).Intersection(mClip).HasArea();
}

void Canvas::Draw(const SpriteFrame& frame, const Affine& place, Color color, bool additive) {
    DrawPart(frame, {Vec2{0}, Vec2{1}}, Rect::Around(Vec2{0}, frame.size), place, color, additive);
}

void Canvas::DrawPart(const SpriteFrame& frame, const Rect& part, const Rect& area, const Affine& place,
                      Color color, bool additive) {
    const Affine map = mToScreen * place;
    AddQuad(frame, part,
            {map * area.min, map * Vec2{area.max.x, area.min.y}, map * area.max,
             map * Vec2{area.min.x, area.max.y}},
            color, additive);
}

/// A sprite in an atlas can't repeat by itself, so each stretch is cut wherever the sprite starts over.
void Canvas::DrawStrip(const SpriteFrame& frame, const Strip& strip) {
    const float length = LengthOf(strip.points);
    // Both are needed above 0: the length is a divisor below, and without uScale no stretch would
    // cover any of the sprite.
    if (length <= 0 || strip.uScale <= 0)
        return;
    // Keeps the fraction, so an offset may grow without end or be negative: -0.25 starts at 0.75.
    float start = strip.uOffset - std::floor(strip.uOffset);
    for (std::size_t i = 1; i < strip.points.size(); ++i) {
        const Vec2 from = strip.points[i - 1], to = strip.points[i];
        const Vec2 fromEdge = ToEdge(strip, i - 1), toEdge = ToEdge(strip, i);
        const float end = start + glm::distance(from, to) / length * strip.uScale;
        const auto corner = [&](float u, float side) {
            return mToScreen * Lerp(from + fromEdge * side, to + toEdge * side, (u - start) / (end - start));
        };
        // A single stretch with uScale 2 and offset 0.5 runs from 0.5 to 2.5. It is cut at 1 and
        // 2, into quads that show 0.5 to 1, 0 to 1 and 0 to 0.5 of the sprite. A stretch of no
        // length skips the loop, so `corner` never divides by zero.
        for (float u = start; u < end;) {
            const float lap = std::floor(u);
            const float next = std::min(lap + 1, end);
            AddQuad(frame, {{u - lap, 0}, {next - lap, 1}},
                    {corner(u, -1), corner(next, -1), corner(next, 1), corner(u, 1)}, strip.color,
                    strip.additive);
            u = next;
        }
        // The next stretch takes up the sprite where this one left it.
        start = end;
    }
}

void Canvas::DrawText(const TextBlock& block, Vec2 pivot) {
    if (!mTexts)
        throw FatalError("a text can't be drawn on another thread, as its pictures are shared");
    const TextCache::Entry& text = mTexts->Get(block, *mList);
    // Moves the box so that the pivot falls on the origin: pivot (0.5, 0.5) in a box of 200 by 40
    // shifts it by (-100, -20).
    for (const auto& [frame, area] : text.pieces)
        DrawPart(frame, {Vec2{0}, Vec2{1}}, area, {.origin = -pivot * text.box});
}

void Canvas::AddQuad(const SpriteFrame& frame, const Rect& part, const std::array<Vec2, 4>& onScreen,
                     Color color, bool additive) {
    // The part is a share of the frame: 0.5 to 1 of a frame from 0.2 to 0.6 is 0.4 to 0.6 on the
    // page. The height of `span` may be negative, as page coordinates run downwards, and the sums
    // still hold.
    const Vec2 span = frame.upperRight - frame.lowerLeft;
    const Vec2 low = frame.lowerLeft + span * part.min;
    const Vec2 high = frame.lowerLeft + span * part.max;
    const auto bytes = Premultiplied(color * mTint, additive);
    const Quad quad{{{onScreen[0], low, bytes},
                     {onScreen[1], {high.x, low.y}, bytes},
                     {onScreen[2], high, bytes},
                     {onScreen[3], {low.x, high.y}, bytes}}};
    // A laid quad carries no clip and isn't tested against it here, so the clip must be given when
    // it is added to a list.
    if (mLaid)
        mLaid->push_back({frame.picture, quad});
    else
        mList->Add(*frame.picture, mClip, quad);
}

} // namespace orlivane

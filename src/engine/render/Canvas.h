#pragma once

#include "engine/render/SpriteFrame.h"

#include <array>
#include <span>
#include <vector>

namespace orlivane {

class DrawList;
class TextCache;
struct LaidQuad;
struct TextBlock;

/// What a widget draws on. Positions are in the space of the widget's object, and every colour is multiplied
/// by the widget's own and by the alphas above it. Later calls lie over earlier ones.
///
/// Frames come from `GetWorld().Assets().Sprites()`; look them up once, in Load.
class Canvas {
public:
    /// A band of even width along a path.
    struct Strip {
        std::span<const Vec2> points;
        float width = 1;
        /// The sprite lies along the path `uScale` times, starting `uOffset` of the way into it.
        float uScale = 1;
        float uOffset = 0;
        Color color;
        bool additive = false;
    };

    /// `clip` is in screen space.
    Canvas(DrawList& list, TextCache& texts, const Affine& toScreen, Color tint, const Rect& clip)
        : mList(&list), mTexts(&texts), mToScreen(toScreen), mTint(tint), mClip(clip) {}
    /// One that sets its quads down in `quads`, for a widget that draws on another thread. It draws no text.
    Canvas(std::vector<LaidQuad>& quads, const Affine& toScreen, Color tint, const Rect& clip)
        : mLaid(&quads), mToScreen(toScreen), mTint(tint), mClip(clip) {}

    /// Maps the object's space into the world, for what must stay put while the object moves.
    Affine ToWorld() const;
    /// Whether any of `area` can be seen.
    bool Shows(const Rect& area) const;

    /// A sprite at its natural size, with its middle on the origin of `place`.
    void Draw(const SpriteFrame& frame, const Affine& place, Color color = {}, bool additive = false);
    /// The `part` of a sprite (0 to 1 from its lower left), stretched over `area` in the space of `place`.
    void DrawPart(const SpriteFrame& frame, const Rect& part, const Rect& area, const Affine& place,
                  Color color = {}, bool additive = false);
    void DrawStrip(const SpriteFrame& frame, const Strip& strip);
    /// A text, with the `pivot` of its box on the origin.
    void DrawText(const TextBlock& block, Vec2 pivot);

private:
    /// The corners go anticlockwise from the one that shows the lower left of `part`.
    void AddQuad(const SpriteFrame& frame, const Rect& part, const std::array<Vec2, 4>& onScreen, Color color,
                 bool additive);

    // Where the quads go: a list and the texts painted for it, or quads laid aside.
    DrawList* mList = nullptr;
    TextCache* mTexts = nullptr;
    std::vector<LaidQuad>* mLaid = nullptr;
    Affine mToScreen;
    Color mTint;
    Rect mClip;
};

} // namespace orlivane

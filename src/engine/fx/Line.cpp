/*
 * Draws a textured strip between two world points, which Draw maps into the canvas's own space.
 */
#include "engine/fx/Line.h"

#include "engine/base/Screen.h"
#include "engine/data/Resources.h"
#include "engine/render/Atlases.h"
#include "engine/render/Canvas.h"
#include "engine/scene/World.h"

namespace orlivane {

void Line::Load(const Data& settings) {
    LoadAppearance(settings);
    mFrame = &GetWorld().Assets().Sprites().Get(settings["sprite"]);
    mWidth = settings.Get("width", mFrame->size.y);
    settings.Read("additive", mAdditive);
}

void Line::Draw(Canvas& canvas) const {
    const Affine toLocal = canvas.ToWorld().Inverse();
    const std::array points{toLocal * mPoints[0], toLocal * mPoints[1]};
    // The width shrinks as the canvas grows: if its scale is 2, the mapped axis is 0.5 long, and
    // the band looks as wide as before.
    const float width = mWidth * screen::kUiScale * glm::length(toLocal.x);
    canvas.DrawStrip(*mFrame, {points, width, mTextureScale, mTextureOffset, {}, mAdditive});
}

} // namespace orlivane

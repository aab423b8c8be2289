#pragma once

#include "engine/ui/Widget.h"

#include <array>

namespace orlivane {

struct SpriteFrame;

/// A textured band between two points of the world, wherever its object is. Its width is in UI units, and its
/// colour is the widget's.
class Line final : public Widget {
public:
    /// Point 0 is the start and point 1 the end.
    Vec2 Point(std::size_t index) const { return mPoints[index]; }
    void SetPoint(std::size_t index, Vec2 inWorld) { mPoints[index] = inWorld; }
    /// How many times the sprite lies along it.
    void SetTextureScale(float scale) { mTextureScale = scale; }
    /// How far into the sprite it starts; as this falls, the picture runs towards the end.
    float TextureOffset() const { return mTextureOffset; }
    void SetTextureOffset(float offset) { mTextureOffset = offset; }

    void Draw(Canvas& canvas) const override;
    bool DrawsOnAnyThread() const override { return true; }

protected:
    void Load(const Data& settings) override;

private:
    const SpriteFrame* mFrame = nullptr;
    std::array<Vec2, 2> mPoints{};
    float mWidth = 0;
    float mTextureScale = 1;
    float mTextureOffset = 0;
    bool mAdditive = false;
};

} // namespace orlivane

#pragma once

#include "engine/render/Picture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

/// A Sprite that can also show an image that came at run time, such as a banner from a server.
class Texture final : public Sprite {
public:
    /// Takes the place of the sprite until a name is set. Its natural size is one unit to a pixel.
    void SetImage(Image image);

private:
    std::unique_ptr<Picture> mPicture;
    SpriteFrame mImageFrame;
};

} // namespace orlivane

/*
 * Gives Sprite a frame of its own, backed by an image held in memory.
 */
#include "engine/ui/Texture.h"

namespace orlivane {

void Texture::SetImage(Image image) {
    mImageFrame.size = {image.Width(), image.Height()};
    // Taken before the image is moved into the lambda that supplies the pixels.
    const glm::ivec2 size = mImageFrame.size;
    mPicture = std::make_unique<Picture>(size.x, size.y,
                                         [pixels = std::move(image)](const auto& sink) { sink(0, pixels); });
    mImageFrame.picture = mPicture.get();
    SetFrame(&mImageFrame);
}

} // namespace orlivane

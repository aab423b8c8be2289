#include "engine/ui/Texture.h"

namespace orlivane {

void Texture::SetImage(Image image) {
    mImageFrame.size = {image.Width(), image.Height()};
    mPicture = std::make_unique<Picture>([pixels = std::move(image)] { return pixels; });
    mImageFrame.picture = mPicture.get();
    SetFrame(&mImageFrame);
}

} // namespace orlivane

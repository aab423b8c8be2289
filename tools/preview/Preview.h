#pragma once

#include "engine/base/Screen.h"
#include "engine/render/Image.h"

namespace orlivane {

struct PreviewOptions {
    /// A template's resource path, or a YAML file.
    std::string subject;
    std::string scene;
    /// Paths of hidden objects to show.
    std::vector<std::string> shown;
    std::string clip;
    std::string language = "en";
    /// In seconds from the start, a frame for each.
    std::vector<float> times{1};
    int columns = 6;
    /// The part of the screen that is kept, in UI units from its middle.
    Vec2 cropSize = screen::kSize;
    Vec2 cropCentre{0};
    float zoom = 1;
};

/// Draws a template or a scene with the engine alone: the game's own components are left out.
Image Preview(const PreviewOptions& options);

} // namespace orlivane

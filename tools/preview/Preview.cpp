/*
 * Builds one subject in a world of its own, steps that world to each of the wanted times, and lays
 * the cropped frames out in one image. A template is put on a plain backdrop, while a scene is
 * built straight under the root. The order in Preview matters: the world is set up before anything
 * is built, hidden objects are shown before a clip is looked for, and the clip starts before the
 * first step.
 */
#include "preview/Preview.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "engine/base/Screen.h"
#include "engine/data/Resources.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "engine/window/Offscreen.h"

#include <glm/common.hpp>

#include <algorithm>

namespace orlivane {

namespace {

constexpr const char* kDusk = R"(
scale: ui
children:
  - Panel: {depth: -1000}
    children:
      - Sprite: {name: White, size: [720, 1280], color: 4a2266}
      - Sprite: {name: UiFade, size: [720, 1280], color: 17114a}
)";

Object& BuildTemplate(World& world, const std::string& subject) {
    world.Assets().DefineTemplate("Dusk", kDusk);
    // A file is defined under its own path, so the Instantiate below finds it by the same name as
    // it would a resource.
    if (subject.ends_with(".yaml"))
        world.Assets().DefineTemplate(subject, ReadFile(subject));
    Object& object = world.Instantiate(subject, &world.Instantiate("Dusk"));
    // The backdrop is at UI scale already, so a template that brings that scale itself would be
    // scaled twice.
    if (object.LocalScale() == Vec2{screen::kUiScale})
        object.SetLocalScale(1);
    object.SetActive(true);
    return object;
}

Object& BuildScene(World& world, const std::string& scene) {
    world.Builder().BuildChildren(world.Assets().Scene(scene), world.Root());
    return world.Root();
}

/// On the first live animator or skeleton, from the top down.
bool Play(Object& object, const std::string& clip) {
    // A skeleton goes before an animator on the same object. If neither is live the children are
    // tried in turn, each with all that is under it, and the search stops at the first that plays.
    if (auto* skeleton = object.TryGet<Skeleton>(); skeleton && skeleton->IsLive())
        skeleton->SetAnimation(clip, /*loop=*/true);
    else if (auto* animator = object.TryGet<Animator>(); animator && animator->IsLive())
        animator->Play(clip);
    else
        return std::ranges::any_of(object.Children(), [&](Object* child) { return Play(*child, clip); });
    return true;
}

Image Crop(const Image& whole, const PreviewOptions& options) {
    const Vec2 pixels{whole.Width(), whole.Height()};
    // UI units count upwards and image rows downwards, hence the -1. In an image of 1440 x 2560 at
    // zoom 2, a crop of 200 x 100 at (100, 50) has its centre at pixel (920, 1180), its size is
    // 400 x 200, and its corner is (720, 1080).
    const Vec2 centre = pixels / 2.f + options.cropCentre * Vec2{1, -1} * options.zoom;
    const glm::ivec2 size = glm::clamp(options.cropSize * options.zoom, Vec2{1}, pixels);
    // A crop that would hang over an edge is moved inwards, not cut, so every frame has the same
    // size, as Tile needs.
    const glm::ivec2 corner = glm::clamp(centre - Vec2(size) / 2.f, Vec2{0}, pixels - Vec2(size));
    return whole.Part(corner.x, corner.y, size.x, size.y);
}

Image Tile(const std::vector<Image>& frames, int mostColumns) {
    const int count = static_cast<int>(frames.size());
    const int columns = std::min(count, mostColumns);
    const int width = frames.front().Width();
    const int height = frames.front().Height();
    // Rounds the rows up: 8 frames in 6 columns make (8 + 5) / 6 = 2 rows. There must be at least
    // one frame and one column.
    Image strip(columns * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i)
        strip.Paste(frames[i], i % columns * width, i / columns * height);
    return strip;
}

} // namespace

Image Preview(const PreviewOptions& options) {
    Resources resources;
    World world(resources, 1);
    world.Builder().SkipUnknownComponents();
    world.SetLanguage(options.language);
    Object& subject =
        options.scene.empty() ? BuildTemplate(world, options.subject) : BuildScene(world, options.scene);
    for (const std::string& path : options.shown)
        subject.Child(path).SetActive(true);
    if (!options.clip.empty() && !Play(subject, options.clip))
        throw FatalError("there is no animator or skeleton to play \"{}\"", options.clip);

    Offscreen offscreen(options.zoom);
    std::vector<Image> frames;
    for (const float time : options.times) {
        // Takes at least one step, even for time 0. The world can't go back, so the times must
        // rise: an earlier one would draw the present state again.
        while (world.Time().Steps() == 0 || !Clock::Reached(world.Time().RealNow(), time))
            world.Step();
        frames.push_back(Crop(offscreen.Draw(world), options));
    }
    return Tile(frames, options.columns);
}

} // namespace orlivane

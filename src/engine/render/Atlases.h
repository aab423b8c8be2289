#pragma once

#include "engine/render/Picture.h"
#include "engine/render/SpriteFrame.h"

#include <deque>
#include <filesystem>
#include <span>
#include <unordered_map>

namespace orlivane {

class Data;

/// Every baked sprite, by name: `world.Assets().Sprites()`. A frame lasts as long as the Resources, so it may
/// be kept. Only the indexes are read here; the pixels wait until they are drawn.
class Atlases {
public:
    /// An index is a line for each page, and after it a line for each sprite on that page:
    ///
    ///     page <width> <height> <file>
    ///     sprite <x> <y> <width> <height> <left> <top> <right> <bottom> <name>
    ///
    /// All lengths are in pixels.
    static constexpr std::string_view kIndexExtension = ".sprites";

    explicit Atlases(const std::filesystem::path& folder);

    const SpriteFrame* Find(std::string_view name) const;
    /// A FatalError if there is none.
    const SpriteFrame& Get(std::string_view name) const;
    /// The same for a name in a template, so that the error points there.
    const SpriteFrame& Get(const Data& name) const;
    /// The frames `<name>_0`, `<name>_1` and so on; none if there is no first.
    std::span<const SpriteFrame* const> Sequence(std::string_view name) const;

private:
    void ReadIndex(const std::filesystem::path& file);

    std::deque<Picture> mPages;
    std::deque<std::string> mNames;
    std::unordered_map<std::string_view, SpriteFrame> mFrames;
    mutable std::unordered_map<std::string, std::vector<const SpriteFrame*>> mSequences;
};

} // namespace orlivane

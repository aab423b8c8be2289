/*
 * Reads the index files of a folder into a table of sprite frames, and looks frames up by name,
 * singly or as numbered sequences. Each page line makes a picture with a source that can read its
 * pixels later, and the sprite lines after it point to that picture. Pages and names sit in
 * deques, which don't move their elements as they grow, because frames and map keys refer to them.
 */
#include "engine/render/Atlases.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "engine/data/Data.h"
#include "engine/render/PageFile.h"

#include <sstream>

namespace orlivane {

namespace {

// Copies the path and size into the function, which outlives the index being read.
Picture::Source PageSource(const std::filesystem::path& file, glm::ivec2 size) {
    return [=](const Picture::BandSink& sink) { page_file::Read(file, size.x, size.y, sink); };
}

SpriteFrame ReadFrame(std::istream& fields, Vec2 pageSize) {
    Vec2 corner{0}, size{0}, low{0}, high{0};
    // The index counts y down from the top of the page, so the lower left corner is at y plus
    // height. A 30 by 40 sprite at (10, 20) on a 100 by 100 page runs from (0.1, 0.6) to (0.4,
    // 0.2).
    fields >> corner.x >> corner.y >> size.x >> size.y >> low.x >> high.y >> high.x >> low.y;
    constexpr float kScale = 1.f / kPixelsPerUnit;
    return {.lowerLeft = (corner + Vec2{0, size.y}) / pageSize,
            .upperRight = (corner + Vec2{size.x, 0}) / pageSize,
            .size = size * kScale,
            .lowBorder = low * kScale,
            .highBorder = high * kScale};
}

std::string RestOfLine(std::istream& fields) {
    std::string rest;
    std::getline(fields >> std::ws, rest);
    return rest;
}

} // namespace

Atlases::Atlases(const std::filesystem::path& folder) {
    if (!is_directory(folder))
        throw FatalError("{}: no such folder", folder.string());
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == kIndexExtension)
            ReadIndex(entry.path());
}

const SpriteFrame* Atlases::Find(std::string_view name) const {
    const auto found = mFrames.find(name);
    return found == mFrames.end() ? nullptr : &found->second;
}

const SpriteFrame& Atlases::Get(std::string_view name) const {
    if (const SpriteFrame* frame = Find(name))
        return *frame;
    throw FatalError("there is no sprite \"{}\"", name);
}

const SpriteFrame& Atlases::Get(const Data& name) const {
    if (const SpriteFrame* frame = Find(name.As<std::string>()))
        return *frame;
    name.Fail(fmt::format("there is no sprite \"{}\"", name.As<std::string>()));
}

// Fills the sequence on first request, so this const method writes to mSequences. The vector's
// size is the next number to try, and the first gap ends the sequence. An empty one is tried again
// on the next request.
std::span<const SpriteFrame* const> Atlases::Sequence(std::string_view name) const {
    auto& frames = mSequences[std::string(name)];
    if (frames.empty())
        while (const SpriteFrame* frame = Find(fmt::format("{}_{}", name, frames.size())))
            frames.push_back(frame);
    return frames;
}

void Atlases::ReadIndex(const std::filesystem::path& file) {
    std::istringstream fields(ReadFile(file));
    const Picture* page = nullptr;
    glm::ivec2 pageSize{0};
    std::string kind;
    for (int line = 1; fields >> kind; ++line) {
        if (kind == "page") {
            fields >> pageSize.x >> pageSize.y;
            const auto path = file.parent_path() / RestOfLine(fields);
            page = &mPages.emplace_back(pageSize.x, pageSize.y, PageSource(path, pageSize));
        } else if (kind == "sprite" && page) {
            SpriteFrame frame = ReadFrame(fields, pageSize);
            frame.picture = page;
            frame.name = mNames.emplace_back(RestOfLine(fields));
            // The first sprite of a name stays; emplace ignores a later one.
            mFrames.emplace(frame.name, frame);
        } else {
            // An unknown word, or a sprite before any page, now ends in the same error as a
            // malformed number.
            fields.setstate(std::ios::failbit);
        }
        if (!fields)
            throw FatalError("{}:{}: not a page or a sprite", file.string(), line);
    }
}

} // namespace orlivane

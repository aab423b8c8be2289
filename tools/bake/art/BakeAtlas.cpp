/*
 * Packs the sprites of one folder of SVG sheets into page images and writes an index of where each
 * sprite lies. BakeAtlas checks names across the neighbouring folders, then Pack makes a slot for
 * each sprite and spreads the slots over pages. Paint and IndexOf both work from those slots, so
 * the picture and the index agree.
 */
#include "bake/art/BakeAtlas.h"

#include "bake/art/Sheet.h"
#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "engine/render/Atlases.h"
#include "engine/render/PageFile.h"

#include <algorithm>
#include <map>
#include <span>

namespace orlivane {

namespace {

namespace fs = std::filesystem;

/// Each sprite's edge pixels are repeated this far around it, and its slot is a multiple of this. So
/// filtering never reaches a neighbour or the gap between them, even at a quarter of the size, and tiles meet
/// with no seam.
constexpr int kBleed = 4;
/// A sprite of more pixels, such as a backdrop, gets a page of its own, which is loaded only where it is
/// shown.
constexpr int kLargestShared = 1024 * 1024;

struct Slot {
    // Both pointers lead into the vector of sheets given to Pack, which must stay alive and
    // unchanged until the pages are painted and indexed.
    const Sheet* sheet;
    const SheetSprite* sprite;
    int width, height;
    int x = 0, y = 0;
};

/// Fills up from the top: each slot goes wherever it can lie highest.
struct Page {
    // Takes the slot by value and changes the page only once it fits, so after a false the caller
    // can try it on another page.
    bool Place(Slot slot) {
        const int span = slot.width / kBleed;
        slot.y = Image::kMaxSide;
        for (int column = 0; column + span <= std::ssize(filled); ++column) {
            // A slot rests on the lowest point of the columns it spans. With columns filled to 8,
            // 8 and 20, a slot 8 wide lies at y 8 over the first two. The strict comparison gives
            // a tie to the leftmost place.
            if (const int y = std::ranges::max(std::span(filled).subspan(column, span)); y < slot.y) {
                slot.x = column * kBleed;
                slot.y = y;
            }
        }
        if (slot.y + slot.height > Image::kMaxSide)
            return false;
        // All the spanned columns are now taken down to the slot's lower edge, so a gap above the
        // slot is not used again.
        std::fill_n(filled.begin() + slot.x / kBleed, span, slot.y + slot.height);
        width = std::max(width, slot.x + slot.width);
        height = std::max(height, slot.y + slot.height);
        slots.push_back(slot);
        return true;
    }

    std::vector<Slot> slots;
    /// How far down each column, kBleed wide, is taken.
    std::array<int, Image::kMaxSide / kBleed> filled{};
    int width = 0, height = 0;
};

std::vector<Sheet> ReadSheets(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".svg")
            files.push_back(entry.path());
    // A directory is walked in no set order, so sorting keeps the page layout the same from one
    // bake to the next.
    std::ranges::sort(files);
    return {files.begin(), files.end()};
}

void RejectDuplicateNames(const std::vector<Sheet>& sheets) {
    std::map<std::string, std::string> origins;
    for (const Sheet& sheet : sheets)
        for (const SheetSprite& sprite : sheet.Sprites())
            if (const auto [first, isNew] = origins.emplace(sprite.name, sprite.origin); !isNew)
                throw FatalError("{}: \"{}\" is already at {}", sprite.origin, sprite.name, first->second);
}

Slot SlotFor(const Sheet& sheet, const SheetSprite& sprite) {
    // Adds the bleed on both sides and rounds up to a multiple of it: 30 pixels become 38, then
    // 40.
    const auto side = [](float units) { return (ToPixels(units) + 3 * kBleed - 1) / kBleed * kBleed; };
    const Slot slot{&sheet, &sprite, side(sprite.width), side(sprite.height)};
    // Since a slot that passes this fits on an empty page, Pack can ignore what Place returns for
    // a fresh one.
    if (std::max(slot.width, slot.height) > Image::kMaxSide)
        throw FatalError("{}: \"{}\" is too large for a page", sprite.origin, sprite.name);
    return slot;
}

std::vector<Page> Pack(const std::vector<Sheet>& sheets) {
    std::vector<Slot> slots;
    for (const Sheet& sheet : sheets)
        for (const SheetSprite& sprite : sheet.Sprites())
            slots.push_back(SlotFor(sheet, sprite));
    // Tallest first wastes less room. The stable sort keeps slots of equal height in sheet order,
    // so the result can be repeated.
    std::ranges::stable_sort(slots, std::greater(), &Slot::height);

    std::vector<Page> pages;
    std::vector<Page> shared;
    for (const Slot& slot : slots) {
        // Of the shared pages only the latest is tried; once a slot fails to fit there, that page
        // gets no more.
        if (slot.width * slot.height > kLargestShared)
            pages.emplace_back().Place(slot);
        else if (shared.empty() || !shared.back().Place(slot))
            shared.emplace_back().Place(slot);
    }
    // Shared pages go in front, so they take the lowest page numbers and the large sprites follow.
    pages.insert(pages.begin(), shared.begin(), shared.end());
    return pages;
}

Image Paint(const Page& page) {
    Image image(page.width, page.height);
    for (const Slot& slot : page.slots) {
        const Image sprite = slot.sheet->Render(*slot.sprite);
        for (int y = 0; y < slot.height; ++y) {
            // Clamping repeats the edges: rows 0 to 4 of the slot all show the sprite's row 0, row
            // 5 shows row 1, and those past the end show the last. The columns work likewise.
            const std::uint32_t* row = sprite.Row(std::clamp(y - kBleed, 0, sprite.Height() - 1));
            for (int x = 0; x < slot.width; ++x)
                image.Row(slot.y + y)[slot.x + x] = row[std::clamp(x - kBleed, 0, sprite.Width() - 1)];
        }
    }
    return image;
}

std::string IndexOf(const Page& page, const std::string& file) {
    std::string index = fmt::format("page {} {} {}\n", page.width, page.height, file);
    for (const Slot& slot : page.slots) {
        const SheetSprite& sprite = *slot.sprite;
        // The index gives the sprite itself, inside its bleed, not the whole slot.
        index += fmt::format("sprite {} {} {} {}", slot.x + kBleed, slot.y + kBleed, ToPixels(sprite.width),
                             ToPixels(sprite.height));
        for (const float border : sprite.slice)
            index += fmt::format(" {}", ToPixels(border));
        index += fmt::format(" {}\n", sprite.name);
    }
    return index;
}

} // namespace

void BakeAtlas(const fs::path& folder, const fs::path& output) {
    // Canonical form drops a trailing slash, which would leave the file name empty and make the
    // parent the folder itself.
    const fs::path source = fs::canonical(folder);
    RejectDuplicateNames(ReadSheets(source.parent_path()));

    const std::string name = source.filename().string();
    const std::vector<Sheet> sheets = ReadSheets(source);
    std::string index;
    int number = 0;
    for (const Page& page : Pack(sheets)) {
        const std::string file = fmt::format("{}-{}.page", name, number++);
        page_file::Write(output / file, Paint(page));
        index += IndexOf(page, file);
    }
    WriteFile(output / (name + std::string(Atlases::kIndexExtension)), index);
}

} // namespace orlivane

/*
 * Reads an SVG sheet and renders single sprites out of it. While the constructor parses the text,
 * callbacks gather the attributes of each nested svg element in an Outline, and ReadSprite checks
 * them and makes a SheetSprite of each. Render later wraps the kept text in a small document and
 * draws one sprite by its id. Faults in the markup or in a sprite become a FatalError that starts
 * with file and line.
 */
#include "bake/art/Sheet.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "engine/base/Owned.h"
#include "engine/render/Picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace orlivane {

namespace {

using Attributes = std::map<std::string, std::string>;

/// The elements `<svg>` directly inside the root, with the lines that they are on.
struct Outline {
    std::vector<std::pair<int, Attributes>> sprites;
    int depth = 0;
};

int LineOf(GMarkupParseContext* context) {
    int line = 0;
    int column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    return column == 1 && line > 1 ? line - 1 : line; // it has already read the line break after a tag
}

void EnterElement(GMarkupParseContext* context, const char* element, const char** names, const char** values,
                  void* data, GError** /*error*/) {
    auto& outline = *static_cast<Outline*>(data);
    // The depth must go up for every element, as LeaveElement takes it down for every one. The
    // root is at 1, so only an svg at 2 is a sprite, and deeper ones are part of its drawing.
    if (++outline.depth != 2 || std::string_view(element) != "svg")
        return;
    Attributes& attributes = outline.sprites.emplace_back(LineOf(context), Attributes()).second;
    for (; *names; ++names, ++values)
        attributes[*names] = *values;
}

void LeaveElement(GMarkupParseContext* /*context*/, const char* /*element*/, void* data, GError** /*error*/) {
    --static_cast<Outline*>(data)->depth;
}

[[noreturn]] void Fail(const std::string& origin, GError* error) {
    // Takes over the error and frees it when the throw leaves the function. The message, which
    // points into it, has by then been copied into the exception.
    const Owned<GError, g_error_free> owned(error);
    const std::string_view message = error->message;
    throw FatalError("{}: {}", origin, message.substr(0, message.find('\n')));
}

Outline ReadOutline(const std::string& text, const std::string& file) {
    static constexpr GMarkupParser kParser{.start_element = EnterElement, .end_element = LeaveElement};
    // Declared before the context, which holds its address, and so destroyed after it.
    Outline outline;
    const Owned<GMarkupParseContext, g_markup_parse_context_free> context(
        g_markup_parse_context_new(&kParser, {}, &outline, nullptr));
    GError* error = nullptr;
    // The second call finds a document that stops before its elements are closed. It is skipped if
    // the first fails, so the error is set only once.
    if (!g_markup_parse_context_parse(context.get(), text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error))
        Fail(fmt::format("{}:{}", file, LineOf(context.get())), error);
    return outline;
}

template <class... Numbers>
bool ParseNumbers(const std::string& text, Numbers&... numbers) {
    std::istringstream stream(text);
    // Succeeds only if nothing but white space is left over: "12px" fails for one number, and "0 0
    // 0 0 0" for four.
    return (stream >> ... >> numbers) && (stream >> std::ws).eof();
}

SheetSprite ReadSprite(Attributes attributes, const std::string& origin) {
    // Merging adds only the keys that are missing, so these are defaults: a sprite with no
    // data-name goes by its id.
    attributes.merge(
        Attributes{{"data-name", attributes["id"]}, {"x", "0"}, {"y", "0"}, {"data-slice", "0 0 0 0"}});
    SheetSprite sprite{.id = attributes["id"], .name = attributes["data-name"], .origin = origin};
    const auto require = [&](bool holds, std::string_view what) {
        if (!holds)
            throw FatalError("{}: a sprite needs {}", origin, what);
    };
    auto& [left, top, right, bottom] = sprite.slice;
    require(!sprite.id.empty() && !sprite.name.empty(), "an id");
    // Width and height have no default, so a missing one reads as empty text and is rejected here.
    require(ParseNumbers(attributes["x"], sprite.x) && ParseNumbers(attributes["y"], sprite.y) &&
                ParseNumbers(attributes["width"], sprite.width) &&
                ParseNumbers(attributes["height"], sprite.height) && sprite.width >= 1 && sprite.height >= 1,
            "plain numbers for its place and size");
    // Opposite borders may meet but not overlap: 12 and 9 are too much for a sprite 20 wide.
    require(ParseNumbers(attributes["data-slice"], left, top, right, bottom) &&
                std::ranges::min(sprite.slice) >= 0 && left + right <= sprite.width &&
                top + bottom <= sprite.height,
            "four slice borders that fit inside it");
    return sprite;
}

} // namespace

Sheet::Sheet(const std::filesystem::path& file) : mText(ReadFile(file)) {
    for (auto& [line, attributes] : ReadOutline(mText, file.string()).sprites)
        mSprites.push_back(ReadSprite(std::move(attributes), fmt::format("{}:{}", file.string(), line)));
    // Drops whatever precedes the root, such as an XML declaration, which could not stand inside
    // the document that Render wraps around this text.
    mText.erase(0, mText.find("<svg"));
}

/// Every filter and group costs a scratch surface as large as the document, so the sheet is set inside a
/// document no larger than the sprite.
Image Sheet::Render(const SheetSprite& sprite) const {
    Image image(ToPixels(sprite.width), ToPixels(sprite.height));
    // The viewBox picks out the sprite's area in sheet units and scales it to the image. Rounding
    // to whole pixels can alter the proportions slightly, so they are not preserved; otherwise a
    // thin strip at an edge could stay empty.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                    R"(preserveAspectRatio="none">{}</svg>)",
                    image.Width(), image.Height(), sprite.x, sprite.y, sprite.width, sprite.height, mText);

    // Cairo draws straight into the image's own pixels, so nothing is copied afterwards and the
    // image must outlive the surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.Row(0)), CAIRO_FORMAT_ARGB32, image.Width(), image.Height(),
        image.Pitch()));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.Width()),
                                 static_cast<double>(image.Height())};
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    // Either step can fail and fill in the error: the first if the document does not load, the
    // second if drawing the sprite fails.
    if (!svg ||
        !rsvg_handle_render_layer(svg.get(), cairo.get(), ("#" + sprite.id).c_str(), &viewport, &error))
        Fail(sprite.origin, error);
    // Makes sure that any pending drawing has reached the pixels before the image is handed on.
    cairo_surface_flush(surface.get());
    return image;
}

// Halves round away from zero. Slots, images and index entries all take their sizes from here, so
// they agree to the pixel.
int ToPixels(float units) {
    return static_cast<int>(std::lround(units * kPixelsPerUnit));
}

} // namespace orlivane

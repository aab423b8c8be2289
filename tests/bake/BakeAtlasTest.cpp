/*
 * Bakes small SVG sheets written to a temporary folder and checks what comes out. One test reads a
 * sprite back through Atlases and compares its name, size, borders and pixels; the other feeds in
 * faulty sheets and checks that the failure names the file and line.
 */
#include "bake/art/BakeAtlas.h"

#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "engine/render/Atlases.h"
#include "support/WorldTest.h"

namespace orlivane {

namespace {

// Each test gets its own instance and so its own folder, which keeps the sheets of one test out of
// the next.
class BakeAtlasTest : public testing::Test {
protected:
    /// The sprites start on line 2.
    void WriteSheet(const std::string& path, const std::string& sprites) const {
        WriteFile(mFolder.Path() / "art" / path,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='99' height='99'>\n" + sprites + "\n</svg>");
    }

    Atlases Bake() const {
        // Only art/ui is baked, yet a name used in art/board must still count as taken, as the
        // first fault below expects.
        BakeAtlas(mFolder.Path() / "art/ui", mFolder.Path() / "baked");
        return Atlases(mFolder.Path() / "baked");
    }

private:
    TempFolder mFolder;
};

TEST_F(BakeAtlasTest, KeepsNameSizeBordersAndPixels) {
    // The lime sprite is a decoy that must not leak into the frame of the second, and data-name
    // has to win over the id.
    WriteSheet("ui/a.svg", R"(
        <svg id="Other" width="30" height="30"><rect width="30" height="30" fill="lime"/></svg>
        <svg id="Two" data-name="Two Tone" x="30" y="5" width="20" height="10" data-slice="1 2 3 4">
          <rect width="20" height="5" fill="red"/><rect y="5" width="20" height="5" fill="blue"/>
        </svg>)");
    const Atlases atlases = Bake();
    const SpriteFrame& frame = atlases.Get("Two Tone");
    EXPECT_EQ(frame.size, Vec2(20, 10));
    // Of the slice 1 2 3 4, the first and fourth make the low border and the third and second the
    // high one.
    EXPECT_EQ(frame.lowBorder, Vec2(1, 4));
    EXPECT_EQ(frame.highBorder, Vec2(3, 2));

    const Picture& page = *frame.picture;
    const auto pixel = [&](Vec2 uv) {
        const glm::ivec2 at = uv * Vec2{page.Width(), page.Height()};
        return *page.Part(at.x, at.y, 1, 1).Row(0);
    };
    // The two halves differ in colour, so a sprite baked upside down would swap these values.
    EXPECT_EQ(pixel(frame.lowerLeft), 0xff0000ff);
    EXPECT_EQ(pixel(frame.upperRight), 0xffff0000);
}

TEST_F(BakeAtlasTest, NamesTheFileAndLineOfAFault) {
    WriteSheet("board/b.svg", "<svg id='Taken' width='9' height='9'/>");
    const std::pair<std::string, std::string> faults[] = {
        {"<svg id='Taken' width='9' height='9'/>", "a.svg:2: \"Taken\" is already at .*b.svg:2"},
        {"<svg id='A' width='9' height='9'>\n<g></svg>", "a.svg:3: "},
        {"<svg width='9' height='9'/>", "a.svg:2: .* id"},
        {"<svg id='A' width='50%' height='9'/>", "a.svg:2: .* size"},
        {"<svg id='A' width='9' height='9' data-slice='5 0 5 0'/>", "a.svg:2: .* borders"},
        {"<svg id='A' width='3000' height='9'/>", "a.svg:2: .* too large"}};
    // Each round writes a.svg anew, while b.svg stays and keeps its name taken.
    for (const auto& [sprites, message] : faults) {
        WriteSheet("ui/a.svg", sprites);
        EXPECT_THAT(FailureOf([&] { Bake(); }), testing::ContainsRegex(message));
    }
}

} // namespace

} // namespace orlivane

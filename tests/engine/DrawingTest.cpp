/*
 * Builds small scenes from YAML text, renders them off screen and compares single pixels with
 * expected colours, or looks at the painter's batches without rendering. For pixel checks a scene
 * goes in through Show, Draw renders the world into a stored image, and At reads from that image,
 * so a change to the scene is seen only after another Draw. The batch checks build, paint and
 * destroy a scene in one call, leaving the next one an empty world. The image checks need no
 * world: they feed encoded bytes to the decoder and look at what it accepts.
 */
#include "engine/base/Screen.h"
#include "engine/render/Painter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/window/Offscreen.h"
#include "support/WorldTest.h"

#include <fmt/core.h>

#include <sys/resource.h>

namespace orlivane {

namespace {

using testing::HasSubstr;

class DrawingTest : public WorldTest {
protected:
    // The text is pasted straight after "children:", so it must start with a line break and hold
    // an indented YAML list.
    Object& Show(const std::string& children) { return Make("scale: ui\nchildren:" + children); }

    void Draw() { mShot = offscreen.Draw(world); }

    /// The colour at a point, in UI units from the middle of the screen, as "rrggbb".
    std::string At(int x, int y) const {
        // Rows count down from the top while y counts up, hence the minus. The mask drops the
        // alpha byte, which would otherwise add two digits in front.
        return fmt::format("{:06x}", mShot.Row(mShot.Height() / 2 - y)[mShot.Width() / 2 + x] & 0xffffff);
    }

    Offscreen offscreen;

private:
    Image mShot;
};

// The topmost object is switched off after each look, so the next one down must show. A wins at
// widget depth -5 because its panel has depth 1; B then wins by its widget depth 9; C and D tie,
// and D lies on top because it comes later in the tree.
TEST_F(DrawingTest, GoesByPanelDepthThenWidgetDepthThenTheTree) {
    const Object& root = Show(R"(
      - Panel: {depth: 1}
        children: [{name: A, Sprite: {name: White, color: ff0000, depth: -5}}]
      - {name: B, Sprite: {name: White, color: 00ff00, depth: 9}}
      - {name: C, Sprite: {name: White, color: 0000ff}}
      - {name: D, Sprite: {name: White, color: ffff00}})");
    // The first entry is the unnamed panel that holds A, so switching it off takes A away with it.
    const std::pair<Object*, std::string> topDown[] = {{&root.ChildAt(0), "ff0000"},
                                                       {&root.Child("B"), "00ff00"},
                                                       {&root.Child("D"), "ffff00"},
                                                       {&root.Child("C"), "0000ff"}};
    for (const auto& [object, color] : topDown) {
        Draw();
        EXPECT_EQ(At(0, 0), color);
        object->SetActive(false);
    }
}

// The walk passes over holders with nothing live in them, so each change below must reach up through them.
TEST_F(DrawingTest, ShowsWhatComesAndGoesDeepUnderHoldersThatDrawNothing) {
    Object& root = Show(R"(
      - name: Outer
        children:
          - name: Inner
            Collider: {size: 10}
            children: [{name: Leaf, active: false, Sprite: {name: White, color: ff0000, size: 50}}]
      - {name: Elsewhere, position: [200, 0]})");
    Object& outer = root.Child("Outer");
    Object& leaf = root.Child("Outer/Inner/Leaf");
    const auto shows = [&](const char* left, const char* right) {
        Draw();
        EXPECT_EQ(At(0, 0), left);
        EXPECT_EQ(At(200, 0), right);
    };
    // This draw comes before anything is live, so the painter has already met Outer and Inner as
    // empty holders when Leaf is switched on.
    shows("000000", "000000");
    leaf.SetActive(true);
    shows("ff0000", "000000");
    // Leaf's own active flag stays on here; it goes and comes back with its ancestor alone.
    outer.SetActive(false);
    shows("000000", "000000");
    outer.SetActive(true);
    shows("ff0000", "000000");
    // Leaf has no position of its own and is expected at its new parent's place, 200 to the right:
    // the move keeps its local position, not its place on the screen.
    leaf.SetParent(root.Child("Elsewhere"));
    shows("000000", "ff0000");
    leaf.SetParent(root.Child("Outer/Inner"));
    shows("ff0000", "000000");
    // No time runs between this and the next draw, so the object has to be gone at once.
    leaf.Destroy();
    shows("000000", "000000");
}

// A sprite with no picture is passed over, but only while it fades nothing below it; and it is drawn again
// once it is given a picture.
TEST_F(DrawingTest, AnEmptySpriteStillFadesWhatIsBelowItAndShowsWhatItIsGiven) {
    Object& root = Show(R"(
      - name: Holder
        Sprite: {size: 75}
        children: [{Sprite: {name: White, size: 50}}]
      - {name: Tile, position: [200, 0], Sprite: {size: 50, color: ff0000}})");
    auto& holder = root.Child("Holder").Get<Sprite>();
    auto& tile = root.Child("Tile").Get<Sprite>();
    const auto shows = [&](const char* left, const char* right) {
        Draw();
        EXPECT_EQ(At(0, 0), left);
        EXPECT_EQ(At(200, 0), right);
    };
    shows("ffffff", "000000");
    // Half of white over black is 127.5, which rounds to 128, or 80 in hex. The white is the
    // child's: Holder has nothing of its own to show.
    holder.SetAlpha(0.5f);
    shows("808080", "000000");
    holder.SetAlpha(1);
    shows("ffffff", "000000");
    // The alpha inside the colour must reach the child just as SetAlpha does. It stays at a half
    // from here on, so the left point reads 808080 to the end.
    holder.SetColor({1, 1, 1, 0.5f});
    shows("808080", "000000");
    tile.SetName("White");
    shows("808080", "ff0000");
    tile.SetName("");
    shows("808080", "000000");
    tile.SetName("White");
    shows("808080", "ff0000");
}

// Sprites, particles and skeletons draw on several threads while texts wait their turn: the list must come
// out as it does when every widget draws in turn, with no helpers, with the same quads in the same batches.
// The texts' pages belong to each painter, so pictures are told apart by the order in which they first come.
TEST_F(DrawingTest, HelpersDrawTheListThatOneThreadDraws) {
    std::string children;
    // The grid has nine columns 70 apart and ten rows 60 apart, centred on the middle. Kinds go
    // round in threes and depths in fours, so every kind occurs at every depth and the painter has
    // to weave sprites, particles and texts together.
    for (int i = 0; i < 90; ++i) {
        const std::string at = fmt::format("position: [{}, {}]", i % 9 * 70 - 280, i / 9 * 60 - 270);
        const int depth = i % 4;
        switch (i % 3) {
        case 0:
            children +=
                fmt::format("\n      - {{{}, Sprite: {{name: White, size: 40, depth: {}}}}}", at, depth);
            break;
        case 1:
            children += fmt::format("\n      - {{{}, Particles: {{sprites: White, burst: 12, speed: [0, 90], "
                                    "size: [4, 14], depth: {}}}}}",
                                    at, depth);
            break;
        default:
            // Multiplying by 37 gives each label a different number, such as 74, 185 and 296, so
            // the texts need a mix of digits.
            children += fmt::format("\n      - {{{}, Label: {{text: '{}', size: 20, depth: {}}}}}", at,
                                    i * 37, depth);
        }
    }
    // The clip reaches 250 each way from the middle while the grid reaches 280 by 270, so some
    // widgets lie past its edge. The generated items are indented by six spaces to nest under this
    // panel's children.
    Show(R"(
  - Panel: {clip: [500, 500]}
    children:)" +
         children);
    // Lets the bursts spread from their starting points, by up to 18 units at a speed of 90. No
    // time runs after this, so both painters see the same world.
    RunFor(0.2f);

    // Writes a draw list as text, one line per batch, so that two lists can be compared as
    // strings. Of each quad only the corner positions go in.
    const auto described = [&](Painter& painter) {
        std::vector<const Picture*> pictures;
        std::string all;
        for (const DrawList::Batch& batch : painter.Paint(world).Batches()) {
            // A picture not met before gives the end of the list, whose index is the number that
            // it gets when it is pushed below. The push has to come last, since it may invalidate
            // this iterator.
            const auto known = std::ranges::find(pictures, batch.picture);
            all += fmt::format("picture {}, clip {},{} {},{}:", known - pictures.begin(), batch.clip.min.x,
                               batch.clip.min.y, batch.clip.max.x, batch.clip.max.y);
            if (known == pictures.end())
                pictures.push_back(batch.picture);
            for (const Quad& quad : batch.quads)
                for (const Vertex& corner : quad)
                    all += fmt::format(" {},{}", corner.position.x, corner.position.y);
            all += "\n";
        }
        return all;
    };
    Painter alone(0), helped(3);
    const std::string expected = described(alone);
    // Makes sure that there are at least three batches, so that two empty or trivial lists can't
    // pass as equal.
    EXPECT_GT(std::ranges::count(expected, '\n'), 2);
    EXPECT_EQ(described(helped), expected);
}

// The outer clip spans x -100 to 100 and y -50 to 150, as its centre is 50 up. The inner one,
// moved 100 to the right, spans x 0 to 200 and y -300 to 300. What is left is x 0 to 100, y -50 to
// 150. The alphas multiply: 0.8 times 0.5 is 0.4, and 0.4 of 255 is 102, or 66 in hex.
TEST_F(DrawingTest, NestedPanelsClipAndFadeTogether) {
    Show(R"(
      - Panel: {clip: [200, 200], clipCentre: [0, 50], alpha: 0.8}
        children:
          - position: [100, 0]
            Panel: {depth: 3, clip: [200, 600]}
            Widget: {alpha: 0.5}
            children: [{Sprite: {name: White, size: 900}}])");
    Draw();
    // Two opposite corners, 2 units inside the area that both clips share.
    for (const auto& [x, y] : {std::pair(2, 148), {98, -48}})
        EXPECT_EQ(At(x, y), "666666") << x << ", " << y;
    // One point 2 units beyond each of the four sides, left, right, top and bottom.
    for (const auto& [x, y] : {std::pair(-2, 0), {102, 0}, {50, 152}, {50, -52}})
        EXPECT_EQ(At(x, y), "000000") << x << ", " << y;
}

// The green sprite spans x 0 to 100 and fills upwards by a quarter, so it covers y -50 to -25 and
// adds to the red beneath: 400000 and 008000 make 408000. The blue one spans x -100 to 0, and its
// flip puts the filled quarter at the right end, x -25 to 0. The points lie 2 units to either side
// of these edges.
TEST_F(DrawingTest, FillsFlipsAndAddsLight) {
    Show(R"(
      - Sprite: {name: White, size: 400, color: 400000}
      - Sprite: {name: White, size: 100, pivot: left, color: 008000, additive: true, fill: up, amount: 0.25}
      - Sprite: {name: White, size: 100, pivot: right, color: 0000ff, amount: 0.25, flipX: true})");
    Draw();
    EXPECT_EQ(At(50, -27), "408000");
    EXPECT_EQ(At(50, -23), "400000");
    EXPECT_EQ(At(-23, 0), "0000ff");
    EXPECT_EQ(At(-27, 0), "400000");
}

// The tiles' centres lie 16 apart, from 0 to 128 before scaling, so the pixels checked run over
// all eight joints. At scale 0.13 the centres are 2.08 pixels apart, so the joints fall between
// whole pixels, where a gap would let black through.
TEST_F(DrawingTest, TilesMeetWithNoSeamAtAnyScale) {
    Object& row = Show("\n  - children: [{repeat: 9, step: [16, 0], Sprite: {name: White}}]").ChildAt(0);
    for (const float scale : {0.13f, 0.37f, 1.f, 2.7f}) {
        row.SetLocalScale(scale);
        Draw();
        for (int x = 0; x < static_cast<int>(128 * scale); ++x)
            ASSERT_EQ(At(x, 0), "ffffff") << "at " << x << ", scale " << scale;
    }
}

// The pixels hold colour already multiplied by alpha: 80008000 is full green at half cover, which
// over black gives 008000. A second multiplication would leave 004000.
TEST_F(DrawingTest, ShowsADownloadedImageUprightAndThenItsSuccessor) {
    auto& texture = Show("\n  - Texture: {size: 200}").ChildAt(0).Get<Texture>();
    for (const auto& [top, expected] : {std::pair(0xffff0000, "ff0000"), {0x80008000, "008000"}}) {
        Image image(1, 2);
        *image.Row(0) = top;
        *image.Row(1) = 0xff0000ff;
        // Both rounds use the same widget, so the second picture has to replace the first one.
        // Going through PNG bytes takes the path of a download.
        texture.SetImage(Image::Decode(image.EncodePng()).value());
        Draw();
        // The two pixels are stretched to 100 units each. Points near the top and bottom edges
        // keep clear of the middle, where smoothing could mix the colours.
        EXPECT_EQ(At(0, 90), expected);
        EXPECT_EQ(At(0, -90), "0000ff");
    }
}

/// A picture with no see-through pixel is laid on without blending, which must not reach a see-through
/// colour.
TEST_F(DrawingTest, AnOpaquePictureHidesWhatIsUnderItOnlyWhenItsColourIsOpaque) {
    const Object& root =
        Show("\n  - Sprite: {name: White, size: 400, color: ff0000}\n  - Texture: {size: 200}");
    auto& texture = root.ChildAt(1).Get<Texture>();
    Image image(2, 2);
    // Fills both rows in one go, which relies on the rows lying one after the other in memory.
    std::fill_n(image.Row(0), 4, 0xff0000ff);
    texture.SetImage(Image::Decode(image.EncodePng()).value());
    // A grey tint is still opaque and only darkens the blue, from ff to 80. At half alpha the red
    // beneath must come through: blue gets 128 of 255 and red keeps 127, hence 7f0080.
    for (const auto& [color, expected] : {std::pair(Color{1, 1, 1}, "0000ff"),
                                          {Color{0.5f, 0.5f, 0.5f}, "000080"},
                                          {Color{1, 1, 1, 0.5f}, "7f0080"}}) {
        texture.SetColor(color);
        Draw();
        EXPECT_EQ(At(0, 0), expected);
    }
}

TEST_F(DrawingTest, AFrameWithTextComesOutAsAPngOfTheScreenSize) {
    // Both gradient ends are the same yellow, so the letter is one flat colour wherever the point
    // falls on its stem. The point 140 up lies past the top of the letter, within its thick
    // outline.
    Show("\n  - Label: {text: I, size: 300, gradient: [ffff00, ffff00], outline: 60, outlineColor: 0000ff}");
    Draw();
    EXPECT_EQ(At(0, 0), "ffff00");
    EXPECT_EQ(At(0, 140), "0000ff");

    const Image decoded = Image::Decode(offscreen.Draw(world).EncodePng()).value();
    EXPECT_EQ(Vec2(decoded.Width(), decoded.Height()), screen::kSize);
}

/// The window draws a frame only where it differs from the last, which must come out as the whole frame does:
/// drawn over the frame presented before, or through a canvas where frames aren't presented.
TEST_F(DrawingTest, AFrameDrawnWhereItChangedLooksAsTheWholeFrame) {
    Object& root = Show(R"(
      - Sprite: {name: White, size: [720, 1280], color: 302050}
      - {name: A, position: [-200, 300], Sprite: {name: UiDisc}}
      - {name: B, position: [150, -100], Sprite: {name: UiGlow, additive: true, size: 300}}
      - {name: C, position: [0, -400], Panel: {clip: [300, 100]}, children: [{Sprite: {name: UiDisc, size: 200}}]}
      - {name: D, position: [200, 400], Sprite: {name: White, size: 80, color: ffcc00}}
      - {name: E, Sprite: {name: White, size: 40}})");
    Object& a = root.Child("A");
    Object& c = root.Child("C");
    auto& b = root.Child("B").Get<Sprite>();
    // The edits build on each other and aren't undone between the two passes. The second pass
    // therefore starts with A at its last place and D already enlarged, so enlarging D again
    // changes nothing by itself.
    const std::function<void()> edits[] = {
        [&] {
            a.SetLocalPosition({-100, 100});
        },
        [&] {
            b.SetColor({1, 0.5f, 0.2f});
        },
        [&] { c.SetActive(false); },
        [&] {
            // This puts the disc under the additive glow, so the part drawn again has to blend the
            // two in the right order.
            a.SetLocalPosition({250, -80});
        },
        [&] { c.SetActive(true); },
        [&] { root.Child("D").SetLocalScale(Vec2{3}); },
        [&] {
            b.SetColor({0.2f, 1, 1});
        },
        [&] {
            a.SetLocalPosition({-250, -300});
        },
    };
    for (const bool presented : {false, true}) {
        SCOPED_TRACE(presented ? "presented" : "not presented");
        Offscreen inPart;
        // The first frame has nothing before it to differ from; it gives the first edit a frame to
        // be compared with.
        inPart.DrawChanges(world);
        for (std::size_t i = 0; i < std::size(edits); ++i) {
            edits[i]();
            // What lies in the middle changes in each frame, so that a window that keeps its frames is seen
            // to.
            root.Child("E").Get<Sprite>().SetColor({float(i % 2), 0.5f, 0.5f});
            const Image drawn = inPart.DrawChanges(world);
            if (presented)
                inPart.Present();
            const Image whole = offscreen.Draw(world);
            // The largest difference in any of blue, green and red over the whole frame. Alpha is
            // left out.
            int most = 0;
            for (int y = 0; y < whole.Height(); ++y) {
                for (int x = 0; x < whole.Width(); ++x) {
                    for (int shift = 0; shift < 24; shift += 8)
                        most = std::max(most, std::abs(int(drawn.Row(y)[x] >> shift & 0xff) -
                                                       int(whole.Row(y)[x] >> shift & 0xff)));
                }
            }
            // A difference of 2 in 255 is let through for rounding, which needn't be the same when
            // only a part is drawn.
            EXPECT_LE(most, 2) << "after edit " << i;
        }
    }
}

TEST(ImageTest, RefusesWhatIsNotAWholePictureOfAFitSize) {
    const std::string png = Image(64, 64).EncodePng();
    // The last case is a complete PNG, one pixel wider than the limit, so only its size can get it
    // refused. The others are empty, of another format, or cut short.
    for (const std::string& bytes :
         {std::string(), std::string("<svg width='9' height='9'/>"), png.substr(0, 60),
          std::string("\xff\xd8\xff\xe0"), Image(Image::kMaxSide + 1, 1).EncodePng()})
        EXPECT_FALSE(Image::Decode(bytes)) << bytes.size() << " bytes";
}

TEST(ImageTest, TakesAJpegButMakesNoRoomForASizeThatItOnlyClaims) {
    using namespace std::string_literals;
    // Builds a grey JPEG around four bytes of size, the height first and then the width, each with
    // its high byte first. The s suffixes matter: without them the literals would end at their
    // first zero byte.
    const auto grey = [](const std::string& heightAndWidth) {
        const std::string codes = "\1" + std::string(16, '\0');
        return "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, '\1') + "\xff\xc0\0\x0b\x08"s + heightAndWidth +
               "\1\1\x11\0\xff\xc4\0\x14\0"s + codes + "\xff\xc4\0\x14\x10"s + codes +
               "\xff\xda\0\x08\1\1\0\0\x3f\0\x3f\xff\xd9"s;
    };
    // This is the highest memory use so far, which doesn't fall when memory is freed, so a large
    // buffer shows up even if the decoder has already let it go.
    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    // The same bytes with a size of 3 by 2 decode, so the refusal below can only come from the
    // claimed size.
    EXPECT_EQ(Image::Decode(grey("\0\2\0\3"s)).value().Width(), 3);
    const long before = peakKilobytes();
    // Claims 12288 by 12288, about 151 million pixels. Even one byte for each would take some
    // 147,000 kilobytes, well over the 50,000 allowed.
    EXPECT_FALSE(Image::Decode(grey("\x30\0\x30\0"s)));
    EXPECT_LT(peakKilobytes() - before, 50'000);
}

class DrawListTest : public WorldTest {
protected:
    /// The number of quads in each batch.
    std::vector<std::size_t> Batches(const std::string& children) {
        Object& root = Make("scale: ui\nchildren:" + children);
        std::vector<std::size_t> sizes;
        for (const DrawList::Batch& batch : mPainter.Paint(world).Batches())
            sizes.push_back(batch.quads.size());
        // Without this the scene would stay in the world and add its quads to the next call in the
        // same test.
        root.Destroy();
        return sizes;
    }

private:
    Painter mPainter;
};

TEST_F(DrawListTest, BatchesAllThatItCanWithoutChangingWhatLiesOverWhat) {
    using Sizes = std::vector<std::size_t>;
    // Neither additive light nor a panel of its own splits the batch, as neither panel nor sprite
    // here sets a clip. Sizes{3} is a list with the one element 3, not three elements.
    EXPECT_EQ(Batches(R"(
      - Sprite: {name: UiDisc}
      - Sprite: {name: UiGlow, additive: true}
      - {Panel: {depth: 4}, Sprite: {name: UiDisc}})"),
              Sizes{3});
    // The copies stand 100 apart, so no disc touches another copy's text and all the discs can go
    // before all the texts. Each text is a single digit and makes one quad.
    EXPECT_EQ(Batches("\n  - {repeat: 5, step: [0, 100], Sprite: {name: UiDisc}, Label: {text: $i}}"),
              (Sizes{5, 5}));
    // Here both copies lie on one spot. The second disc must cover the first text, so the order
    // disc, text, disc, text has to stay, in four batches.
    EXPECT_EQ(Batches("\n  - {repeat: 2, Sprite: {name: UiDisc}, Label: {text: $i}}"), (Sizes{1, 1, 1, 1}));
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    // The reasons in turn: past the side of the screen, outside the panel's clip, which reaches
    // only 50 up, wholly faded, switched off, and without a picture.
    EXPECT_THAT(Batches(R"(
      - {position: [420, 0], Sprite: {name: UiDisc}, Label: {text: A, box: 20}}
      - {Panel: {clip: 100}, children: [{position: [0, 100], Sprite: {name: UiDisc}}]}
      - Sprite: {name: UiDisc, alpha: 0}
      - Sprite: {name: UiDisc, enabled: false}
      - Sprite: {size: 100})"),
                testing::IsEmpty());
}

TEST_F(DrawListTest, AnUnknownSpriteIsFatal) {
    // A name that comes from a scene file is reported with the file and line; one set from code,
    // as below, is only checked to be named in the message.
    EXPECT_THAT(FailureOf([&] { Make("name: A\nSprite: {name: Nonesuch}"); }),
                HasSubstr(".yaml:2: there is no sprite \"Nonesuch\""));
    EXPECT_THAT(FailureOf([&] { Make("Sprite:").Get<Sprite>().SetName("Nonesuch"); }), HasSubstr("Nonesuch"));
}

} // namespace

} // namespace orlivane

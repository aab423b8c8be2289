#include "engine/render/FrameChanges.h"

#include <gmock/gmock.h>

namespace orlivane {

namespace {

using Pace = FrameChanges::Pace;

const Picture kPage(64, 64);
const Picture kOtherPage(64, 64);
const Rect kScreen{Vec2{0}, screen::kSize};

/// A square of `side` screen pixels with its lower left corner at `at`.
Quad Square(Vec2 at, float side, std::uint8_t alpha = 255, Vec2 uv = Vec2{0}) {
    const auto corner = [&](Vec2 offset) {
        return Vertex{at + offset * side, uv + offset / 8.f, {alpha, alpha, alpha, alpha}};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

DrawList::Batch Batch(std::vector<Quad> quads, const Picture& picture = kPage) {
    DrawList::Batch batch{&picture, kScreen, {}, std::move(quads)};
    batch.bounds = BoundsOf(batch.quads.front());
    for (const Quad& quad : batch.quads)
        batch.bounds = {glm::min(batch.bounds.min, BoundsOf(quad).min),
                        glm::max(batch.bounds.max, BoundsOf(quad).max)};
    return batch;
}

bool Covered(const FrameChanges& changes, const Rect& rect) {
    // A rectangle is covered if its corners and middle are, since the areas are made of whole tiles.
    for (const Vec2 point :
         {rect.min, rect.max, rect.Centre(), Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        if (std::ranges::none_of(changes.Areas(), [&](const Rect& area) { return area.Contains(point); }))
            return false;
    }
    return true;
}

bool Touched(const FrameChanges& changes, Vec2 point) {
    return std::ranges::any_of(changes.Areas(), [&](const Rect& area) { return area.Contains(point); });
}

class FrameChangesTest : public testing::Test {
protected:
    /// Shows a frame whole, as the first frame is drawn.
    void Show(const std::vector<DrawList::Batch>& frame) { changes.DrawnWhole(frame); }

    /// Compares the next frame, and draws it in the areas if any.
    std::vector<DrawList::Batch> Next(const std::vector<DrawList::Batch>& frame, Pace pace = Pace::Between) {
        changes.Compare(frame, 1, pace);
        if (!changes.Any())
            return {};
        const auto shown = changes.DrawInAreas(frame);
        return {shown.begin(), shown.end()};
    }

    FrameChanges changes;
};

TEST_F(FrameChangesTest, DrawsAgainWhereAQuadMovedCameOrWentAndNowhereElse) {
    const Quad still = Square({600, 1100}, 60);
    const Quad a = Square({100, 100}, 50);
    const Quad b = Square({300, 700}, 50);
    struct Case {
        const char* what;
        std::vector<DrawList::Batch> next;
        std::vector<Rect> drawn;
    };
    const Case cases[] = {
        {"a moved far", {Batch({Square({100, 400}, 50), b, still})}, {BoundsOf(a), {{100, 400}, {150, 450}}}},
        {"a quad came between", {Batch({a, Square({400, 300}, 60), b, still})}, {{{400, 300}, {460, 360}}}},
        {"b went", {Batch({a, still})}, {BoundsOf(b)}},
        {"a batch came before",
         {Batch({Square({500, 100}, 40)}, kOtherPage), Batch({a, b, still})},
         {{{500, 100}, {540, 140}}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        changes = {};
        Show({Batch({a, b, still})});
        Next(test.next);
        ASSERT_TRUE(changes.Any());
        for (const Rect& rect : test.drawn)
            EXPECT_TRUE(Covered(changes, rect));
        EXPECT_FALSE(Touched(changes, BoundsOf(still).Centre()));
        EXPECT_LT(changes.Share(), 0.1f);
    }
}

/// What waits is drawn as the screen shows it, also where an area is drawn over it, so that the screen
/// never shows a quad half moved.
TEST_F(FrameChangesTest, ASlightMoveWaitsAndIsDrawnWhereItWasUntilItCanBeSeen) {
    const Quad lively = Square({100, 100}, 50);
    Show({Batch({Square({300, 300}, 200), lively})});

    Next({Batch({Square({300.3f, 300}, 200), lively})}, Pace::CalmFrame);
    EXPECT_FALSE(changes.Any());

    // The square moved 0.6 pixels since it was drawn.
    const auto shown = Next({Batch({Square({300.6f, 300}, 200), Square({100, 600}, 50)})});
    ASSERT_TRUE(changes.Any());
    EXPECT_FALSE(Touched(changes, {400, 400}));
    EXPECT_EQ(shown.at(0).quads.at(0), Square({300, 300}, 200));
    EXPECT_EQ(shown.at(0).quads.at(1), Square({100, 600}, 50));

    Next({Batch({Square({300.6f, 300}, 200), Square({100, 600}, 50)})}, Pace::CalmFrame);
    EXPECT_FALSE(changes.Any());
    Next({Batch({Square({300.6f, 300}, 200), Square({100, 600}, 50)})}, Pace::AllNow);
    EXPECT_TRUE(Covered(changes, {{301, 301}, {499, 499}}));
}

TEST_F(FrameChangesTest, CalmMotionIsDrawnInStepsInCalmFramesAndFastMotionAtOnce) {
    const auto frame = [](float breath, float fall) {
        return std::vector{Batch({Square({300, 300 + breath}, 200), Square({100, 1000 - fall}, 100)})};
    };
    Show(frame(0, 0));
    struct Step {
        float breath, fall;
        Pace pace;
        bool drawn;
        Vec2 place;
    };
    const Step steps[] = {
        {1, 0, Pace::Between, false, {400, 400}},     // a breath waits for a calm frame,
        {2, 0, Pace::CalmFrame, true, {400, 400}},    // where it is drawn in steps of over a pixel,
        {2.8f, 0, Pace::CalmFrame, false, {}},        // but not in smaller ones,
        {2.8f, 20, Pace::Between, true, {150, 1050}}, // while a fall is drawn at once,
    };
    for (const auto& [breath, fall, pace, drawn, place] : steps) {
        SCOPED_TRACE(testing::Message() << "breath " << breath << ", fall " << fall);
        Next(frame(breath, fall), pace);
        EXPECT_EQ(changes.Any(), drawn);
        if (drawn) {
            EXPECT_TRUE(Touched(changes, place));
        }
    }
    // and with it all that moves calmly.
    EXPECT_TRUE(Touched(changes, {400, 400}));
    // After a touch, calm motion is drawn as it goes, all but the slightest.
    Next(frame(3.6f, 20), Pace::EveryFrame);
    EXPECT_TRUE(Touched(changes, {400, 400}));
    Next(frame(3.8f, 20), Pace::EveryFrame);
    EXPECT_FALSE(changes.Any());
}

// A head on its shoulders, each rising calmly at its own pace, as a breath goes: wherever either is drawn,
// the two are drawn as they now are.
TEST_F(FrameChangesTest, PartsThatMoveCalmlyTogetherAreDrawnTogether) {
    const auto frame = [](int at) {
        return std::vector{Batch(
            {Square({300, 400 + 0.45f * at}, 200), Square({340, 600 + 0.55f * at}, 100, 255, Vec2{0.5f})})};
    };
    Show(frame(0));
    int drawn = 0;
    for (int at = 1; at <= 40; ++at) {
        const auto shown = Next(frame(at), at % 4 == 0 ? Pace::CalmFrame : Pace::Between);
        if (shown.empty())
            continue;
        ++drawn;
        const float gap = shown.front().quads[1][0].position.y - shown.front().quads[0][2].position.y;
        EXPECT_NEAR(gap, 0.1f * static_cast<float>(at), 0.01f) << "frame " << at;
    }
    EXPECT_GT(drawn, 3);
}

TEST_F(FrameChangesTest, AQuadThatComesTooSmallOrFaintToSeeWaitsForItsLightAndATwinkleForACalmFrame) {
    const Quad star = Square({500, 500}, 40);
    Show({Batch({star})});
    Next({Batch({star, Square({100, 100}, 0.5f)}), Batch({Square({300, 300}, 40, 3)}, kOtherPage)});
    EXPECT_TRUE(changes.Any()) << "a batch that comes is drawn";
    Show({Batch({star})});
    Next({Batch({star, Square({100, 100}, 0.5f), Square({300, 300}, 40, 3)})});
    EXPECT_FALSE(changes.Any());
    Next({Batch({star, Square({100, 100}, 3), Square({300, 300}, 40, 3)})});
    EXPECT_FALSE(changes.Any());
    Next({Batch({star, Square({100, 100}, 3), Square({300, 300}, 40, 3)})}, Pace::CalmFrame);
    EXPECT_TRUE(Touched(changes, {101, 101}));
    EXPECT_FALSE(Touched(changes, {320, 320}));
}

} // namespace

} // namespace orlivane

/*
 * Runs particle effects and lines for set times and checks the quads that the painter makes of
 * them. An effect is built from a string of settings, RunFor moves the world's clock on, and Quads
 * or Drawn then paints the world and hands back corners or boxes. As these take in whatever the
 * world holds, earlier effects are cleared before a new one is made. Expected values come from
 * simple formulas or from a second run with the same dice.
 */
#include "support/WorldTest.h"

#include "engine/base/Screen.h"
#include "engine/fx/Line.h"
#include "engine/fx/Particles.h"
#include "engine/render/Atlases.h"
#include "engine/render/Painter.h"

#include <fmt/core.h>
#include <glm/common.hpp>

namespace orlivane {
namespace {

class Effects : public WorldTest {
protected:
    Object& MakeParticles(const std::string& rules) {
        // Drawn covers the whole world, so particles left from an earlier case would be counted
        // with the new ones.
        world.Root().DestroyChildren();
        return Make("{scale: ui, children: [{Particles: {sprites: White, size: 10, " + rules + "}}]}")
            .ChildAt(0);
    }

    std::vector<Quad> Quads() {
        std::vector<Quad> quads;
        for (const DrawList::Batch& batch : mPainter.Paint(world).Batches())
            quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
        return quads;
    }

    /// The box around each quad that is drawn, from the middle of the screen.
    std::vector<Rect> Drawn() {
        std::vector<Rect> boxes;
        for (const Quad& quad : Quads()) {
            // Corners 0 and 2 are opposite each other, but which has the smaller coordinates
            // depends on how the quad is turned, hence the min and max. The box fits the quad only
            // when its sides are level and upright.
            const Vec2 a = quad[0].position - screen::kSize / 2.f, b = quad[2].position - screen::kSize / 2.f;
            boxes.push_back({glm::min(a, b), glm::max(a, b)});
        }
        return boxes;
    }

private:
    Painter mPainter;
};

TEST_F(Effects, ParticlesAreBornAndDieOnSchedule) {
    struct Case {
        std::string rules;
        float seconds;
        std::size_t alive;
    };
    // A particle lives one second here. With a burst every 0.4, four have gone off by 1.3, at 0,
    // 0.4, 0.8 and 1.2, and the first has died: 15. In the last case five are born from 0 to 0.4,
    // before the duration ends, and the burst adds two: 7. The times fall between births and
    // deaths, so the length of a frame doesn't matter.
    const Case cases[]{
        {"burst: 5", 0, 5},
        {"burst: 5", 1.1f, 0},
        {"burst: 5, delay: 1", 0.9f, 0},
        {"burst: 5, delay: 1", 1.9f, 5},
        {"burst: 5, every: 0.4", 1.3f, 15},
        {"burst: 5, play: false", 0.1f, 0},
        {"rate: 10", 0.25f, 3},
        {"rate: 10", 100.05f, 10},
        {"rate: 10, prewarm: true", 0.05f, 10},
        {"rate: 10, duration: 0.5, burst: 2", 0.95f, 7},
    };
    for (const Case& test : cases) {
        MakeParticles(test.rules);
        RunFor(test.seconds);
        EXPECT_EQ(Drawn().size(), test.alive) << test.rules << " after " << test.seconds;
    }
}

TEST_F(Effects, AParticleFliesAsIfItHadBeenStepped) {
    for (const float drag : {0.f, 3.f}) {
        MakeParticles(fmt::format("burst: 1, angle: 0, speed: 300, gravity: [0, -800], drag: {}", drag));
        Vec2 position{0}, velocity{300, 0};
        // Takes 5000 steps of 0.0001 seconds, which make the half second that the effect runs.
        // Without drag the exact end is (150, -100), and stepping lands about 0.02 lower, well
        // within the 0.2 allowed.
        for (int i = 0; i < 5000; ++i) {
            velocity += (Vec2{0, -800} - velocity * drag) * 1e-4f;
            position += velocity * 1e-4f;
        }
        RunFor(0.5f);
        EXPECT_LT(glm::distance(Drawn().at(0).Centre(), position), 0.2f) << drag;
    }
}

TEST_F(Effects, AnAlignedParticleLiesAlongItsFlightAndStretchesWithItsSpeed) {
    for (const float angle : {90.f, -150.f}) {
        MakeParticles(fmt::format("burst: 1, angle: {}, speed: 200, stretch: 0.1, rotation: 20", angle));
        RunFor(0.1f);
        const Quad quad = Quads().at(0);
        // The side from corner 0 to 1 is the sprite's length and the side from 0 to 3 its width;
        // only the length may stretch.
        const Vec2 along = quad[1].position - quad[0].position, across = quad[3].position - quad[0].position;
        // The rotation is added to the flight's angle, so 90 gives 110 and -150 gives -130.
        const Vec2 heading{std::cos(Radians(angle + 20)), std::sin(Radians(angle + 20))};
        // The sprite is 10 long, and 200 a second at 0.1 per unit of speed stretches it by 20.
        EXPECT_LT(glm::distance(along, heading * 30.f), 0.01f) << angle;
        EXPECT_LT(glm::distance(across, Vec2{-heading.y, heading.x} * 10.f), 0.01f) << angle;
    }
}

/// A setting that is the same for every particle moves the dice on as one that varies would, so a particle's
/// other numbers don't hang on which it is. Each pair differs by a hair, in a setting that is fixed in the
/// first and varies in the second.
TEST_F(Effects, AFixedSettingLeavesTheOtherDrawsAsTheyWere) {
    const std::pair<std::string, std::string> pairs[]{
        {"life: 2", "life: [2, 2.0001]"},
        {"life: 2", "life: 2, circle: [0, 0.0001]"}, // the outward angle and the radius
        {"life: 2", "life: 2, box: [0.0001, 0.0001]"},
    };
    for (const auto& [fixed, varying] : pairs) {
        // Both runs of a pair start from the same dice, set before the effect is made so that none
        // of its draws come from what ran earlier. One draw more or fewer would shift the angles
        // and speeds after it and move particles by far more than 0.01.
        world.CosmeticDice() = Random(7);
        MakeParticles("burst: 8, angle: [0, 360], speed: [50, 200], " + fixed);
        RunFor(0.5f);
        const std::vector<Rect> expected = Drawn();
        world.CosmeticDice() = Random(7);
        MakeParticles("burst: 8, angle: [0, 360], speed: [50, 200], " + varying);
        RunFor(0.5f);
        const std::vector<Rect> drawn = Drawn();
        ASSERT_EQ(drawn.size(), expected.size()) << varying;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            EXPECT_LT(glm::distance(drawn[i].Centre(), expected[i].Centre()), 0.01f) << varying;
    }
}

TEST_F(Effects, ParticlesFreezeInAPauseAndDifferWhenShownAgain) {
    Object& effect = MakeParticles("burst: 8, speed: [50, 200]");
    RunFor(0.5f);
    const std::vector<Rect> first = Drawn();
    // The pause outlasts a particle's life of one second, so if any time got through, the boxes
    // would move or vanish.
    world.Time().SetScale(0);
    RunFor(1);
    EXPECT_EQ(Drawn(), first);

    world.Time().SetScale(1);
    // Showing the effect again has to start it afresh. The old particles would be a full second
    // old by the next check, so the eight found there are a new burst, with new draws of its own.
    effect.SetActive(false);
    effect.SetActive(true);
    RunFor(0.5f);
    EXPECT_EQ(Drawn().size(), 8u);
    EXPECT_NE(Drawn(), first);
}

TEST_F(Effects, ATrailStaysWhereItWasLaid) {
    struct Case {
        std::string rules;
        std::vector<float> places;
    };
    // At 0.9 seconds, with a life of 0.45, only what was born after 0.45 is left. A rate of 8
    // gives births at 0.5, 0.625, 0.75 and 0.875, and 320 t² puts them at 80, 125, 180 and 245.
    // The bursts at 0.5 and 0.75 add two more each at 80 and 180.
    const Case cases[]{
        {"rate: 8", {80, 125, 180, 245}},
        // Each kind of wave is born in order, but the second starts over from the earliest.
        {"burst: 2, every: 0.25, rate: 8", {80, 80, 80, 125, 180, 180, 180, 245}},
    };
    for (const Case& test : cases) {
        Object& missile = MakeParticles(test.rules + ", life: 0.45, trail: true");
        // Started with no time run since the effect was made, so the flight and the births count
        // from the same moment.
        tween::MoveLocalX(missile, 320, 1).With(Ease::InQuad); // 320 t²
        RunFor(0.9f);
        std::vector<float> places;
        for (const Rect& box : Drawn())
            places.push_back(box.Centre().x);
        // The two kinds of wave needn't be drawn in order of place, so the places are sorted
        // before they are compared.
        std::ranges::sort(places);
        EXPECT_THAT(places, testing::Pointwise(testing::FloatNear(0.1f), test.places)) << test.rules;
    }
}

TEST_F(Effects, ALineJoinsWorldPointsWhereverItsObjectIs) {
    Line& line = Make("{position: [5, 5], scale: 3, Line: {sprite: White, width: 20}}").Get<Line>();
    // Points are in world units, hence the factor. Neither the object's position nor its scale of
    // 3 may show: the line runs from 0 to 200 and stays 20 wide, 10 to each side.
    line.SetPoint(1, Vec2{200, 0} * screen::kUiScale);
    const Rect box = Drawn().at(0);
    EXPECT_LT(glm::distance(box.min, {0, -10}) + glm::distance(box.max, {200, 10}), 0.1f);
}

TEST_F(Effects, ALinesPictureRepeatsAlongItAndRunsOnAsItsOffsetFalls) {
    Line& line = Make("{scale: ui, Line: {sprite: White, width: 20}}").Get<Line>();
    line.SetPoint(1, Vec2{200, 0} * screen::kUiScale);
    line.SetTextureScale(2.5f);
    // An offset of -1.25 starts the line three quarters of the way through the sprite, so the
    // first piece shows its last quarter, 20 of 80 units. Two whole sprites follow, and the last
    // 20 units show the first quarter of another.
    line.SetTextureOffset(-1.25f);
    const SpriteFrame& white = resources.Sprites().Get("White");
    // Turns a corner's place in the atlas into a share of the sprite's own width, 0 at its left
    // edge and 1 at its right.
    const auto share = [&](const Vertex& corner) {
        return (corner.uv.x - white.lowerLeft.x) / (white.upperRight.x - white.lowerLeft.x);
    };
    // From where it starts, the sprite lies along every 80 units.
    const float ends[][2]{{0, 20}, {20, 100}, {100, 180}, {180, 200}};
    const float shares[][2]{{0.75f, 1}, {0, 1}, {0, 1}, {0, 0.25f}};
    const std::vector<Quad> quads = Quads();
    // Stops the test here if the count is wrong, as the loop below would otherwise read past the
    // four expected entries.
    ASSERT_EQ(quads.size(), 4u);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(quads[i][0].position.x - screen::kSize.x / 2, ends[i][0], 0.01f);
        EXPECT_NEAR(quads[i][1].position.x - screen::kSize.x / 2, ends[i][1], 0.01f);
        EXPECT_NEAR(share(quads[i][0]), shares[i][0], 1e-4f);
        EXPECT_NEAR(share(quads[i][1]), shares[i][1], 1e-4f);
    }
}

} // namespace
} // namespace orlivane

/*
 * Checks the pools that effects are drawn from: how they are built up over many steps, how a
 * request takes the next object of a ring, and how an effect hides itself when its countdown ends.
 * The fixture judges this from outside, by counting the active objects under the three pool
 * parents and by painting the world to measure how much light it gives off. A ring that runs out
 * hands its oldest object out again, so a restart must leave nothing of the earlier use.
 */
#include "core/effects/EffectManager.h"
#include "core/effects/EffectTemplates.h"
#include "core/effects/HideEffect.h"
#include "engine/render/Painter.h"
#include "support/CoreTest.h"

#include <algorithm>

namespace orlivane {
namespace {

class Effects : public CoreTest {
protected:
    static EffectManager& Pools() { return EffectManager::Instance(); }

    std::vector<Object*> Pooled() const {
        std::vector<Object*> all;
        for (const Object* parent :
             {Core().mPoolEffectList, Core().mPoolMissionBlockList, Core().mPoolColorBombBeam})
            std::ranges::copy(parent->Children(), std::back_inserter(all));
        return all;
    }
    long Shown() const { return std::ranges::count_if(Pooled(), &Object::IsActive); }

    /// How much the screen shows: each quad's area times its strongest premultiplied channel, so that
    /// light that adds counts as well as what covers.
    float Showing() {
        float total = 0;
        for (const DrawList::Batch& batch : mPainter.Paint(*world).Batches())
            for (const Quad& quad : batch.quads) {
                // The cross products of neighbouring corners add up to twice the signed area,
                // hence the abs and the half. A quad of 10 by 10 counts 100 if the strongest
                // channel of its first corner is 255, and 20 if it is 51.
                float area = 0;
                for (std::size_t i = 0; i < quad.size(); ++i) {
                    const Vec2 a = quad[i].position, b = quad[(i + 1) % quad.size()].position;
                    area += a.x * b.y - b.x * a.y;
                }
                total += std::abs(area) / 2 * std::ranges::max(quad[0].color) / 255.f;
            }
        return total;
    }

private:
    Painter mPainter;
};

TEST(RingBuffer, AdvancesBeforeItYields) {
    // Each letter is added, each "." takes one element.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"ABC.......", "BCABCAB"},
        {"A...", "AAA"},
        {"AB..C....", "BABCAB"},
    };
    for (const auto& [actions, expected] : cases) {
        // Get steps on before it reads, so A B C gives B first and comes round to A third. Add
        // leaves the position alone: after A B . . the ring stands at A again, and the C added
        // then comes after B.
        RingBuffer<char> ring;
        std::string taken;
        for (const char action : actions) {
            if (action == '.')
                taken += ring.Get();
            else
                ring.Add(action);
        }
        EXPECT_EQ(taken, expected) << actions;
    }
}

TEST_F(Effects, ThePoolsAreBuiltOnceAndAnEarlyRequestIsServed) {
    Pools().Init();
    RunSteps(2);
    EXPECT_EQ(Pooled().size(), 33u);
    EXPECT_NE(Pools().AddPangEffect(TileType::Cave_Open, {}, 1), nullptr);
    // The 33 objects above can't include the 81 beams, so these are built when they are asked for,
    // without waiting for a later step.
    EXPECT_EQ(Pools().ColorBombBeamList().GetCount(), 81);
    Pools().Init();
    RunSteps(300);
    EXPECT_EQ(Pooled().size(), 1240u + 81 + 20 + 81);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(Effects, EveryKindWithACountdownHidesItself) {
    for (const auto& [type, path, copies] : kEffectTemplates) {
        EXPECT_EQ(kEffectTemplates[static_cast<int>(type)].type, type);
        if (type == EffectType::BombBomb_Blast)
            Pools().AddPangBombX2Effect({});
        else if (type != EffectType::ColorBombSpriteAni && type != EffectType::MagicMissileBlue &&
                 type != EffectType::ColorBomb_AfterParticle)
            Pools().AddPangEffect(type, {}, 0, 0);
    }
    // The countdowns run in game time: 4 s at scale 0 hide nothing.
    world->Time().SetScale(0);
    RunFor(4);
    EXPECT_EQ(Shown(), 50);
    world->Time().SetScale(1);
    RunFor(4);
    EXPECT_EQ(Shown(), 0);
}

/// An effect that is switched off while it still shows ends with a jolt.
TEST_F(Effects, EveryKindHasFadedOutByTheTimeItIsSwitchedOff) {
    const float before = Showing();
    for (const auto& [type, path, copies] : kEffectTemplates) {
        // The colour bomb's picture and the finale's missiles are switched off when their flight ends.
        if (type == EffectType::ColorBombSpriteAni || type == EffectType::MagicMissileBlue ||
            type == EffectType::ColorBomb_AfterParticle)
            continue;
        if (type == EffectType::BombBomb_Blast)
            Pools().AddPangBombX2Effect({});
        else
            Pools().AddPangEffect(type, {}, 0, 0);
        float most = 0, last = 0;
        while (Shown() > 0) {
            // Read before the step, so that last keeps the picture from just before the effect
            // went off. With a peak of 5000 it must be under 100.
            last = Showing() - before;
            most = std::max(most, last);
            RunSteps(1);
        }
        EXPECT_GT(most, 0) << path;
        EXPECT_LT(last, most * 0.02f) << path << " still shows as it is switched off";
    }
}

TEST_F(Effects, ABurstLargerThanItsPoolTakesOverTheOldest) {
    HideEffect* first = Pools().AddPangEffect(BlockType::Letter_Lock, {0, 0}, 1);
    // These ten and the first fill a pool of 11, shared by the three kinds asked for here, so the
    // next request comes round to the first again.
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(Pools().AddPangEffect(BlockType::DisBLv01, {0, 0}, 1), first);
    RunSteps(5);
    ASSERT_EQ(Pools().AddPangEffect(EffectType::Pot_White, {0.25f, 0}, 0, 3), first);
    EXPECT_FLOAT_EQ(first->Owner().WorldPosition().x, 0.25f);
    EXPECT_EQ(first->Owner().LocalScale().x, 1);
    EXPECT_EQ(first->Owner().ChildAt(0).LocalScale().x, 3);

    // The other ten started 5 steps before the first was taken over, so they go off sooner. If the
    // old countdown ran on, first would go with them.
    while (Shown() == 11)
        RunSteps(1);
    EXPECT_TRUE(first->Owner().IsActive()) << "its countdown began again";
}

TEST_F(Effects, SomeKindsHaveNone) {
    EXPECT_EQ(Pools().AddPangEffect(BlockType::RedBlock_V, {}, 1), nullptr);
    EXPECT_EQ(Pools().AddPangEffect(SBlockType::Fish, {}, 1), nullptr);
    EXPECT_EQ(Pools().AddPangEffect(TileType::FSlateLv3, {}, 1), nullptr);
}

TEST_F(Effects, SwitchingAllOffEndsEveryFlight) {
    Object& flyer = *Pools().MissionBlockEffectList().Get();
    Object& projectile = *Pools().BubbleShooterProjectileList().Get();
    for (Object* object : {&flyer, &projectile, Pools().ColorBombBeamList().Get()})
        object->SetActive(true);
    // A tween left running would go on moving an object that the pool may hand out again.
    tween::MoveLocalX(flyer, 100, 1);
    tween::MoveLocalX(projectile, 100, 1);
    Pools().AddColorBombSpriteAni({});
    Pools().AddColorBombEffect({});

    Pools().OffAllEffect();
    EXPECT_FALSE(tween::IsRunning(flyer));
    EXPECT_FALSE(tween::IsRunning(projectile));
    EXPECT_EQ(Shown(), 0);
}

} // namespace
} // namespace orlivane

#pragma once

#include "core/RingBuffer.h"
#include "core/Single.h"
#include "core/effects/EffectType.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <array>

namespace orlivane {

class HideEffect;
class Sprite;

/// The pools of visual effects, from the title on. Pooled objects last the whole run; a burst larger than its
/// pool takes over the oldest ones. Positions are in world space.
class EffectManager final : public Component, public Single<EffectManager> {
public:
    using Pool = RingBuffer<Object*>;

    /// Starts filling the pools, a little each step. A pool that is needed sooner is filled on the spot.
    void Init();

    // The effect of something breaking, its children scaled; null if that kind has none.
    HideEffect* AddPangEffect(BlockType type, Vec2 position, float scale);
    HideEffect* AddPangEffect(SBlockType type, Vec2 position, float scale);
    HideEffect* AddPangEffect(TileType type, Vec2 position, float scale);
    /// A scale of 0 leaves that scale as it is.
    HideEffect* AddPangEffect(EffectType type, Vec2 position, float parentScale, float childScale);

    HideEffect* AddTwinkleEffect(Vec2 position);
    void AddFingerEffect(Vec2 position, float scale);
    void AddPangBombEffect(Vec2 position);
    void AddPangBombX2Effect(Vec2 position);
    /// It has no countdown.
    void AddColorBombEffect(Vec2 position);
    /// It has no countdown: the caller hides it.
    Object& AddColorBombSpriteAni(Vec2 position);
    /// Neither moved nor shown.
    Object& GetFinaleProjectile();

    // Pools whose users take, move, show and hide the objects themselves.
    Pool& MissionBlockEffectList();
    Pool& BubbleShooterProjectileList();
    Pool& ColorBombBeamList();

    /// Hides everything, and ends the flights of icons and bubbles.
    void OffAllEffect();
    void OffTwinkleAni();

    /// Gives a sprite the line-blast picture of a plain colour; any other type changes nothing.
    static void SettingPangBlock2Texture(Sprite& texture, BlockType type);

private:
    Routine InitEffectPool();
    Routine FillSlowly(int pool);
    Pool& Filled(int pool);
    bool Grow(int pool);
    Object& Next(EffectType type);
    Object& Place(EffectType type, Vec2 position, float parentScale, float childScale);

    /// One for each effect type, and then the flyers, the projectiles and the beams.
    std::array<Pool, static_cast<std::size_t>(EffectType::Max) + 3> mPools;
};

} // namespace orlivane

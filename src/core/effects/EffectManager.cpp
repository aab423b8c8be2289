/*
 * Keeps a ring of ready-made objects for each effect type, plus three extra rings, and reuses them
 * for every request. A request goes through Next, which tops up the ring if needed and takes its
 * next object; Place then moves and scales it, and the calling method switches it on. Effects
 * shown through HideEffect switch themselves off; others rely on a timer, their user or
 * OffAllEffect. The parents of the pooled objects come from GameCore, so GameCore::KeepRoots has
 * to run before any pool is filled.
 */
#include "core/effects/EffectManager.h"

#include "core/GameCore.h"
#include "core/effects/EffectPoolList.h"
#include "core/effects/EffectTemplates.h"
#include "core/effects/HideEffect.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

namespace {

// The pools are numbered by effect type, and these three come after.
constexpr int kFlyers = static_cast<int>(EffectType::Max);
// Max is 53, so the flyers are pool 53, the projectiles 54 and the beams 55, the last of the Max +
// 3 slots in mPools.
constexpr int kProjectiles = kFlyers + 1;
constexpr int kBeams = kFlyers + 2;

constexpr int kProjectileCopies = 20;
constexpr float kBombScale = 800;
constexpr float kDoubleBombScale = 1600;
constexpr float kDoubleBombSeconds = 1;
constexpr int kColorBombSpriteDepth = 10;

// What Grow needs to make one object of a pool, and the size at which it stops. The path is only a
// view and the parent is borrowed.
struct Recipe {
    std::string_view path;
    int copies;
    Object* parent;
};

// The three extra pools have no row in kEffectTemplates, so they must be answered before the table
// is indexed: pool 53 would already be past its last row.
Recipe RecipeOf(int pool) {
    const PoolObjects& pools = GameCore::Instance();
    if (pool == kFlyers)
        return {"Prefabs/Effect/MissionBlockEffect", Constant::CELL_COUNT, pools.mPoolMissionBlockList};
    if (pool == kProjectiles)
        return {"Prefabs/Effect/BubbleShooterProjectile", kProjectileCopies, pools.mPoolMissionBlockList};
    if (pool == kBeams)
        return {"Effect/ColorBombBeam/Prefab/ColorBombBeam", Constant::CELL_COUNT, pools.mPoolColorBombBeam};

    // This copies the row, so replacing the path below leaves the shared table alone. The two
    // blasts take their path from the EffectPoolList, whose strings outlast the view.
    auto [type, path, copies] = kEffectTemplates[pool];
    if (type == EffectType::Bomb_Blast)
        path = pools.mEffectPoolList->oPangBombEffect;
    if (type == EffectType::BombBomb_Blast)
        path = pools.mEffectPoolList->oPangBomb2Effect;
    return {path, copies, pools.mPoolEffectList};
}

void Hide(const EffectManager::Pool& pool) {
    for (Object* object : pool)
        object->SetActive(false);
}

/// Also if it is still showing.
Object& Restart(Object& effect) {
    // The ring may hand back an effect that is still on; switching it off first makes the next
    // call a real change of state.
    effect.SetActive(false);
    effect.SetActive(true);
    return effect;
}

} // namespace

void EffectManager::Init() {
    Owner().Start(InitEffectPool());
}

// Spreads the work over frames: each effect type is filled whole in one frame, 53 frames in all,
// while the flyers and the beams are added one object per frame. The projectiles are filled in one
// go.
Routine EffectManager::InitEffectPool() {
    for (int pool = 0; pool < kFlyers; ++pool) {
        Filled(pool);
        co_await NextFrame();
    }
    co_await FillSlowly(kFlyers);
    Filled(kProjectiles);
    co_await FillSlowly(kBeams);
}

// Also copes with Filled having completed the same pool in the meantime: the next Grow returns
// false and the routine ends.
Routine EffectManager::FillSlowly(int pool) {
    while (Grow(pool))
        co_await NextFrame();
}

// Every access to a pool for handing out goes through here, so a ring is full before its first
// Get. For a full pool this costs one failed Grow.
EffectManager::Pool& EffectManager::Filled(int pool) {
    while (Grow(pool)) {
    }
    return mPools[pool];
}

/// Adds one object; false if the pool was full.
bool EffectManager::Grow(int pool) {
    // Looked up anew for each object, so the size check holds no matter whether the slow filling
    // or an urgent request adds the next one.
    const Recipe recipe = RecipeOf(pool);
    if (mPools[pool].GetCount() == recipe.copies)
        return false;
    Object& object = GetWorld().Instantiate(recipe.path, recipe.parent);
    object.SetActive(false);
    object.SetLocalPosition(Vec2{0});
    object.SetLocalScale(1);
    mPools[pool].Add(&object);
    return true;
}

EffectManager::Pool& EffectManager::MissionBlockEffectList() {
    return Filled(kFlyers);
}

EffectManager::Pool& EffectManager::BubbleShooterProjectileList() {
    return Filled(kProjectiles);
}

EffectManager::Pool& EffectManager::ColorBombBeamList() {
    return Filled(kBeams);
}

// The type must be below Max, as Max itself is the number of the flyers' pool. The object may
// still be showing from an earlier request.
Object& EffectManager::Next(EffectType type) {
    return *Filled(static_cast<int>(type)).Get();
}

Object& EffectManager::Place(EffectType type, Vec2 position, float parentScale, float childScale) {
    Object& effect = Next(type);
    effect.SetWorldPosition(position);
    // Scales are not reset between uses, so 0 keeps what the previous user left, or the 1 that
    // Grow set. Only direct children get childScale.
    if (parentScale != 0)
        effect.SetLocalScale(parentScale);
    if (childScale != 0)
        for (std::size_t i = 0; i < effect.ChildCount(); ++i)
            effect.ChildAt(i).SetLocalScale(childScale);
    return effect;
}

HideEffect* EffectManager::AddPangEffect(EffectType type, Vec2 position, float parentScale,
                                         float childScale) {
    // Stops Max, the answer for kinds without an effect, before it is used as a pool number.
    if (type >= EffectType::Max)
        return nullptr;
    HideEffect& effect = Place(type, position, parentScale, childScale).Get<HideEffect>();
    effect.Show();
    return &effect;
}

HideEffect* EffectManager::AddPangEffect(BlockType type, Vec2 position, float scale) {
    return AddPangEffect(GetEffectTypeByBlockType(type), position, 0, scale);
}

HideEffect* EffectManager::AddPangEffect(SBlockType type, Vec2 position, float scale) {
    return AddPangEffect(GetEffectTypeByBlockType(type), position, 0, scale);
}

HideEffect* EffectManager::AddPangEffect(TileType type, Vec2 position, float scale) {
    return AddPangEffect(GetEffectTypeByBlockType(type), position, 0, scale);
}

HideEffect* EffectManager::AddTwinkleEffect(Vec2 position) {
    return AddPangEffect(EffectType::IdleTwinkle, position, 0, 0);
}

void EffectManager::AddFingerEffect(Vec2 position, float scale) {
    AddPangEffect(EffectType::Boost_1, position, 0, scale);
}

void EffectManager::AddPangBombEffect(Vec2 position) {
    AddPangEffect(EffectType::Bomb_Blast, position, kBombScale, 0);
}

// Shown without a HideEffect, so a timer on the effect itself switches it off after one second.
// The captured reference holds because the pools never destroy their objects.
void EffectManager::AddPangBombX2Effect(Vec2 position) {
    Object& effect = Restart(Place(EffectType::BombBomb_Blast, position, kDoubleBombScale, 0));
    effect.CallAfter(kDoubleBombSeconds, [&effect] { effect.SetActive(false); });
}

void EffectManager::AddColorBombEffect(Vec2 position) {
    Restart(Place(EffectType::ColorBomb_AfterParticle, position, 1, 0));
}

Object& EffectManager::AddColorBombSpriteAni(Vec2 position) {
    Object& effect = Place(EffectType::ColorBombSpriteAni, position, 1, 0);
    effect.Get<Widget>().SetDepth(kColorBombSpriteDepth);
    return Restart(effect);
}

// Comes with the position and scale its last user left, or at the origin with scale 1 if it is
// new, so the caller sets what it needs.
Object& EffectManager::GetFinaleProjectile() {
    return Next(EffectType::MagicMissileBlue);
}

// Flights are cancelled before the objects are hidden. The loops visit only what the rings hold
// already and do not fill them, so this also works while the pools are still growing.
void EffectManager::OffAllEffect() {
    for (const int pool : {kFlyers, kProjectiles})
        for (Object* thrown : mPools[pool])
            tween::Cancel(*thrown);
    for (const Pool& pool : mPools)
        Hide(pool);
}

void EffectManager::OffTwinkleAni() {
    Hide(mPools[static_cast<int>(EffectType::IdleTwinkle)]);
}

// The names must match pictures known to the sprite. Leaving other types alone means the sprite
// keeps its earlier picture.
void EffectManager::SettingPangBlock2Texture(Sprite& texture, BlockType type) {
    switch (type) {
    case BlockType::RedBlock: texture.SetName("linepang2_red"); break;
    case BlockType::OrangeBlock: texture.SetName("linepang2_orange"); break;
    case BlockType::YellowBlock: texture.SetName("linepang2_yellow"); break;
    case BlockType::GreenBlock: texture.SetName("linepang2_green"); break;
    case BlockType::BlueBlock: texture.SetName("linepang2_blue"); break;
    case BlockType::PurpleBlock: texture.SetName("linepang2_purple"); break;
    default: break;
    }
}

} // namespace orlivane

/*
 * Turns one hit on a cell into the next state of its front or back layer. FrontDeath sends tiles
 * with rules of their own to the board or to OpenBag and passes the rest to WearFront, which looks
 * up the next tile, counts the goal and lets ClearAway deal with what lay beneath. BackDeath wears
 * the back layer in the same way, but its own helpers count the goals. The former tile is kept in
 * a local, because the layer is overwritten before these follow-ups run.
 */
#include "board/tiles/TileDamage.h"

#include "board/Board.h"
#include "board/tiles/TileEffects.h"
#include "core/sound/SoundManager.h"

#include <algorithm>
#include <optional>

namespace orlivane {

namespace {

using enum TileType;
using Sound = eSoundType;

constexpr float kBagOpenSeconds = 0.3f;

/// What a hit makes of a tile, and the goal that this counts for.
struct Wear {
    TileType from, to;
    std::optional<Sound> sound{};
    MissionType goal = MissionType::None;
};

// Rows chain through their second column, one row for each hit. FSlateLv4 needs four hits: two
// silent, two with a sound, and only the last, which leaves None, counts for fSlate.
constexpr Wear kFrontWear[] = {
    {FSlateLv4, FSlateLv3},
    {FSlateLv3, FSlateLv2},
    {FSlateLv2, FSlateLv1, Sound::Pang_FSlate},
    {FSlateLv1, None, Sound::Pang_FSlate, MissionType::fSlate},
    {PrisonLv2, PrisonLv1, Sound::Pang_Prison},
    {PrisonLv1, None, Sound::Pang_Prison, MissionType::Prison},
    {BlindLv4, BlindLv3},
    {BlindLv3, BlindLv2},
    {BlindLv2, BlindLv1, Sound::Pang_Ice},
    {BlindLv1, None, Sound::Pang_Ice, MissionType::Ice},
    {Multi01, None, {}, MissionType::Multi01},
    {Web, None, {}, MissionType::Web},
    {Torch_Off, Torch_On, Sound::Pang_Torch, MissionType::Torch},
    {Cave_Close, None, Sound::Pang_Cave, MissionType::Cave},
    {Cave_Open, None, Sound::Pang_Cave, MissionType::Cave},
    {IronBox_Lv2, IronBox_Lv1, Sound::Pang_IronBox},
    {IronBox_Lv1, None, Sound::Pang_IronBox, MissionType::IronBox},
};

// The last step leaves Normal, the value at which BackDeath stops. No goals stand here, as
// CollectSlate may count one slate for more than one goal and a painting depends on several cells.
constexpr Wear kBackWear[] = {
    {BSlateLv3, BSlateLv2},
    {BSlateLv2, BSlateLv1, Sound::Pang_BSlate},
    {BSlateLv1, Normal, Sound::Pang_BSlate},
    {JewelDust_Lv2, JewelDust_Lv1, Sound::Pang_PaintFSlate},
    {JewelDust_Lv1, Normal, Sound::Pang_PaintFSlate},
};

/// A tile that is not in the table stays as it is.
Wear Find(std::span<const Wear> table, TileType tile) {
    const auto row = std::ranges::find(table, tile, &Wear::from);
    return row == table.end() ? Wear{tile, tile} : *row;
}

Wear FrontWear(TileType tile) {
    // The sum needs the thin colour slates to follow FSlate_Red in the order of ColorIndexOf:
    // index 2 gives FSlate_Red + 2. The next hit then uses the row of FSlateLv1.
    if (IsThickColorSlate(tile))
        return {tile, static_cast<TileType>(static_cast<int>(FSlate_Red) + ColorIndexOf(tile)),
                Sound::Pang_FSlate};
    if (IsMapExtension(tile))
        return {tile, None, Sound::Pang_MapExtend};
    return Find(kFrontWear, IsThinColorSlate(tile) ? FSlateLv1 : tile);
}

void Apply(const Wear& wear, TileType& layer) {
    layer = wear.to;
    if (wear.sound)
        PlaySound(*wear.sound);
}

/// The hit glances off with a flash: a blast off a web, a match off an iron box.
bool Deflects(TileType tile, TileHit hit) {
    return !hit.IsSkill() && (hit.isSBlock ? tile == Web : IsIronBox(tile));
}

bool Ignores(TileType tile, TileHit hit) {
    return (tile == Cave_Close && !hit.IsSkill()) || (IsMapExtension(tile) && hit.isSBlock);
}

bool IsWaiting(const CellData& cell) {
    return cell.mfDeathElapseTime_Count > 0;
}

void ShowEffect(const CellData& cell) {
    const Vec2 position = cell.WorldPosition();
    for (const TileType tile : {cell.mFType, cell.mBType})
        EffectManager::Instance().AddPangEffect(tile, position, kBreakEffectScale);
}

} // namespace

void TileDamage::FrontDeath(CellData& cell, TileHit hit) {
    if (IsWaiting(cell))
        return;
    // Before any change, since it reads the tiles from the cell. A hit that is then deflected or
    // ignored shows it too.
    ShowEffect(cell);

    const TileType front = cell.mFType;
    if (IsGoldBar(front))
        mBoard->CheckGoldBarHp(cell.mIBigCellParentIndex);
    else if (IsCrayonBox(front))
        mBoard->CheckCrayonHP(cell.mIBigCellParentIndex, hit);
    else if (IsComboLight(front))
        mBoard->CheckComboLightHP(cell.mIBigCellParentIndex, hit.skillCheck);
    else if (front == BubbleShooter)
        mBoard->ShootBubble(cell);
    else if (front == Bag)
        OpenBag(cell);
    else if (Deflects(front, hit))
        ShowTileEffect(EffectType::tile_deflect, cell.WorldPosition());
    else if (!Ignores(front, hit))
        WearFront(cell);
}

void TileDamage::WearFront(CellData& cell) {
    const TileType front = cell.mFType;
    const Wear wear = FrontWear(front);
    Apply(wear, cell.mFType);
    if (wear.goal != MissionType::None)
        mBoard->CheckMissionBlockEffect(wear.goal, cell.WorldPosition());
    if (!cell.HasFrontTile())
        ClearAway(cell, front);
    cell.UpdateData();
}

void TileDamage::ClearAway(CellData& cell, TileType removed) {
    if (removed == Multi01 || removed == Web) {
        ShowTileEffect(EffectType::multi_disappear, cell.WorldPosition());
        // Keeps SpreadCovers from growing either kind until the flag is cleared again, whichever
        // of the two was removed.
        mBoard->mbInfectionCheck = true;
    }
    if (removed == Cave_Close) // its door goes too
        EffectManager::Instance().AddPangEffect(removed, cell.WorldPosition(), kBreakEffectScale);
    if (IsMapExtension(removed))
        mBoard->SettingCellOutLine();

    BlockData* block = cell.Block();
    // Ice with no block under it opens like a tile that fills its cell. Ice over a block, or a
    // prison, only sets the death wait and does not vacate the cell.
    if (FillsCell(removed) || (IsIce(removed) && !block))
        OpenCell(cell);
    else if (IsIce(removed) || IsPrison(removed))
        cell.bDeathWait = true;

    // A compass does not outlast its ice: the hit that removes the last layer kills it as well.
    if (IsIce(removed) && block && block->mType == BlockType::Compass)
        mBoard->Death(*block, kBlastHit);
}

void TileDamage::OpenCell(CellData& cell) {
    cell.mFType = None;
    cell.bDeathWait = true;
    mBoard->VacateCell(cell);
}

void TileDamage::OpenBag(CellData& cell) {
    // The front tile is not changed here, so the bag stays and a later hit can open it again.
    PlaySound(Sound::Pang_Bag);
    cell.View().FlashFront("Bag_Open", kBagOpenSeconds);
    // The coin leaves before it is counted, because none flies to a goal that is met.
    mBoard->CheckMissionBlockEffect(MissionType::Bag, cell.WorldPosition());
    ++mBoard->miMissionBagCount;
}

void TileDamage::BackDeath(CellData& cell) {
    const TileType back = cell.mBType;
    if (back == Normal || IsWaiting(cell) || cell.IsExistFrontTile())
        return;
    ShowEffect(cell);
    Apply(Find(kBackWear, back), cell.mBType);
    // The local still holds the tile from before Apply, so this is the hit that took the last
    // layer off.
    if (back == BSlateLv1)
        CollectSlate(cell);
    if (back == JewelDust_Lv1)
        CheckPaintCoveredByJewelDust(cell);
    cell.UpdateData();
}

void TileDamage::CollectSlate(const CellData& cell) {
    for (int slot = 0; slot < Goals::GetMissionTypeCnt(); ++slot) {
        const MissionType goal = mBoard->GetMissionType(slot);
        const bool countsAsBubble = goal == MissionType::BubbleShooter && !mBoard->IsGoalMet(slot);
        if (countsAsBubble)
            ++mBoard->miMissionbubleShooterCount;
        if (countsAsBubble || goal == MissionType::bSlate)
            mBoard->CheckMissionBlockEffect(goal, cell.WorldPosition());
    }
}

void TileDamage::CheckPaintCoveredByJewelDust(const CellData& cell) {
    CellData* parent = mBoard->GetCellData(cell.miPaintParentIndex);
    const auto isDusty = [this](int index) { return IsJewelDust(mBoard->GetCellData(index)->mBType); };
    // The parent is tested before its list is read, and an empty list leaves nothing to collect.
    // This cell's own dust is gone by now, as BackDeath wears it first. With dust left on two
    // parts, clearing the first returns here and clearing the second collects the painting.
    if (!parent || parent->mListPainting.empty() || isDusty(parent->miIdx) ||
        std::ranges::any_of(parent->mListPainting, isDusty))
        return;

    const TileType shape = parent->mPaintingType;
    PlaySound(Sound::Pang_Paint);
    mBoard->CheckMissionBlockEffect(MissionType::Painting, parent->View().PaintingPosition(shape),
                                    BlockType::None, shape);
    // The empty list keeps the painting from being collected twice.
    parent->mListPainting.clear();
    parent->UpdateData();
}

void TileDamage::JewelTileProgress(CellData& cell) {
    if (cell.BubbleShooterCheck)
        return;
    cell.mBType = JewelTile;
    cell.UpdateData();
    ShowTileEffect(EffectType::jewel_tile_particle, cell.WorldPosition());
    if (const int slot = mBoard->GetMissionIndexByMissionType(MissionType::JewelTile); slot != Goals::kNoSlot)
        mBoard->Screen().UpdateMissionText(slot, -1);
    mBoard->CheckMissionCount();
}

} // namespace orlivane

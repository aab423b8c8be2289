/*
 * Counts the hits on boxes of two by two cells and opens the whole box at the last one. The parent
 * cell holds the progress in miBigCellHitCnt, whatever the kind of box. Gold bars and crayons
 * share CountPiece, which also lowers the board's total of remaining pieces, while combo lights
 * count lamps; both ways end in DestroyGroup.
 */
#include "board/tiles/BigTiles.h"

#include "board/Board.h"
#include "board/tiles/TileEffects.h"
#include "core/sound/SoundManager.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kLamps = 3;
constexpr float kBurstScale = 0.2f;

/// True the first time in a move that this sweep of the carpet crosses the box, and for any other hit.
bool TakeSweepMark(CellData& parent, SkillType skill) {
    if (skill == SkillType::VLine)
        return !std::exchange(parent.bVLineHitCheck, true);
    if (skill == SkillType::HLine)
        return !std::exchange(parent.bHLineHitCheck, true);
    return true;
}

} // namespace

void BigTiles::CheckGoldBarHp(int parentIndex) {
    CellData* parent = mBoard->GetCellData(parentIndex);
    // A hit beyond the last bar would lower the board's total once too often. The count before
    // this hit is also the index of the bar taken, so the effect must come before CountPiece
    // raises it.
    if (!parent || parent->miBigCellHitCnt >= parent->miGoldBarCount)
        return;
    mBoard->CheckMissionBlockEffect(MissionType::GoldBar,
                                    parent->View().GoldBarPosition(*parent, parent->miBigCellHitCnt));
    CountPiece(*parent, parent->miGoldBarCount, mBoard->miRemainGoldBarCnt, EffectType::GoldBox_particle);
}

void BigTiles::CheckCrayonHP(int parentIndex, TileHit hit) {
    CellData* parent = mBoard->GetCellData(parentIndex);
    if (!parent)
        return;
    auto& crayons = parent->mListCrayonChild;
    const auto struck = std::ranges::find_if(crayons, [hit](const CellData::Crayon& crayon) {
        return !crayon.isDead && (hit.isSBlock || crayon.blockType == hit.colorCheck);
    });
    if (struck == crayons.end())
        return;

    // A dead crayon is no longer found, so each one counts once and a box with none left ignores
    // further hits.
    struck->isDead = true;
    PlaySound(eSoundType::Pang_Crayon);
    const Vec2 position = parent->View().CrayonPosition(static_cast<int>(struck - crayons.begin()));
    mBoard->CheckMissionBlockEffect(MissionType::Crayon, position, struck->blockType);
    CountPiece(*parent, static_cast<int>(crayons.size()), mBoard->miRemainCrayonCnt,
               EffectType::Crayon_box_particle);
}

void BigTiles::CountPiece(CellData& parent, int pieces, int& remaining, EffectType burst) {
    PlaySound(eSoundType::Pang_GoldBar);
    --remaining;
    // With five pieces, hits one to four redraw the box and the fifth opens it.
    if (++parent.miBigCellHitCnt < pieces) {
        parent.UpdateData();
        return;
    }
    PlaySound(eSoundType::Pang_GoldBarBox);
    EffectManager::Instance().AddPangEffect(burst, parent.View().BoxCentre(), 0, kBurstScale);
    DestroyGroup(parent);
}

void BigTiles::CheckComboLightHP(int parentIndex, SkillType skill) {
    CellData* parent = mBoard->GetCellData(parentIndex);
    if (!parent || !TakeSweepMark(*parent, skill) || parent->bComboLightHitCheck)
        return;
    ++parent->miBigCellHitCnt;
    parent->bComboLightHitCheck = skill == SkillType::None;
    SettingComboLightByHitCount(*parent);
}

void BigTiles::SettingComboLightByHitCount(CellData& parent) {
    const CellView& view = parent.View();
    const int hits = parent.miBigCellHitCnt;
    // Hits one to three light lamps 0 to 2, and the third also shows the effect at the eye. The
    // fourth opens the box, which counts towards the goal once as a whole.
    if (hits > kLamps) {
        mBoard->CheckMissionBlockEffect(MissionType::ComboLight, view.BoxCentre());
        ShowTileEffect(EffectType::combolight_box_particle, view.BoxCentre());
        DestroyGroup(parent);
        return;
    }
    parent.UpdateData();
    ShowTileEffect(EffectType::combolight_on, view.LampPosition(hits - 1));
    if (hits == kLamps)
        ShowTileEffect(EffectType::combolight_complete, view.EyePosition());
}

void BigTiles::DestroyGroup(const CellData& parent) {
    for (CellData* cell : mBoard->Cells()) {
        // The parent of a combo light bears its own index here, so it is opened along with its
        // children.
        if (cell->mIBigCellParentIndex != parent.miIdx)
            continue;
        mBoard->OpenCell(*cell);
        cell->UpdateData();
    }
}

} // namespace orlivane

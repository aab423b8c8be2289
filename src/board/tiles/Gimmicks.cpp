/*
 * As a turn ends, wears down the combo lights that were not hit, swings the cave doors and then
 * counts the marbles down.
 */
#include "board/tiles/Gimmicks.h"

#include "board/Board.h"
#include "core/sound/SoundManager.h"

namespace orlivane {

namespace {

void ComboLightHpProgress(CellData& parent) {
    if (parent.miBigCellHitCnt == 0 || parent.bComboLightHitCheck)
        return;
    PlaySound(eSoundType::Pang_combolight_Off);
    --parent.miBigCellHitCnt;
    parent.UpdateData();
}

void SettingCaveDoor(CellData& cave) {
    const bool opens = cave.mFType == TileType::Cave_Close;
    cave.mFType = opens ? TileType::Cave_Open : TileType::Cave_Close;
    cave.UpdateData();
    cave.View().SwingCaveDoor(opens);
}

void MarbleCheck(BlockData& block) {
    // A count of 0 means no countdown. From 2, the first call leaves 1 and the marble stays on;
    // the second reaches 0 and turns it off.
    if (block.mType != BlockType::Marble_On || block.iMarbleCheck == 0 || --block.iMarbleCheck > 0)
        return;
    block.mType = BlockType::Marble_Off;
    block.UpdateData();
}

} // namespace

void Gimmicks::GimmickCheck() {
    for (CellData* cell : mBoard->Maps().front().cells) {
        if (cell->mFType == TileType::ComboLightParent)
            ComboLightHpProgress(*cell);
        else if (IsCave(cell->mFType))
            SettingCaveDoor(*cell);
    }
    // Only after the loop, since ComboLightHpProgress spares the lights whose hit flag is set.
    ResetComboLight();
    for (BlockData* block : mBoard->Blocks())
        MarbleCheck(*block);
}

void Gimmicks::ResetComboLight() {
    for (CellData* cell : mBoard->Maps().front().cells)
        cell->bComboLightHitCheck = cell->bVLineHitCheck = cell->bHLineHitCheck = false;
}

} // namespace orlivane

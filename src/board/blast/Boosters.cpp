/*
 * Turns a chosen item into its effect and then books its cost. The pick axe hits one cell at once,
 * the carpet runs as a routine that sweeps the row and then the column, and the rainbow hands its
 * block to the colour bomb code. Each path ends in Spend, which does not wait for the routines to
 * finish.
 */
#include "board/blast/Boosters.h"

#include "board/Board.h"
#include "board/blast/Timeline.h"
#include "core/GameCore.h"
#include "core/sound/SoundManager.h"

namespace orlivane {

namespace {

constexpr float kSweepSeconds = 1.2f;
/// In cells: the carpet starts this far before the board, and flies this far in all.
constexpr float kRunUp = 3;
constexpr float kFlight = 15;
// 1.2 s over 15 cells is 0.08 s per cell, which keeps the hits in time with the carpet's flight.
constexpr float kSecondsPerCell = kSweepSeconds / kFlight;

} // namespace

void Boosters::Skill_Pang(int cellIndex, int itemIndex) {
    mBoard->Screen().PlayCharacterAni(kSmallCheer, false);
    if (CellData* cell = mBoard->GetCellData(cellIndex)) {
        if (cell->HasFrontTile())
            mBoard->FrontDeath(*cell, {.isSBlock = true, .skillCheck = SkillType::Pang});
        else if (cell->Block())
            mBoard->Death(*cell->Block(), kMatchHit);
    }
    Spend(itemIndex);
}

void Boosters::Skill_LineBomb(CellData& cell, int itemIndex) {
    mBoard->Screen().PlayCharacterAni(kSmallCheer, false);
    PlaySound(eSoundType::Stage_CarpetStart);
    mBoard->Run(SkillLineLinePang(cell));
    Spend(itemIndex);
}

void Boosters::Skill_RainbowBomb(BlockData& block, int itemIndex) {
    // Set before the blast starts, so that line and bomb hits from elsewhere spare the block
    // meanwhile.
    block.bColorBombTarget = true;
    if (block.IsColorBomb())
        mBoard->ColorBombColorBombPang(block);
    else if (IsLineOrBomb(block.mSType))
        mBoard->CombineColorBombPang(block);
    else
        mBoard->ColorBombPang(block, SBlockType::None);
    Spend(itemIndex);
}

Routine Boosters::SkillLineLinePang(const CellData& cell) {
    const BoardProps& props = mBoard->Props();
    const bool jewel = mBoard->IsExistbJewelTileBlockInSpecialPang(cell, SPangType::LineX2);
    // Held across both sweeps, about 2.4 s, so that nothing starts to fall between the row and the
    // column.
    ++mBoard->iSpecialPang;
    co_await SweepCarpet(*props.MagicCarpet_H, *mBoard->GetCellAt(0, cell.miY), Direction::Right, jewel);
    co_await SweepCarpet(*props.MagicCarpet_V, *mBoard->GetCellAt(cell.miX, 0), Direction::Down, jewel);
    --mBoard->iSpecialPang;
}

Routine Boosters::SweepCarpet(Object& carpet, const CellData& first, Direction way, bool jewel) {
    const auto place = [&carpet, &first, way](float cells) {
        // The offset goes through the first cell's transform, so the carpet follows the board's
        // position and scale.
        const Vec2 offset = OnScreen(way) * (cells * Constant::CELL_WIDTH);
        carpet.SetWorldPosition(first.Owner().WorldTransform() * offset);
    };
    place(-kRunUp);
    carpet.SetActive(true);
    PlaySound(eSoundType::Carpet_move);
    tween::Value(mBoard->StageObject(), -kRunUp, kFlight - kRunUp, kSweepSeconds, place);

    mBoard->Run(FindSkillLineBombDeathBlock(first, way, jewel));
    co_await Seconds(kSweepSeconds);
    carpet.SetActive(false);
}

/// The carpet's front edge, a cell ahead of its middle, is what hits.
Routine Boosters::FindSkillLineBombDeathBlock(const CellData& first, Direction way, bool jewel) {
    const SkillType skill = way == Direction::Right ? SkillType::HLine : SkillType::VLine;
    Timeline timeline(mBoard->StageObject());
    // The middle starts at -3, so the front edge reaches the first cell after two cells of flight,
    // at 0.16 s. The cell n steps further on is hit at about 0.16 + 0.08n.
    co_await timeline.At((kRunUp - 1) * kSecondsPerCell);
    for (const CellData* cell = &first; cell; cell = mBoard->GetNeighbor(*cell, way)) {
        mBoard->CheckLineBombCellBlockDeath(cell->miIdx, jewel, skill);
        co_await timeline.After(kSecondsPerCell);
    }
}

void Boosters::Spend(int itemIndex) {
    mBoard->BeginBoosterTurn();
    Progress& progress = GameCore::Instance();
    // Written before UpdateText, so that the screen refreshes with the new stock.
    progress.SetItemNum(itemIndex, progress.GetItemNum(itemIndex) - 1);
    mBoard->Screen().UpdateText();
    mBoard->Screen().DisableButton();
}

} // namespace orlivane

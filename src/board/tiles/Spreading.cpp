/*
 * Grows each kind of cover by one cell while mbInfectionCheck is clear. SpreadCovers sends both
 * kinds through Infect, which picks a victim beside an existing cover, changes its tile and raises
 * the goal's number on screen. Infect also sets the flag, so nothing more spreads until it is
 * cleared elsewhere.
 */
#include "board/tiles/Spreading.h"

#include "board/Board.h"
#include "board/tiles/TileEffects.h"
#include "board/view/Flinch.h"

namespace orlivane {

void Spreading::SpreadCovers() {
    if (mbInfectionCheck)
        return;
    // The flag is tested once for both kinds: a test inside Infect would let the first kind stop
    // the second.
    InfectionMulti01();
    InfectionMulti02();
}

void Spreading::Infect(TileType cover, MissionType goal) {
    if (mBoard->GetRemainCount(goal) == 0)
        return;
    // Set before the search, so a board that offers no victim is not searched again on the next
    // step.
    mbInfectionCheck = true;
    CellData* cell = FindVictim(cover);
    if (!cell)
        return;
    ShowTileEffect(EffectType::multi_appear, cell->WorldPosition());
    cell->mFType = cover;
    cell->UpdateData();
    if (FillsCell(cover))
        mBoard->Delete(*cell->Block());

    FlinchMissionObj(cell->View().FrontPicture(cover));
    mIsProgressMissionIndicate = true;
    mBoard->After(kMissionFlinchSeconds, [this] { mIsProgressMissionIndicate = false; });
    if (const int slot = mBoard->GetMissionIndexByMissionType(goal); slot != Goals::kNoSlot)
        mBoard->Screen().UpdateMissionText(slot, +1);
}

CellData* Spreading::FindVictim(TileType cover) const {
    using enum SearchBlockType;
    std::vector<const CellData*> covered;
    for (const CellData* cell : mBoard->Cells())
        if (cell->mFType == cover)
            covered.push_back(cell);

    // The preference holds for one cover at a time: the first one drawn takes even a colour bomb
    // if nothing else suits beside it, though another cover may have a plain block.
    for (const int pick : mBoard->GetRandList(static_cast<int>(covered.size())))
        for (const SearchBlockType type : {Normal, LineBomb, ColorBomb})
            if (CellData* victim = SearchNearBlock(*covered[pick], type))
                return victim;
    return nullptr;
}

CellData* Spreading::SearchNearBlock(const CellData& cell, SearchBlockType type) const {
    const auto fits = [type](const BlockData& block) {
        switch (type) {
        case SearchBlockType::Normal: return block.IsPlain();
        case SearchBlockType::LineBomb: return IsLineOrBomb(block.mSType);
        default: return block.IsColorBomb();
        }
    };
    std::vector<CellData*> candidates;
    for (const Direction side : kSides) {
        CellData* neighbor = mBoard->GetNeighbor(cell, side);
        const BlockData* block = neighbor && !neighbor->HasFrontTile() ? neighbor->Block() : nullptr;
        if (block && block->mState == BlockState::Wait && fits(*block))
            candidates.push_back(neighbor);
    }
    return candidates.empty() ? nullptr : mBoard->PickOne(candidates);
}

} // namespace orlivane

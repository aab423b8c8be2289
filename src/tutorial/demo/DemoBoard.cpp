/*
 * Binds the template's objects once and lets the tutorial films lay them out, find them and clear
 * them. Before each round of a film TutorialPopupUI calls Reset and then the topic's layout steps;
 * the film's delayed cues hang on Root. Since films move blocks about, BlockOn finds them by
 * position. Stop clears more than Reset does: it also cancels the tweens and ends the effects.
 */
#include "tutorial/demo/DemoBoard.h"

#include "core/Constant.h"
#include "core/effects/EffectManager.h"
#include "core/effects/HideEffect.h"
#include "engine/base/FatalError.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace orlivane {

namespace {

constexpr float kEffectScale = 0.1f;

// Makes one piece per child. The order of the children becomes the index, so the template has to
// list cells in board order.
template <class Piece>
std::vector<Piece> Bind(const Object& list) {
    std::vector<Piece> pieces;
    for (Object* child : list.Children())
        pieces.emplace_back(*child);
    return pieces;
}

// Walks the whole subtree, because moves are tied to the single objects they act on.
void CancelTweensUnder(Object& object) {
    tween::Cancel(object);
    for (Object* child : object.Children())
        CancelTweensUnder(*child);
}

} // namespace

// The board keeps pointers into the template and owns none of the objects, so the root must
// outlive it.
DemoBoard::DemoBoard(Object& root)
    : mListCell(Bind<strCell>(root.Child("DefaultPanel/List_Cell"))),
      mListBlock(Bind<strBlock>(root.Child("DefaultPanel/List_Block"))),
      mListNewBlock(Bind<strBlock>(root.Child("DefaultPanel/List_NewBlock"))),
      mListPangBlock(root.Child("List_PangBlock").Children()),
      mListPangBlock2(root.Child("List_PangBlock2").Children()),
      mListColorBombBeam(root.Child("List_ColorBombBeam").Children()),
      mListGold(root.Child("List_Gold").Children()),
      mListCoin(root.Child("List_Coin").Children()),
      mListExtend(root.Child("DefaultPanel/List_Extend").Children()),
      mBombBlast(&root.Child("BombWindow/Bomb_Blast")),
      mColorBombSpriteAni(&root.Child("Panel_ColorBombAni/jewel_Action")),
      mPainting(&root.Child("PaintingPanel")),
      mRoot(root) {}

void DemoBoard::Reset() {
    // This only forgets the handles. The effects themselves play on, and a later Stop no longer
    // reaches them.
    m_listHideEffect.clear();
    SettingBlocksOriginPos();
    SettingCellInitialState();
    HideProps();
}

void DemoBoard::SettingBlocksOriginPos() {
    for (auto* blocks : {&mListBlock, &mListNewBlock})
        for (strBlock& block : *blocks)
            block.Reset();
}

void DemoBoard::SettingCellInitialState() {
    for (strCell& cell : mListCell)
        cell.Reset();
    // Drawn after the loop, since an outline depends on whether the neighbouring cells are hidden.
    DrawOutline();
}

void DemoBoard::Stop() {
    // Pending cues go first, so that none is left to show a prop again after the cleaning up
    // below.
    CancelTweensUnder(mRoot);
    bProgressTutorial = false;
    for (const Handle<HideEffect>& effect : std::exchange(m_listHideEffect, {}))
        if (effect)
            effect->OffHideAni();
    HideProps();
}

void DemoBoard::HideProps() {
    for (const auto* props :
         {&mListPangBlock, &mListPangBlock2, &mListColorBombBeam, &mListGold, &mListCoin, &mListExtend})
        for (Object* prop : *props)
            prop->SetActive(false);
    for (Object* prop : {mBombBlast, mColorBombSpriteAni, mPainting})
        prop->SetActive(false);
}

void DemoBoard::DrawOutline() {
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        CellOutLine& outline = mListCell[cell].outline;
        // For example, cell 7 is column 2, row 1, and a step of (0, 1) from it asks about cell 12.
        if (mListCell[cell].IsHidden())
            outline.InActiveAllOutLine();
        else
            outline.Show([&](GridStep to) { return IsInside(cell % kSide + to.dx, cell / kSide + to.dy); });
    }
}

bool DemoBoard::IsInside(int column, int row) const {
    // The bounds are tested before the list is indexed. Column -1 of row 1 would otherwise give
    // index 4, the last cell of the row above.
    return column >= 0 && column < kSide && row >= 0 && row < kSide &&
           !mListCell[row * kSide + column].IsHidden();
}

Vec2 DemoBoard::PlaceOf(int cell) const {
    return mListCell[cell].obj->LocalPosition();
}

Vec2 DemoBoard::WorldPlaceOf(int cell) const {
    return mListCell[cell].obj->WorldPosition();
}

// Board blocks are searched before the entering ones, and the first match wins. Blocks that show
// nothing are passed over even if they lie on the cell. Local positions are compared, so the lists
// of cells and blocks must share one space.
strBlock& DemoBoard::BlockOn(int cell) {
    // Near is enough: a step that is timed to a block's arrival runs just before the end of its move.
    constexpr float kNear = Constant::CELL_WIDTH / 2.f;
    for (auto* blocks : {&mListBlock, &mListNewBlock})
        for (strBlock& block : *blocks)
            if (block.IsVisible() && glm::distance(block.obj->LocalPosition(), PlaceOf(cell)) < kNear)
                return block;
    throw FatalError("a tutorial film finds no block on cell {}", cell);
}

void DemoBoard::TutorialAddEffect(BlockType type, int cell) {
    // World space is used because the pooled effects don't lie in the board's own space. The
    // handle is kept for Stop.
    m_listHideEffect.push_back(
        EffectManager::Instance().AddPangEffect(type, WorldPlaceOf(cell), kEffectScale));
}

void DemoBoard::TutorialAddEffect(TileType type, int cell) {
    m_listHideEffect.push_back(
        EffectManager::Instance().AddPangEffect(type, WorldPlaceOf(cell), kEffectScale));
}

} // namespace orlivane

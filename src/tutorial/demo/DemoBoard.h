#pragma once

#include "core/kinds/TileType.h"
#include "engine/base/Handle.h"
#include "tutorial/demo/strBlock.h"
#include "tutorial/demo/strCell.h"

#include <vector>

namespace orlivane {

class HideEffect;

/// The tutorial's own board of five by five cells, and the props that its films move. It is only a stage set:
/// nothing on it is matched or counted. All of it comes from the template "Tutorial/Board" and shares that
/// object's space.
///
///      0  1  2  3  4     Cells are numbered like this. So are the entering blocks, which wait out of sight
///      5  6  7  8  9     in a second square on top of the board: 20 to 24 are the next to come in.
///     10 11 12 13 14
///     15 16 17 18 19
///     20 21 22 23 24
class DemoBoard {
public:
    static constexpr int kSide = 5;
    static constexpr bool IsOnBottomRow(int cell) { return cell / kSide == kSide - 1; }

    explicit DemoBoard(Object& root);

    /// The owner of the films' delayed calls.
    Object& Root() const { return mRoot; }

    /// Back to the template's state: an empty board. Whatever still moves goes on, unseen.
    void Reset();
    /// Ends every move and pending step, and hides the effects, beams and blasts.
    void Stop();
    /// Draws the border around the cells that are not hidden.
    void DrawOutline();

    Vec2 PlaceOf(int cell) const;
    Vec2 WorldPlaceOf(int cell) const;
    /// The block that is seen on a cell. Moves begin in the next step, so all the steps of one moment find
    /// the board alike. A film that names an empty cell is a FatalError.
    strBlock& BlockOn(int cell);

    // The pooled effect of that kind breaking
    void TutorialAddEffect(BlockType type, int cell);
    void TutorialAddEffect(TileType type, int cell);

    /// The film is due to start, or to start over.
    bool bProgressTutorial = false;

    std::vector<strCell> mListCell;
    std::vector<strBlock> mListBlock;
    /// The entering blocks, and one more that marks where things float away to.
    std::vector<strBlock> mListNewBlock;
    /// Line blasts and wide line blasts: a pair for the column, then a pair for the row.
    std::vector<Object*> mListPangBlock;
    std::vector<Object*> mListPangBlock2;
    std::vector<Object*> mListColorBombBeam;
    std::vector<Object*> mListGold;
    std::vector<Object*> mListCoin;
    /// The arrows into cells 11, 12 and 13.
    std::vector<Object*> mListExtend;
    Object* mBombBlast;
    Object* mColorBombSpriteAni;
    Object* mPainting;

private:
    void SettingBlocksOriginPos();
    void SettingCellInitialState();
    bool IsInside(int column, int row) const;
    void HideProps();

    Object& mRoot;
    /// The effects shown since the last reset.
    std::vector<Handle<HideEffect>> m_listHideEffect;
};

} // namespace orlivane

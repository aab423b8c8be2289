/*
 * Plays the part of the screen towards the board: it supplies the scene objects that the board
 * asks for, and answers its announcements after fixed waits. The waits are queued on the board
 * itself, so they pass as the world steps. What was announced is kept in lists that tests read,
 * and StartStage empties them.
 */
#include "FakeScreen.h"

#include "board/Board.h"
#include "engine/base/Screen.h"
#include "engine/scene/World.h"

namespace orlivane {

FakeScreen::FakeScreen(World& world) {
    Object& root = world.Create("Screen");
    root.SetLocalScale(screen::kUiScale);
    mProps.mCenterObj = &world.Create("Center", &root);
    mProps.mCellListObj = &world.Create("CellList", mProps.mCenterObj);
    mProps.mBlockListObj = &world.Create("BlockList", mProps.mCenterObj);
    // Start points lie three to a row: panel 4 sits one map width to the right of the first and
    // one below.
    for (int panel = 0; Object * &point : mProps.mStartPoint) {
        point = &world.Create("StartPoint", &root);
        point->SetLocalPosition(Vec2(-300, 300) + Vec2(panel % 3, -(panel / 3)) * float{Constant::MAP_WIDTH});
        ++panel;
    }
    for (Object** prop : {&mProps.Trans_Orb_Effect, &mProps.Obj_Aura_Charge, &mProps.Obj_Aura_Active,
                          &mProps.ColorBomb02_WaitingEffect, &mProps.ColorBomb02_AfterEffect, &mProps.MagicCarpet_H,
                          &mProps.MagicCarpet_V}) {
        *prop = &world.Create("Prop", &root);
        (*prop)->SetActive(false);
    }
}

// The board must have been reset before. The lists are cleared after the build, so they hold
// nothing from it, and the goals are read last because their counts come from the built board.
void FakeScreen::StartStage() {
    Board& board = Board::Instance();
    board.BuildStage(*this);
    board.mGameState = GameState::InputWait;
    shown.clear();
    cheers.clear();
    ListGoals();
}

void FakeScreen::ListGoals() {
    // A fresh entry replaces the old one, which also takes away its tick.
    for (int slot = 0; GoalEntry & goal : goals)
        goal = {Board::Instance().GetGoalRemainder(slot++)};
}

void FakeScreen::UpdateMissionText(int slot, int adjust) {
    // A ticked goal keeps its zero, even if a late change for it still arrives.
    if (slot != Goals::kNoSlot && !goals.at(slot).ticked)
        goals[slot].count += adjust;
}

void FakeScreen::DisableButton() {
    Board::Instance().mbHintPause = false;
}

void FakeScreen::ShowShuffle(bool isShufflePopup) {
    shown.emplace_back(isShufflePopup ? "shuffle" : "few moves");
    Board& board = Board::Instance();
    // Both waits run from this call, so the blocks are shuffled one second before the banner ends.
    if (isShufflePopup)
        board.After(0.5f, [&board] { board.ShuffleBlock(); });
    board.After(1.5f, [&board] { board.EndBanner(); });
}

void FakeScreen::MapMove() {
    shown.emplace_back("map move");
    ListGoals();
    Board::Instance().After(1, [] { Board::Instance().EndMapMove(); });
}

void FakeScreen::ShowStageClear() {
    shown.emplace_back("stage clear");
    Board::Instance().After(2.5f, [] { Board::Instance().mbShowStageClear = true; });
}

} // namespace orlivane

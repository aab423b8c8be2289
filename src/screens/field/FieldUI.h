#pragma once

#include "board/BoardScreen.h"
#include "core/links/FieldScreen.h"

#include <memory>

namespace orlivane {

/// The in-game screen. It starts each stage, hands what the board announces to the part that shows it, and
/// decides when the player's touches count. It lasts through retries and next stages, until the lobby.
class FieldUI final : public FieldScreen, public BoardScreen {
public:
    FieldUI();
    ~FieldUI() override;

    void StartStage() override;
    /// Shows the goals, and then opens the board.
    void ShowMission();
    /// Takes the focus back from the tutorial popup.
    void CB_CloseTutorial();

    /// A drag that began now would count.
    bool AcceptsSwipe() const;
    /// Nothing more will happen until the player makes a move, or uses the booster that is selected.
    bool AwaitsPlayer() const;
    bool IsOpenSkillUI() const;

    const BoardProps& Props() const override { return mProps; }
    void BindCell(Object& cell) override { SetBtnObjectPress(cell); }
    void BindBlock(Object& block) override { SetBtnObjectDrag(block); }
    bool IsShowingMission() const override { return bShowMission; }
    bool IsPlayerBusy() const override;
    void UpdateText() override;
    void UpdateMissionText(int slot, int adjust) override;
    void SettingMissionClear(int slot) override;
    Vec2 GetGoalPositionByMissionIndex(int slot) const override;
    void PlayCharacterAni(std::string_view clipName, bool loop) override;
    void TintMoveCount(Color color) override;
    void DisableButton() override;
    void ShowShuffle(bool isShufflePopup) override;
    void MapMove() override;
    void ShowStageClear() override;
    void ShowNoMovesPopup() override;
    void ShowDeadEndPopup() override;
    void ShowStageResult() override;

private:
    struct Parts;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnDragStart(Object& oObject) override;
    void OnDrag(Object& oObject, Vec2 delta) override;
    void OnDragEnd(Object& oObject) override;
    void OnPress(Object& oObject, bool isDown) override;
    void OnClick(Object& oObject) override;
    void OnBackKey() override;

    void ClearLastStage();
    bool IsInPlay() const;
    /// The buttons must not act.
    bool CheckInputException() const;
    void Pause() const;

    BoardProps mProps;
    /// Absent if this scene was the first of the run, and is about to give way to the title.
    std::unique_ptr<Parts> mParts;
};

} // namespace orlivane

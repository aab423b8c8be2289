#pragma once

#include "board/BoardScreen.h"

#include <string>
#include <vector>

namespace orlivane {

class World;

/// Stands in for the in-game screen: it keeps the goal list, and answers the board after the same waits.
class FakeScreen final : public BoardScreen {
public:
    struct GoalEntry {
        int count = 0;
        bool ticked = false;
    };

    explicit FakeScreen(World& world);

    /// Builds the stage that has been reset, and opens it for play.
    void StartStage();

    std::array<GoalEntry, 3> goals;
    /// "shuffle", "few moves", "map move", "stage clear", "no moves", "dead end" and "result", as shown.
    std::vector<std::string> shown;
    std::vector<std::string> cheers;
    bool playerIsBusy = false;

    const BoardProps& Props() const override { return mProps; }

private:
    void BindCell(Object&) override {}
    void BindBlock(Object&) override {}
    bool IsShowingMission() const override { return false; }
    bool IsPlayerBusy() const override { return playerIsBusy; }
    void UpdateText() override {}
    void UpdateMissionText(int slot, int adjust) override;
    void SettingMissionClear(int slot) override { goals.at(slot) = {0, true}; }
    Vec2 GetGoalPositionByMissionIndex(int) const override { return {0, 0.8f}; }
    void PlayCharacterAni(std::string_view clipName, bool) override { cheers.emplace_back(clipName); }
    void TintMoveCount(Color) override {}
    void DisableButton() override;
    void ShowShuffle(bool isShufflePopup) override;
    void MapMove() override;
    void ShowStageClear() override;
    void ShowNoMovesPopup() override { shown.emplace_back("no moves"); }
    void ShowDeadEndPopup() override { shown.emplace_back("dead end"); }
    void ShowStageResult() override { shown.emplace_back("result"); }

    void ListGoals();

    BoardProps mProps;
};

} // namespace orlivane

#pragma once

#include "engine/base/Math.h"

#include <array>
#include <string_view>

namespace orlivane {

class Object;

/// The objects of the in-game screen that the board places, shows and hides. None is null.
struct BoardProps {
    /// What shakes.
    Object* mCenterObj = nullptr;
    /// The parents of the cells and of the blocks in play, which share one origin and scale.
    Object* mCellListObj = nullptr;
    Object* mBlockListObj = nullptr;
    /// The local position of each is that of the top left cell of a panel.
    std::array<Object*, 9> mStartPoint{};
    /// Where the finale's projectiles start.
    Object* Trans_Orb_Effect = nullptr;
    Object* Obj_Aura_Charge = nullptr;
    Object* Obj_Aura_Active = nullptr;
    Object* ColorBomb02_WaitingEffect = nullptr;
    Object* ColorBomb02_AfterEffect = nullptr;
    Object* MagicCarpet_H = nullptr;
    Object* MagicCarpet_V = nullptr;
};

/// The character's cheers: for a single special, and for anything greater.
inline constexpr std::string_view kSmallCheer = "enjoy2_ingame";
inline constexpr std::string_view kBigCheer = "enjoy3_ingame";

/// All that the board knows of the screen it is played on.
class BoardScreen {
public:
    virtual const BoardProps& Props() const = 0;
    /// Routes the touches of a new cell, or of a block that comes into play, to the screen.
    virtual void BindCell(Object& cell) = 0;
    virtual void BindBlock(Object& block) = 0;

    /// The goal popup is up.
    virtual bool IsShowingMission() const = 0;
    /// A drag is held, or the booster panel is open.
    virtual bool IsPlayerBusy() const = 0;

    /// The score, the moves or a booster's stock has changed. Called often, so it must be cheap.
    virtual void UpdateText() = 0;
    virtual void UpdateMissionText(int slot, int adjust) = 0;
    virtual void SettingMissionClear(int slot) = 0;
    /// In world space.
    virtual Vec2 GetGoalPositionByMissionIndex(int slot) const = 0;
    virtual void PlayCharacterAni(std::string_view clipName, bool loop) = 0;
    virtual void TintMoveCount(Color color) = 0;
    /// Ends the booster selection.
    virtual void DisableButton() = 0;

    /// Plays the shuffle banner or the few-moves banner. The first calls Board::ShuffleBlock once it is in,
    /// and both call Board::EndBanner a second after that.
    virtual void ShowShuffle(bool isShufflePopup) = 0;
    /// The next map is in play already. Rebuilds the goal list, pans there, and calls Board::EndMapMove.
    virtual void MapMove() = 0;
    /// Plays the stage-clear logo, and sets Board::mbShowStageClear when the finale may begin.
    virtual void ShowStageClear() = 0;
    virtual void ShowNoMovesPopup() = 0;
    virtual void ShowDeadEndPopup() = 0;
    /// Opens the result popup of a cleared stage.
    virtual void ShowStageResult() = 0;

protected:
    ~BoardScreen() = default;
};

} // namespace orlivane

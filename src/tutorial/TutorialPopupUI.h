#pragma once

#include "core/ui/UIContainer.h"
#include "tutorial/demo/DemoBoard.h"

#include <optional>

namespace orlivane {

/// Explains the stage's new rule, and plays its film over and over. One popup serves all the stages of a game
/// scene: closing only hides it.
class TutorialPopupUI final : public UIContainer {
public:
    /// Starts afresh with the current stage's topic. The object must be active.
    void Show();

    /// Runs last in a close. The dim layer is still on then, for the goal popup.
    Action onClosed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Step() override;
    void OnDisable() override;
    void OnBackKey() override { ClosePopup(); }
    void OnClick(Object& /*oObject*/) override { ClosePopup(); }

    void SettingTutorialLocalization(int stage) const;
    void SettingTutorialByStageIndex(int stage);
    void ProgressTutorialByStageIndex(int stage);
    void ClosePopup();
    void CB_Close();
    void ClipEffectsToBoard() const;

    /// Bound when the popup is created.
    std::optional<DemoBoard> mBoard;
    /// Where the pooled effects lie while the popup is hidden, and what cuts them off.
    int mBoardEffectDepth = 0;
    std::optional<Rect> mBoardEffectClip;
};

} // namespace orlivane

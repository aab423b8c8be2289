#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace orlivane {

class Collider;
class FieldScreen;

/// The panel that drops in with the goals before play begins. Its end opens the board.
class GoalPopup {
public:
    GoalPopup(Object& panel, FieldScreen& screen);

    void ShowMission();
    /// Takes it away at once, with the board still shut.
    void Hide() const;

private:
    Routine Play();
    void OnClickGoalPush() const;
    void OpenBoard() const;

    Object& mPanel;
    Collider& mTouchArea;
    FieldScreen& mScreen;
    const Vec2 mRestPosition;
};

} // namespace orlivane

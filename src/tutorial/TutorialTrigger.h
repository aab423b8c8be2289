#pragma once

#include "core/links/PopupOpeners.h"
#include "engine/base/Handle.h"

namespace orlivane {

class Object;

/// The part of GameManager that opens the tutorial, at every start of a stage that has one.
class TutorialTrigger {
public:
    /// Gives the game scene its popup, hidden. `onClosed` runs each time the player closes it.
    void Init_Tutorial(Action onClosed);
    /// Whether the current stage has a tutorial.
    bool CheckTutorial() const;
    void StartTutorial();

    Handle<Object> mTutorialPopUp;
};

} // namespace orlivane

/*
 * Creates the tutorial popup, tells whether the stage has a topic, and opens it. Init_Tutorial
 * must come before StartTutorial, which uses the handle unchecked.
 */
#include "tutorial/TutorialTrigger.h"

#include "core/GameCore.h"
#include "engine/scene/World.h"
#include "tutorial/TutorialPopupUI.h"
#include "tutorial/topics/Topics.h"

namespace orlivane {

void TutorialTrigger::Init_Tutorial(Action onClosed) {
    const World& world = GameCore::Instance().GetWorld();
    // An existing popup is reused, hidden again and given the new callback.
    if (!mTutorialPopUp)
        mTutorialPopUp = world.Instantiate("Prefabs/UI/TutorialPopup", &world.Root().Child("UI Root"));
    mTutorialPopUp->SetActive(false);
    mTutorialPopUp->Get<TutorialPopupUI>().onClosed = std::move(onClosed);
}

bool TutorialTrigger::CheckTutorial() const {
    return film::TopicOf(GameCore::Instance().miStageNo) != nullptr;
}

void TutorialTrigger::StartTutorial() {
    // Active first, because Show requires it; the focus follows once the popup is filled.
    mTutorialPopUp->SetActive(true);
    mTutorialPopUp->Get<TutorialPopupUI>().Show();
    GameCore::Instance().PushUIFocus(*mTutorialPopUp);
}

} // namespace orlivane

/*
 * Holds the two answer actions and sends every button down one path: run the matching action, then
 * close and let the subclass finish in CB_Close.
 */
#include "screens/popups/QuestionPopup.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Notify.h"
#include "engine/scene/Object.h"

namespace orlivane {

void QuestionPopup::Ask(std::string_view message, Action OKCallback, Action CancelCallback) {
    PlaySound(eSoundType::OpenPopup);
    ShowInit();
    mOKCallBack = std::move(OKCallback);
    mCancelCallBack = std::move(CancelCallback);
    SetText("Center/Msg/Label", message);
}

void QuestionPopup::OnStart() {
    SetChildBtn(Owner().Child("Bottom"));
}

void QuestionPopup::OnClick(Object& oObject) {
    const std::string& button = oObject.Name();
    if (button == "BtnOK" || button == "BtnYes")
        Accept();
    else if (button == "BtnNo" || button == "BtnClose")
        Cancel();
}

void QuestionPopup::Answer(const Action& action) {
    // The action runs while this popup is still open. NoMovesPopupUI::GoToCoinShop, for one,
    // starts closing the popup beneath before the question itself closes.
    Notify(action);
    Close([this] { CB_Close(); });
}

} // namespace orlivane

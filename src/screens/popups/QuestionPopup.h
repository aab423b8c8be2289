#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// A popup with a message, whose buttons under "Bottom" either accept or cancel. The answer's action runs,
/// and then the popup closes.
class QuestionPopup : public UIContainer {
protected:
    void Ask(std::string_view message, Action OKCallback, Action CancelCallback);

    virtual void Accept() { Answer(mOKCallBack); }
    void Cancel() { Answer(mCancelCallBack); }
    virtual void CB_Close() = 0;

private:
    void OnStart() override;
    void OnClick(Object& oObject) override;
    void Answer(const Action& action);

    Action mOKCallBack;
    Action mCancelCallBack;
};

} // namespace orlivane

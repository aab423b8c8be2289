#pragma once

#include "screens/popups/QuestionPopup.h"

namespace orlivane {

/// A message with an OK button, or a question with Yes and No.
class MsgPopupUI final : public QuestionPopup {
public:
    void Show(MsgPopupType eMsgPopupType, std::string_view Msg, Action OKCallback, Action CancelCallback);

    /// Whether closing also hides the dim layer.
    bool bCloseFade = true;

private:
    void ChangeLanguage() override;
    void OnBackKey() override;
    void CB_Close() override;

    MsgPopupType meMsgPopupType = MsgPopupType::OK;
};

} // namespace orlivane

#pragma once

#include "screens/popups/QuestionPopup.h"

namespace orlivane {

/// Asks whether to quit. Alone among the popups, it stays open while a scene loads.
class ExitPopupUI final : public QuestionPopup {
public:
    void Show(std::string_view Title, std::string_view Msg, Action OKCallback, Action CancelCallback);

private:
    void ChangeLanguage() override;
    void OnBackKey() override { Cancel(); }
    void Accept() override;
    void CB_Close() override;
};

} // namespace orlivane

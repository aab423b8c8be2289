#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// Veska's letter, which asks for a review once in an installation's life. However it is answered, play goes
/// on with the next stage.
class StoreSuggestionPopup final : public UIContainer {
public:
    static bool WasShown();

    void Show();

private:
    void OnClick(Object& oObject) override;
    void OnBackKey() override { ClickCloseButton(); }

    void ClickCloseButton();
    static void CB_Close();
};

} // namespace orlivane

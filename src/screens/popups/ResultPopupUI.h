#pragma once

#include "core/ui/UIContainer.h"
#include "engine/scene/Routine.h"

namespace orlivane {

/// The end of every stage. Showing it for a cleared stage is what saves the stars and pays the coins.
class ResultPopupUI final : public UIContainer {
public:
    void Show();
    /// Redraws the star box's count, and whether it beckons.
    void SetStarBoxCountLabel() const;

private:
    void OnStart() override;
    void OnClick(Object& oObject) override;
    void OnBackKey() override { ClickCloseButton(); }

    void ShowClear(int stars);
    void ShowFail() const;
    Routine PopStars(int earned) const;

    void ClickRetryButton();
    void ClickNextButton();
    void ClickCloseButton();
    void Dismiss();

    bool mCleared = false;
};

} // namespace orlivane

#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// Tells the player that no match can be made any more, and leads to the result.
class DeadEndPopupUI final : public UIContainer {
public:
    void Show();

private:
    void OnStart() override;
    void OnClick(Object& /*oObject*/) override { GiveUp(); }
    void OnBackKey() override { GiveUp(); }

    void GiveUp();
};

} // namespace orlivane

#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// The drawer that holds play: resume, retry, the lobby, and the two sound switches. Every way out of it lets
/// game time run again.
class PausePopupUI final : public UIContainer {
public:
    void Show();

private:
    void OnStart() override;
    void OnClick(Object& oObject) override;
    void OnBackKey() override { Resume(); }

    void UpdateImg() const;
    void Resume();
    void Retry();
    void GoToLobby();
    void CB_Close() const;
};

} // namespace orlivane

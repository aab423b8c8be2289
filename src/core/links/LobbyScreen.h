#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// What the core knows of the lobby.
class LobbyScreen : public UIContainer {
public:
    /// Tells it whether adverts are on.
    virtual void CheckNoAdssLobby(bool active) = 0;
    /// Announces the coins gained since it last showed the count, if any.
    virtual void ShowGoldPopup() = 0;
    /// Redraws the coin-advert button.
    virtual void RefreshADUI() = 0;
    /// Redraws the stage list and the coin count.
    virtual void RefreshUI() = 0;
    /// Redraws the coin count.
    virtual void UpdateText() = 0;

    /// The screen has just faded into view: time for ShowGoldPopup. The lobby clears it.
    bool bCheckGoldAmount = false;
};

} // namespace orlivane

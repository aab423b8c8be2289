#pragma once

#include "core/Single.h"
#include "core/effects/PoolObjects.h"
#include "core/flow/SceneFlow.h"
#include "core/links/BoardLink.h"
#include "core/links/PopupOpeners.h"
#include "core/progress/Progress.h"
#include "core/services/GameServicesClient.h"
#include "core/tables/GameTables.h"
#include "core/ui/Fades.h"
#include "core/ui/UIFocus.h"
#include "engine/scene/Component.h"

namespace orlivane {

/// The game-state object, as far as the core knows it. Add it to a root object of its own before the first
/// scene loads; it then lasts as long as the World, and so do the sound and effect managers and the services,
/// which it makes. What it is given must last as long.
class GameCore : public Component,
                 public Single<GameCore>,
                 public GameTables,
                 public Progress,
                 public SceneFlow,
                 public UIFocus,
                 public Fades,
                 public PoolObjects,
                 public GameServicesClient {
public:
    GameCore(Platform& platform, Tables& tables, BoardLink& board, PopupOpeners& popups);

    Platform& Services() const { return mPlatform; }
    BoardLink& GetBoard() const { return mBoard; }
    PopupOpeners& Popups() const { return mPopups; }

    /// Takes over the title scene's "Popup Root", "Loading Root" and "PoolList" for the rest of the run.
    void KeepRoots();

protected:
    void OnCreate() override;
    void Step() override;
    void OnApplicationPause(bool inBackground) override;
    void OnApplicationQuit() override;

private:
    Platform& mPlatform;
    BoardLink& mBoard;
    PopupOpeners& mPopups;
};

} // namespace orlivane

/*
 * Builds the parts of the core that outlive single scenes and passes steps and application events
 * on to them. OnCreate registers the components before it creates the managers and starts the
 * services. KeepRoots follows separately, once the title scene has its root objects.
 */
#include "core/GameCore.h"

#include "core/CoreComponents.h"
#include "core/effects/EffectManager.h"
#include "core/services/AdmobManager.h"
#include "core/services/StartServices.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace orlivane {

namespace {

Object& Kept(Object& root) {
    root.KeepAcrossScenes();
    return root;
}

} // namespace

GameCore::GameCore(Platform& platform, Tables& tables, BoardLink& board, PopupOpeners& popups)
    : GameTables(tables, ChooseLanguage(platform.GetDevice().Language())),
      Progress(platform),
      mPlatform(platform),
      mBoard(board),
      mPopups(popups) {
    // Set in the body, where the Progress base that was given the platform is already constructed.
    iFocusStateIndex = iClearLevel();
}

void GameCore::OnCreate() {
    World& world = GetWorld();
    RegisterCoreComponents(world.Builder());
    world.SetLanguage(LanguageOf(meCurLanguageType).tag);
    Kept(Owner()).Start(LoadData());
    Kept(world.Create("SoundManager Instance")).Add<SoundManager>();
    Kept(world.Create("EffectManager Instance")).Add<EffectManager>();
    StartServices(world);
}

// Until this has run the pool parents are null, so it must precede any filling of the effect
// pools.
void GameCore::KeepRoots() {
    const Object& scene = GetWorld().Root();
    mPopupRoot = &Kept(scene.Child("Popup Root"));
    FindFades(Kept(scene.Child("Loading Root")));
    FindPools(Kept(scene.Child("PoolList")));
}

// The order is fixed: platform first, then the board's view, then any ad reward, and the board's
// turn last.
void GameCore::Step() {
    mPlatform.Step();
    mBoard.StepBoardView();
    AdmobManager::Instance().PayReward();
    mBoard.StepTurn();
}

void GameCore::OnApplicationPause(bool inBackground) {
    inBackground ? GoToBackground() : ReturnFromBackground();
}

void GameCore::OnApplicationQuit() {
    mBoard.KeepWinOnQuit();
}

} // namespace orlivane

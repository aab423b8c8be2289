#pragma once

#include "engine/scene/Routine.h"

#include <string>

namespace orlivane {

class FieldScreen;
class LobbyScreen;

enum class SceneType { Title, Lobby, Game };

/// The way from scene to scene, and which stage is played.
class SceneFlow {
public:
    /// Whichever screen comes first in a run calls this in place of its Init function: it loads a fresh
    /// title.
    void ApplicationStart();

    // A screen calls its own as it is created, once `mbApplicationStart` is set.
    void InitTitle();
    void InitLobby(LobbyScreen& lobby);
    void InitField(FieldScreen& field);

    void LoadTitle();
    /// Plays the stage `miStageNo`; in the game scene without loading the scene again.
    void LoadGame();
    void LoadLobby();
    /// A game or lobby load is under way, and any other that is asked for is ignored.
    bool IsSceneLoading() const { return mLoading; }

    // What the pause and result popups lead to. For Next, the caller has advanced `miStageNo`.
    void CB_ResultUI_Retry();
    void CB_ResultUI_Next();
    void CB_ResultUI_GoLobby();

    void OnApplicationEnd() const;

    bool mbApplicationStart = false;
    /// Changes as the new screen is created, before its load is complete.
    SceneType mSceneType = SceneType::Title;
    /// The scene last left for the lobby by a popup's button.
    std::string mPrevSceneName;
    bool mbLoadGameComplete = false;
    bool mbLoadLobbyComplete = false;
    Handle<LobbyScreen> mLobbyUI;

    /// The stage being played, or just picked.
    int miStageNo = 0;
    /// The stage that the lobby's list scrolls to.
    int iFocusStateIndex = 0;
    /// The advert of the first lobby visit has been shown or waived.
    bool IsFirstAD = false;
    /// From the opening of the tutorial popup to its close.
    bool isTutorialProgress = false;
    /// The review prompt has just opened the store page, which is why the game is in the background.
    bool bShowStoreSuggestionPopup = false;

protected:
    void GoToBackground();
    void ReturnFromBackground();

private:
    Routine Co_LoadGame();
    Routine Co_ReLoadGame();
    Routine Co_LoadLobby();
    bool PausesInBackground() const;

    Handle<FieldScreen> mFieldScreen;
    bool mLoading = false;
};

} // namespace orlivane

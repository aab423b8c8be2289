/*
 * Follows the core through its changes of scene: into a stage, through a retry, on to the lobby
 * and into the background. Two fake screens stand in the scenes and hand themselves to the core,
 * so no real stage or lobby is needed, and a test reads the outcome from the core's flags, the
 * fade and the number of restarts. Since a load takes a while under a fade, the tests stop at
 * chosen moments on the way, and EnterStage has to come first.
 */
#include "core/links/FieldScreen.h"
#include "core/links/LobbyScreen.h"
#include "core/services/AdmobManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/ObjectBuilder.h"
#include "platform/adverts/HouseAdverts.h"
#include "support/CoreTest.h"

namespace orlivane {
namespace {

using testing::Return;

// Gives itself to the core on creation, which lets the core restart the stage through it, and
// counts those restarts.
class FakeField final : public FieldScreen {
public:
    void StartStage() override { ++restarts; }

    int restarts = 0;

private:
    void OnCreate() override { GameCore::Instance().InitField(*this); }
};

class FakeLobby final : public LobbyScreen {
    void OnCreate() override { GameCore::Instance().InitLobby(*this); }
    void OnStart() override { GameCore::Instance().ActivateFadeOut(0.5f); }
    void CheckNoAdssLobby(bool) override {}
    void ShowGoldPopup() override {}
    void RefreshADUI() override {}
    void RefreshUI() override {}
    void UpdateText() override {}
};

class Scenes : public CoreTest {
protected:
    Scenes() {
        resources.DefineScene("Game", "children: [{name: Field, FakeField: {}}]");
        resources.DefineScene("Lobby", "children: [{name: Lobby, FakeLobby: {}}]");
        // With adverts on, a change of scene can wait for one, so they are off unless a test wants
        // them.
        platform.Plain().SetBool("NoAds", true);
    }

    FakeField& EnterStage() {
        Boot();
        world->Builder().Register<FakeField>("FakeField");
        world->Builder().Register<FakeLobby>("FakeLobby");
        Core().mbLoadLobbyComplete = true;
        Core().LoadGame();
        RunFor(1);
        return world->Root().Get<FakeField>("Field");
    }
};

TEST_F(Scenes, ARetryRebuildsTheStageInPlaceUnderTheFade) {
    const Handle<FakeField> field = EnterStage();
    Core().CB_ResultUI_Retry();
    RunFor(0.55f);
    EXPECT_TRUE(Core().IsFadeShown());
    EXPECT_FALSE(Core().mbLoadGameComplete);

    // From here the calls must come in this order: the blocks are given up before the stage is
    // reset. The field is the same object afterwards, as the handle shows, and is started again
    // once.
    const testing::InSequence inOrder;
    EXPECT_CALL(board, DeathAllBlockData);
    EXPECT_CALL(board, ResetStage);
    RunFor(0.7f);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->restarts, 1);
    EXPECT_TRUE(Core().mbLoadGameComplete);
    EXPECT_FALSE(Core().IsFadeShown());
}

TEST_F(Scenes, TheLobbyComesAfterASecondAndLooksAtTheStageJustPlayed) {
    const Handle<FakeField> field = EnterStage();
    ON_CALL(board, StageInPlay).WillByDefault(Return(8));
    EXPECT_CALL(board, DeathAllBlockData).WillOnce([&] { EXPECT_TRUE(field) << "the blocks hang in it"; });
    EXPECT_CALL(board, LeaveStage);
    Core().CB_ResultUI_GoLobby();
    // Just short of the second that passes before the way to the lobby begins, so there is no fade
    // yet.
    RunFor(0.95f);
    EXPECT_FALSE(Core().IsFadeShown());
    RunFor(1);
    EXPECT_EQ(Core().mSceneType, SceneType::Lobby);
    EXPECT_EQ(Core().iFocusStateIndex, 8);
    EXPECT_EQ(Core().mPrevSceneName, "Game");
    EXPECT_TRUE(Core().mbLoadLobbyComplete);
    EXPECT_TRUE(Core().mLobbyUI->bCheckGoldAmount);
}

TEST_F(Scenes, ARetryWaitsForItsAdvertAndTheWayToTheLobbyEndsInOne) {
    platform.Plain().SetBool("NoAds", false);
    const Handle<FakeField> field = EnterStage();
    AdmobManager& ads = AdmobManager::Instance();
    Core().CB_ResultUI_Next();
    RunFor(2);
    EXPECT_EQ(ads.STAGEPLAYCNT(), 1);

    Core().CB_ResultUI_Retry();
    RunFor(5);
    // The count is back at 0 as the retry's advert comes up. The one restart so far is that of
    // Next; the retry waits until the back key closes the advert, which makes it two.
    EXPECT_EQ(ads.STAGEPLAYCNT(), 0);
    EXPECT_EQ(field->restarts, 1);
    world->GetInput().PressBackKey();
    RunFor(2);
    EXPECT_EQ(field->restarts, 2);

    ads.ShowBannerAD();
    Core().CB_ResultUI_GoLobby();
    EXPECT_FALSE(platform.LocalAds().Banner());
    RunFor(2);
    EXPECT_TRUE(ads.IsShowAD);
    world->GetInput().PressBackKey();
    RunSteps(1);
    EXPECT_FALSE(ads.IsShowAD || Core().IsSceneLoading());
}

TEST_F(Scenes, ASecondLoadIsIgnoredWhileOneIsUnderWay) {
    const Handle<FakeField> field = EnterStage();
    Core().LoadGame();
    // Falls within the reload, so the three requests after it are dropped. Had one been queued,
    // there would be a second restart or another scene.
    RunFor(0.3f);
    Core().LoadGame();
    Core().CB_ResultUI_GoLobby();
    Core().LoadLobby();
    RunFor(3);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->restarts, 1);
    EXPECT_TRUE(Core().mbLoadLobbyComplete);
    EXPECT_EQ(Core().mPrevSceneName, "");

    Core().LoadLobby();
    RunFor(0.9f);
    Core().CB_ResultUI_Retry();
    RunFor(3);
    EXPECT_EQ(world->SceneName(), "Lobby");
    EXPECT_TRUE(Core().mbLoadGameComplete);
}

TEST_F(Scenes, GoingToTheBackgroundPausesOnlyAStageThatIsBeingPlayed) {
    // The flag tells both whether a pause popup is due and how often, as false counts as 0 and
    // true as 1. The finale comes last because its ON_CALL is not cleared along with the
    // expectations on popups.
    const std::tuple<const char*, bool, std::function<void(FakeField&)>> cases[]{
        {"in play", true, [](FakeField&) {}},
        {"goal popup", false, [](FakeField& field) { field.bShowMission = true; }},
        {"tutorial", false, [this](FakeField&) { Core().isTutorialProgress = true; }},
        {"result", false, [this](FakeField& field) { Core().mResultPopupUI = field; }},
        {"store page", false, [this](FakeField&) { Core().bShowStoreSuggestionPopup = true; }},
        {"reloading", false, [this](FakeField&) { Core().LoadGame(); }},
        {"leaving", false, [this](FakeField&) { Core().LoadLobby(); }},
        {"lobby", false, [this](FakeField&) { Core().LoadLobby(), RunFor(2); }},
        {"finale", false, [this](FakeField&) { ON_CALL(board, IsStageEnding).WillByDefault(Return(true)); }},
    };
    for (const auto& [name, pauses, arrange] : cases) {
        SCOPED_TRACE(name);
        arrange(EnterStage());
        SoundManager::Instance().PlaySceneBGM();
        EXPECT_CALL(popups, ShowPausePopup).Times(pauses);
        world->SetInBackground(true);
        // Checked and cleared in each round, or the calls of one case would count towards the
        // next.
        testing::Mock::VerifyAndClearExpectations(&popups);
        EXPECT_TRUE(audio.Plays().back().stopped);
        world->SetInBackground(false);
        EXPECT_FALSE(audio.Plays().back().stopped);
        EXPECT_FALSE(Core().bShowStoreSuggestionPopup);
    }
}

} // namespace
} // namespace orlivane

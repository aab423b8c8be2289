#pragma once

#include "core/GameCore.h"
#include "core/tables/Tables.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/data/Resources.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"
#include "platform/device/ScriptedDevice.h"

#include <gmock/gmock.h>

namespace orlivane {

class MockBoard : public BoardLink {
public:
    void StepBoardView() override {}
    void StepTurn() override {}
    MOCK_METHOD(void, BuildBoardPools, (), (override));
    MOCK_METHOD(void, ResetStage, (), (override));
    MOCK_METHOD(void, DeathAllBlockData, (), (override));
    MOCK_METHOD(void, LeaveStage, (), (override));
    MOCK_METHOD(void, ShakeCamera, (float, float), (override));
    MOCK_METHOD(void, StopTwinkle, (), (override));
    MOCK_METHOD(void, KeepWinOnQuit, (), (override));
    MOCK_METHOD(int, StageInPlay, (), (const, override));
    MOCK_METHOD(bool, IsStageEnding, (), (const, override));
};

class MockPopups : public PopupOpeners {
public:
    MOCK_METHOD(void, ShowMsgPopup, (MsgPopupType, const std::string&, Action, Action, bool), (override));
    MOCK_METHOD(void, ShowPausePopup, (), (override));
    MOCK_METHOD(void, ShowPushRewardPopup, (), (override));
};

/// The game core as it stands at the title, with no screens and a mock board.
class CoreTest : public testing::Test {
protected:
    explicit CoreTest(const PlatformOptions& options = {.inMemory = true, .offline = true})
        : platform(device, options) {
        Boot();
    }

    /// Starts a new run over the same saved values.
    void Boot();
    GameCore& Core() const { return GameCore::Instance(); }
    /// Builds a template given as text, as a root of the scene.
    Object& Make(const std::string& yaml);
    void RunSteps(int steps);
    void RunFor(float seconds);

    Resources resources;
    Tables tables{resources};
    ScriptedDevice device;
    Platform platform;
    RecordingAudio audio;
    testing::NiceMock<MockBoard> board;
    testing::NiceMock<MockPopups> popups;
    std::optional<World> world;

private:
    int mTemplates = 0;
};

} // namespace orlivane

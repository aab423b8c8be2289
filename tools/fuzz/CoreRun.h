#pragma once

#include "core/GameCore.h"
#include "core/tables/Tables.h"
#include "engine/data/Resources.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"
#include "platform/device/ScriptedDevice.h"

namespace orlivane {

/// The game core on a fresh profile, with no board, no screens and no network.
class CoreRun final : BoardLink, PopupOpeners {
public:
    /// What the runs share, since it is slow to read.
    struct Assets {
        Resources resources;
        Tables tables{resources};
    };

    explicit CoreRun(Assets& assets) : mAssets(assets), mWorld(assets.resources, 1) {}

    /// Starts the core over whatever has been put in the stores, and loads the tables.
    GameCore& Start();
    /// Steps until the providers have answered all that was asked of them.
    void Settle();

    ScriptedDevice device;
    Platform platform{device, {.inMemory = true, .offline = true}};
    /// The texts of the message popups.
    std::vector<std::string> messages;

private:
    void ShowMsgPopup(MsgPopupType, const std::string& text, Action, Action, bool) override {
        messages.push_back(text);
    }
    void ShowPausePopup() override {}
    void ShowPushRewardPopup() override {}

    void BuildBoardPools() override {}
    void StepBoardView() override {}
    void StepTurn() override {}
    void ResetStage() override {}
    void DeathAllBlockData() override {}
    void LeaveStage() override {}
    void ShakeCamera(float, float) override {}
    void StopTwinkle() override {}
    void KeepWinOnQuit() override {}
    int StageInPlay() const override { return 0; }
    bool IsStageEnding() const override { return false; }

    Assets& mAssets;
    World mWorld;
};

} // namespace orlivane

#pragma once

#include "app/Game.h"
#include "board/model/Direction.h"
#include "engine/window/Offscreen.h"
#include "platform/device/ScriptedDevice.h"

#include <optional>

namespace orlivane {

class Tables;
struct Stage;

/// A stage of the tables, as a switch takes it. There must be one of that number.
Stage CopyOfStage(Tables& tables, int number);

struct DriverOptions {
    std::uint64_t seed = 1;
    /// The player's files; if empty, a fresh folder that goes with the driver.
    std::filesystem::path profile;
    std::string language = "en";
    /// Nothing is saved, nobody signs in and no push message arrives: faster, but each start is a first
    /// start.
    bool inMemory = false;
    AudioDevice* audio = nullptr;
};

/// Plays the whole game as a player would, by touches and the back key, but with no window and as fast as it
/// can. What can't be done is a FatalError. There is no network, and the calendar stands still.
class Driver {
public:
    /// How much game time anything may take before it counts as stuck.
    static constexpr float kPatienceSeconds = 120;

    Driver(Resources& resources, Tables& tables, const DriverOptions& options = {});

    /// Boots, and runs until the title is in view and accepts a tap. A second start is a restart, with the
    /// same profile.
    void Start();
    /// Boots into a stage, as far as its tutorial or goal popup.
    void Start(int stage);
    /// Starts any stage at once in the place of the one on the screen, with the dice of a start from that
    /// seed. It must last until the next one.
    void SwitchTo(const Stage& stage, std::uint64_t seed);
    /// The same, with a copy of a stage of the tables.
    void SwitchTo(int stage, std::uint64_t seed);

    void Step();
    void Wait(float seconds);
    /// Steps until `done`; `what` completes the complaint "gave up waiting for".
    void RunUntil(std::string_view what, const std::function<bool()>& done);
    /// Runs until the game waits for the player.
    void Settle();
    /// The game waits for the player in this step, though a popup may still be opening.
    bool AwaitsAnswer();
    /// A popup, an advert or a screen of the game services lies over the scene.
    bool IsCovered();

    /// Touches the visible control of that name, or at the end of that path.
    void Tap(std::string_view name);
    /// In screen space. It returns as the finger lifts.
    void TapAt(Vec2 point);
    /// Touches a cell of the map in play.
    void TapCell(int cell);
    /// Drags from a cell of the map in play to its neighbour, and returns as the finger lifts.
    void Swipe(int cell, Direction direction);
    void Back();
    void SetInBackground(bool inBackground);

    Image Screenshot();
    /// The template names of the open popups, topmost last.
    std::vector<std::string> Popups();

    // Only after a start.
    World& GetWorld() { return Run().GetWorld(); }
    GameManager& Manager() { return Run().Manager(); }

    /// What the next start runs on, for a test that brings a server or settings of its own.
    PlatformOptions& NextPlatform() { return mOptions.platform; }

    ScriptedDevice device;
    /// If set, it is called after every step.
    std::function<void()> afterStep;

private:
    Game& Run();
    void Boot();
    Vec2 CentreOf(int cell);
    bool IsAtRest();

    Resources& mResources;
    Tables& mTables;
    GameOptions mOptions;
    /// Before the game, which may look at it as it ends.
    std::shared_ptr<const Stage> mSwitched;
    std::optional<Game> mGame;
    std::optional<Offscreen> mOffscreen;
};

} // namespace orlivane

#pragma once

#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/store/KeyValueStore.h"

#include <functional>
#include <memory>

namespace orlivane {

class Adverts;
class Analytics;
class GameServices;
class HouseAdverts;
class Http;
class LocalGameServices;
class Push;

struct PlatformOptions {
    Settings settings;
    /// The stores start empty and never touch the disk.
    bool inMemory = false;
    /// Every web request fails a step after it is sent, so that a run replays exactly.
    bool offline = false;
    /// Nobody looks into the inbox, so no push message arrives.
    bool withoutPushes = false;
};

/// Everything outside the game, for one run. The device outlives it, and it outlives the World.
class Platform {
public:
    explicit Platform(Device& device, const PlatformOptions& options = {});
    ~Platform();

    const Settings& Config() const { return mSettings; }
    Device& GetDevice() const { return mDevice; }

    /// For flags and the server's data.
    KeyValueStore& Plain() const;
    /// For whatever a player could gain by editing it.
    KeyValueStore& Checked() const;
    /// What `changes` writes to either store reaches the disk together or not at all.
    void Transaction(const std::function<void()>& changes) const;

    Http& Web() const;
    Adverts& Ads() const;
    GameServices& Games() const;
    Analytics& Events() const;
    Push& Pushes() const;

    /// The providers behind Ads and Games, for the screens that show them.
    HouseAdverts& LocalAds() const;
    LocalGameServices& LocalGames() const;

    /// Opens an address, or a page that ships with the game, given by its path among the baked assets.
    void OpenLink(const std::string& link) const;

    /// Once a step: delivers whatever has arrived or completed.
    void Step() const;

private:
    struct Providers;

    Device& mDevice;
    Settings mSettings;
    bool mWithoutPushes;
    std::unique_ptr<Providers> mProviders;
};

} // namespace orlivane

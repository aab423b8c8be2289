/*
 * Builds the providers for one run and hands them out, mostly behind the interfaces that the game
 * sees. They live together in one Providers object, made with the Platform and destroyed with it.
 * Both stores are built on the same save file, which is why one transaction covers them. Step
 * gives the web, the adverts, the games and the inbox their turn, in that order.
 */
#include "platform/Platform.h"

#include "engine/data/Resources.h"
#include "platform/adverts/HouseAdverts.h"
#include "platform/analytics/EventLog.h"
#include "platform/device/Links.h"
#include "platform/games/LocalGameServices.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/OfflineHttp.h"
#include "platform/push/PushInbox.h"
#include "platform/store/PlayerFolderLock.h"
#include "platform/store/SaveFile.h"

namespace orlivane {
namespace {

std::unique_ptr<Http> MakeHttp(bool offline) {
    if (offline)
        return std::make_unique<OfflineHttp>();
    return std::make_unique<CurlHttp>();
}

} // namespace

// Fields are built in the order they are declared and destroyed in reverse, so moving one changes
// when it opens and closes. With inMemory there is no lock and the save file gets no path, but the
// games, events and inbox still get theirs.
struct Platform::Providers {
    Providers(const Device& device, const PlatformOptions& options)
        : folder(options.inMemory ? nullptr : PlayerFolderLock::Hold(device.PlayerFolder())),
          file(options.inMemory ? SaveFile() : SaveFile(device.PlayerFolder() / "progress.db")),
          plain(file),
          checked(file, options.settings.tamperKey),
          http(MakeHttp(options.offline)),
          games(device.PlayerFolder() / options.settings.savedGamesFolder, options.settings.playerId),
          events(device),
          inbox(device.PlayerFolder() / "inbox") {}

    /// Taken before anything in the folder is read, and let go after everything is written.
    std::shared_ptr<const PlayerFolderLock> folder;
    SaveFile file;
    // Both stores are built from `file`, so they must stay declared after it.
    KeyValueStore plain;
    KeyValueStore checked;
    std::unique_ptr<Http> http;
    HouseAdverts adverts;
    LocalGameServices games;
    EventLog events;
    PushInbox inbox;
};

Platform::Platform(Device& device, const PlatformOptions& options)
    : mDevice(device),
      mSettings(options.settings),
      mWithoutPushes(options.withoutPushes),
      mProviders(std::make_unique<Providers>(device, options)) {}

// Defined here, where Providers is complete, because unique_ptr can't delete an incomplete type.
Platform::~Platform() = default;

KeyValueStore& Platform::Plain() const {
    return mProviders->plain;
}

KeyValueStore& Platform::Checked() const {
    return mProviders->checked;
}

void Platform::Transaction(const std::function<void()>& changes) const {
    mProviders->file.Transaction(changes);
}

Http& Platform::Web() const {
    return *mProviders->http;
}

Adverts& Platform::Ads() const {
    return mProviders->adverts;
}

GameServices& Platform::Games() const {
    return mProviders->games;
}

Analytics& Platform::Events() const {
    return mProviders->events;
}

Push& Platform::Pushes() const {
    return mProviders->inbox;
}

// The same object as Ads returns, so closing a card through it calls the handlers that were given
// there.
HouseAdverts& Platform::LocalAds() const {
    return mProviders->adverts;
}

LocalGameServices& Platform::LocalGames() const {
    return mProviders->games;
}

void Platform::OpenLink(const std::string& link) const {
    // A link without a scheme is taken as a path in the resources folder and turned into a file
    // address. An empty one does nothing.
    if (!link.empty())
        mDevice.OpenLink(HasScheme(link) ? link : FileLink(Resources::DefaultFolder() / link));
}

void Platform::Step() const {
    mProviders->http->Poll();
    mProviders->adverts.Step();
    mProviders->games.Step();
    if (!mWithoutPushes)
        mProviders->inbox.Step();
}

} // namespace orlivane

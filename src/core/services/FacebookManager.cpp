/*
 * Records the day of the first run and activates analytics, on creation and at each return to the
 * foreground.
 */
#include "core/services/FacebookManager.h"

#include "core/GameCore.h"
#include "core/services/Events.h"
#include "platform/Platform.h"

namespace orlivane {
namespace {

constexpr std::string_view kFirstInstall = "FirstInstall";

Platform& Services() {
    return GameCore::Instance().Services();
}

} // namespace

void FacebookManager::SetLog(std::string_view appevent_, const EventParameters& params_) const {
    // An event without parameters is dropped.
    if (!params_.empty())
        Services().Events().LogAppEvent(appevent_, params_);
}

void FacebookManager::OnCreate() {
    KeyValueStore& store = Services().Plain();
    if (!store.HasKey(kFirstInstall))
        store.SetString(kFirstInstall, Services().GetDevice().Now().CompactDate());
    firstinstall = store.GetString(kFirstInstall, "none");
    // `firstinstall` is set first, because this continuation logs through LogAppEvent, which reads
    // it.
    Services().Events().Activate([] { LogAppEvent("i_scene_title", {"success"}); });
}

void FacebookManager::OnApplicationPause(bool inBackground) {
    if (!inBackground)
        Services().Events().Activate({});
}

} // namespace orlivane

#pragma once

#include "core/Single.h"
#include "engine/scene/Component.h"
#include "platform/analytics/Analytics.h"

namespace orlivane {

/// Sends the app events, and marks each start of play. Callers use LogAppEvent, which builds the parameters.
class FacebookManager final : public Component, public Single<FacebookManager> {
public:
    /// Sends nothing when there are no parameters.
    void SetLog(std::string_view appevent_, const EventParameters& params_) const;

    /// The date of the very first start, as "20250314".
    std::string firstinstall;

private:
    void OnCreate() override;
    void OnApplicationPause(bool inBackground) override;
};

} // namespace orlivane

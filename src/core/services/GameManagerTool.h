#pragma once

#include "core/Single.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"

#include <functional>

namespace orlivane {

class LoadingCircle;
class Routine;

/// The client of the request server: the daily configuration with its banner, and customer service.
///
/// The loading circle is also its lock: while that shows, no further request is sent.
class GameManagerTool final : public Component, public Single<GameManagerTool> {
public:
    /// In the plain store: this installation's customer-service name.
    static constexpr std::string_view kNameKey = "CSName";

    /// Asks for a customer-service name. The action runs after any answer, however late, so it must hold a
    /// Handle to whatever may be gone by then.
    void SendRequestCSName(std::function<void()> action_);
    /// Collects what customer service has granted to that name.
    void SendRequestCSReward();
    void CloseLoadingCircle() const;

    /// The picture for the lobby's banner row, which shows only if there is one.
    std::optional<Image> Banner;
    /// Where that row leads: an http or https address, or empty.
    std::string IngameBannerURL;

private:
    struct Request {
        std::string command;
        std::string body;
        /// Not called if the request fails.
        std::function<void(std::string_view body)> onAnswer;
        std::function<void()> onEnd;
    };

    void OnCreate() override;
    void OnStart() override;

    void SendRequestConfig();
    void OnConfig(std::string_view body);
    void ApplyStoredConfig();
    void Send(Request request);
    Routine Co_Request(Request request);

    LoadingCircle* loadingCircle = nullptr;
};

} // namespace orlivane

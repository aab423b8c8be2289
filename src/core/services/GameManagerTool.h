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
    using AnswerHandler = std::function<void(const std::string& body)>;

    void OnCreate() override;

    void SendRequestConfig();
    void ApplyStoredConfig();
    void Send(std::string command, std::string body, AnswerHandler onAnswer, std::function<void()> then = {});
    Routine Co_Request(std::string command, std::string body, AnswerHandler onAnswer,
                       std::function<void()> then);

    LoadingCircle* loadingCircle = nullptr;
};

} // namespace orlivane

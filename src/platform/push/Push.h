#pragma once

#include <functional>
#include <map>
#include <string>

namespace orlivane {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

/// Messages sent to this installation. They wait until somebody listens.
class Push {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage&)>;

    virtual ~Push() = default;

    /// Checks, and if need be mends, what messages depend on. False if none can arrive.
    virtual bool CheckDependencies() = 0;
    /// Replaces the handlers, which must stay safe to call for the rest of the run. The token is the address
    /// that a sender needs.
    virtual void Listen(TokenHandler onToken, MessageHandler onMessage) = 0;
};

} // namespace orlivane

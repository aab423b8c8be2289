#pragma once

#include <memory>
#include <optional>
#include <string>

namespace orlivane {

struct HttpReply {
    bool done = false;
    /// Only if the whole of it came, with a status of 2xx.
    std::optional<std::string> body;
};

/// Web requests that never hold up a step.
class Http {
public:
    virtual ~Http() = default;

    /// Sends `body` as it is, as "application/x-www-form-urlencoded". Some later Poll completes the reply.
    virtual std::shared_ptr<const HttpReply> Post(const std::string& address, const std::string& body) = 0;
    virtual void Poll() = 0;
};

} // namespace orlivane

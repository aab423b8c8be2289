#pragma once

#include "platform/Completions.h"
#include "platform/net/Http.h"

namespace orlivane {

/// Fails every request at the next poll. A real network takes a varying number of steps, which would keep a
/// run from replaying exactly.
class OfflineHttp final : public Http {
public:
    std::shared_ptr<const HttpReply> Post(const std::string& /*address*/, const std::string& /*body*/) override {
        auto reply = std::make_shared<HttpReply>();
        mFailures.Add([reply] { reply->done = true; });
        return reply;
    }

    void Poll() override { mFailures.Run(); }

private:
    Completions mFailures;
};

} // namespace orlivane

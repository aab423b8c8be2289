#pragma once

#include "platform/Completions.h"
#include "platform/net/Http.h"

namespace orlivane {

/// Ends every request at the next poll. A real network takes a varying number of steps, which would keep a
/// run from replaying exactly.
class OfflineHttp final : public Http {
public:
    std::shared_ptr<const HttpReply> Post(const std::string& /*address*/,
                                          const std::string& /*body*/) override {
        auto reply = std::make_shared<HttpReply>();
        mReplies.Add([reply, body = answer] { *reply = {true, body}; });
        return reply;
    }

    void Poll() override { mReplies.Run(); }

    /// What every request gets; without one, they all fail.
    std::optional<std::string> answer;

private:
    Completions mReplies;
};

} // namespace orlivane

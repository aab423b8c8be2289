/*
 * Sends real requests to a server on the same machine and checks what arrives there and what comes
 * back. Post returns at once with a reply that is filled in while the test keeps calling Poll, so
 * the tests wait through PollUntil.
 */
#include "platform/net/CurlHttp.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace orlivane {
namespace {

using testing::Key;
using testing::Pair;

class Web : public testing::Test {
protected:
    void PollUntil(const std::function<bool()>& condition) {
        for (int waited = 0; waited < 20'000 && !condition(); ++waited) {
            http.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so running out of turns fails the test instead of
        // hanging it.
        EXPECT_TRUE(condition());
    }

    std::optional<std::string> Fetch(const std::string& address, const std::string& body = "{}") {
        const auto reply = http.Post(address, body);
        PollUntil([&] { return reply->done; });
        return reply->body;
    }

    // Declared before `http`, so the client is torn down while the server still stands.
    LoopbackServer server;
    CurlHttp http;
};

TEST_F(Web, PostsTheBodyAsItIsWithNoHeaderToSpare) {
    // The quote, the ampersand and the spaces would change if the body were form-encoded, as its
    // content type suggests. Its length may also lead libcurl to add an Expect header, which the
    // exact list below would catch.
    const std::string body = R"({"name":"별 & more=)" + std::string(2000, 'x') + "\"}";
    server.Answer("config", "answer");
    EXPECT_EQ(Fetch(server.BaseAddress() + "config", body), "answer");

    const LoopbackServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, body);
    EXPECT_THAT(request.headers,
                testing::ElementsAre(Key("Content-Length"),
                                     Pair("Content-Type", "application/x-www-form-urlencoded"), Key("Host")));
}

TEST_F(Web, EveryFailureCompletesWithNoBody) {
    server.Answer("broken", R"({"result":0})", 500);
    // Nine mebibytes, more than the client accepts as a reply.
    server.Answer("endless", std::string(9 << 20, ' '));
    // The temporary server is gone at the end of this statement, leaving an address where nothing
    // listens.
    const std::string nobodyListens = LoopbackServer().BaseAddress();
    for (const std::string& address : {server.BaseAddress() + "broken", server.BaseAddress() + "endless",
                                       nobodyListens, std::string("file:///etc/passwd"), std::string()})
        EXPECT_FALSE(Fetch(address)) << address;
}

TEST_F(Web, ASlowServerHoldsUpNothing) {
    server.Answer("first", "1");
    server.Answer("second", "2");
    server.Hold(true);
    const auto first = http.Post(server.BaseAddress() + "first", "{}");
    const auto second = http.Post(server.BaseAddress() + "second", "{}");
    // Both requests arrive while no answer is given, so the second did not wait for the first.
    PollUntil([&] { return server.Requests().size() == 2; });
    EXPECT_FALSE(first->done || second->done);

    server.Hold(false);
    PollUntil([&] { return first->done && second->done; });
    EXPECT_EQ(first->body, "1");
    EXPECT_EQ(second->body, "2");
}

} // namespace
} // namespace orlivane

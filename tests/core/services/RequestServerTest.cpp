/*
 * Runs the game's requests for its configuration, a player name and rewards against a server on
 * the loopback, and checks both ends: what the server received, and what the game stored, showed
 * or said. A test sets the answer first, then boots the game or calls the tool, and steps the
 * world until the loading circle has gone. An answer stays in force for later requests until it is
 * replaced, and so do the device's clock and reachability.
 */
#include "core/services/AdmobManager.h"
#include "core/services/GameManagerTool.h"
#include "services/ServicesTest.h"
#include "support/LoopbackServer.h"

#include <climits>
#include <thread>

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// 3 x 2 pixels.
const std::string kPng = "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACAQMAAACnuvRZAAAAA1BMVEX/"
                         "AAAZ4gk3AAAADElEQVQI12NgYGAAAAAEAAEnNCcKAAAAAElFTkSuQmCC";

// Makes a configuration that is accepted as it stands; a test spoils one argument at a time. The
// strings go into the JSON unescaped, so they must hold no quotes or backslashes.
std::string Config(const std::string& image, const std::string& link, int id = 4) {
    return R"({"bannerUID":)" + std::to_string(id) + R"(,"bannerName":"Spring","percent":1,"bannerImage":")" +
           image + R"(","androidUrl":")" + link + R"("})";
}

/// A base of its own, so that the server is there before the platform.
struct WithServer {
    PlatformOptions Options() const {
        PlatformOptions options{.inMemory = true};
        options.settings.serverAddress = server.BaseAddress();
        options.settings.packageName = "our.game";
        return options;
    }

    LoopbackServer server;
};

class RequestServer : protected WithServer, public ServicesTest {
protected:
    // Bases are built in the order they are listed and destroyed in reverse, so WithServer must
    // stay first: Options() reads the server's address here, and the server also outlives the
    // platform.
    RequestServer() : ServicesTest(Options()) {}

    static GameManagerTool& Tool() { return GameManagerTool::Instance(); }

    void AwaitAnswer() {
        RunSteps(1);
        // The answer comes over a real socket, so real time has to pass between the steps. After
        // 20,000 waits of a millisecond or more the loop gives up, and the check below reports a
        // circle that is still there instead of hanging.
        for (int waited = 0; waited < 20'000 && Shown("LoadingCircle"); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunSteps(1);
        }
        EXPECT_FALSE(Shown("LoadingCircle"));
    }

    void Restart() {
        Boot();
        AwaitAnswer();
    }

    /// Starts with no request for the configuration.
    void StartQuietly() {
        // The device stays unreachable for the rest of the test, yet the requests for a name and
        // for rewards still reach the server, as the tests that start this way show.
        device.reachable = false;
        FinishLoading();
    }

    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const LoopbackServer::Request& request : server.Requests())
            sent.push_back(request.path + " " + request.body);
        return sent;
    }

    void CollectRewards(const std::string& answer) {
        server.Answer("csReward", answer);
        Tool().SendRequestCSReward();
        AwaitAnswer();
    }
};

TEST_F(RequestServer, TheConfigurationIsFetchedOnceADay) {
    server.Answer("config", Config(kPng, "https://example.org/spring"));
    // What counts is the calendar day and not the hours gone by: 23:59 on the 30th asks nothing,
    // and midnight, a minute later, asks again. A day earlier than the last one asked on is no new
    // day.
    const std::pair<DateTime, bool> starts[] = {
        {DateTime::From(2025, 12, 30, 9), true},
        {DateTime::From(2025, 12, 30, 23, 59), false},
        {DateTime::From(2025, 12, 31), true},
        {DateTime::From(2025, 6, 1), false}, // the clock was set back
        {DateTime::From(2026, 1, 1), true},
    };
    // Grows only on the starts that ask, so comparing the whole list also catches a request too
    // many. The banner and its link have to be there on the quiet starts too.
    std::vector<std::string> expected;
    for (const auto& [now, asks] : starts) {
        SCOPED_TRACE(now.Text());
        device.now = now;
        Restart();
        if (asks)
            expected.push_back(R"(/request/config {"packageName":"our.game"})");
        EXPECT_EQ(Sent(), expected);
        EXPECT_EQ(Tool().IngameBannerURL, "https://example.org/spring");
        ASSERT_TRUE(Tool().Banner);
        EXPECT_EQ(Tool().Banner->Width(), 3);
    }

    const LoopbackServer::Request first = server.Requests().at(0);
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.headers.at("Content-Type"), "application/x-www-form-urlencoded");

    // It is still the first of January, so no request is due, and the last start showed the
    // banner. Being unreachable is enough to leave it out.
    device.reachable = false;
    Restart();
    EXPECT_FALSE(Tool().Banner);
}

TEST_F(RequestServer, ABannerNeedsAnIdAndASoundImageAndItsLinkMustBeAWebLink) {
    struct Case {
        std::string config;
        bool banner;
        std::string link;
    };
    // The link is judged apart from the banner: a missing id or a broken image leaves it in place,
    // and a refused link leaves the banner. The cut at 48 characters keeps whole base64 groups, so
    // 36 bytes decode and it is the image that is incomplete. Values of the wrong type count as
    // absent.
    const Case cases[] = {
        {Config(kPng, "http://a", 0), false, "http://a"},
        {Config("%%%", "http://a"), false, "http://a"},
        {Config(kPng.substr(0, 48), "http://a"), false, "http://a"},
        {Config(kPng, "file:///bin/sh"), true, ""},
        {R"({"bannerUID":[],"bannerImage":5,"androidUrl":{}})", false, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.config);
        server.Answer("config", each.config);
        // The configuration is asked for once a day, so without a new day the game would keep the
        // answer of the case before.
        device.now = device.now.PlusSeconds(DateTime::kSecondsPerDay);
        Restart();
        EXPECT_EQ(Tool().Banner.has_value(), each.banner);
        EXPECT_EQ(Tool().IngameBannerURL, each.link);
    }
}

TEST_F(RequestServer, AFailedRequestChangesNothingAndSaysNothing) {
    // Lacks its opening brace, so that a case can put a result in front. With the brace alone it
    // is a good answer, which leaves the status 500 as the only reason for the first case to fail.
    const std::string fields = R"("csName":"x","rewards":[{"type":"coin","value":5}]})";
    const std::pair<std::string, int> failures[] = {
        {"{" + fields, 500},
        {"<html>", 200},
        {"", 200},
        {"[]", 200},
        {R"({"result":999,)" + fields, 200},
        {R"({"result":"0",)" + fields, 200},
        {R"({"result":4294967296,)" + fields, 200},
    };
    // 4294967296 is 2 to the power of 32 and would become 0, the result of a success, if it were
    // cut to 32 bits.
    for (const auto& [body, status] : failures) {
        SCOPED_TRACE(body);
        for (const char* command : {"config", "csNameCreate", "csReward"})
            server.Answer(command, body, status);
        Restart();
        bool ended = false;
        Tool().SendRequestCSName([&] { ended = true; });
        AwaitAnswer();
        Tool().SendRequestCSReward();
        AwaitAnswer();

        // The callback has to run after a failure too, or whoever waits for the name would wait
        // for ever.
        EXPECT_TRUE(ended);
        EXPECT_FALSE(platform.Plain().HasKey("ConfigTime") || platform.Plain().HasKey("CSName"));
        EXPECT_EQ(Core().iCoin(), 500);
        EXPECT_THAT(messages, IsEmpty());
    }
}

TEST_F(RequestServer, ANameIsAskedForOneAtATimeAndKeptUnlessEmpty) {
    StartQuietly();
    std::vector<std::string> seenAtTheEnd;
    // Reads the store from within the callback, which shows that the name is already kept when the
    // callback runs.
    const auto look = [&] { seenAtTheEnd.push_back(platform.Plain().GetString("CSName", "none")); };
    for (const char* answer : {R"({"result":0,"csName":""})", R"({"result":0,"csName":"별\"7"})"}) {
        server.Answer("csNameCreate", answer);
        Tool().SendRequestCSName(look);
        // Comes while the first request is under way, so it is dropped together with its callback:
        // four calls make two requests and two entries.
        Tool().SendRequestCSName(look);
        AwaitAnswer();
    }
    CollectRewards(R"({"result":2402})");

    EXPECT_THAT(seenAtTheEnd, ElementsAre("none", "별\"7"));
    EXPECT_THAT(messages, ElementsAre("Your user ID has been created.", "Your mailbox is empty."));
    EXPECT_THAT(Sent(), ElementsAre(R"(/request/csNameCreate {"packageName":"our.game"})",
                                    R"(/request/csNameCreate {"packageName":"our.game"})",
                                    R"(/request/csReward {"packageName":"our.game","csName":"별\"7"})"));
}

TEST_F(RequestServer, RewardsAreGrantedAndCoinsNeverWrap) {
    StartQuietly();
    // Has to be set before the first collection. The four collections below must make four calls
    // in all.
    EXPECT_CALL(EnterLobby(), UpdateText).Times(4);
    // Puts up the banner that the "noads" reward has to take down.
    AdmobManager::Instance().ShowBannerAD();
    CollectRewards(
        R"({"rewards":[{"type":"coin","value":500},{"type":"hat","value":9},7,{"type":"noads"}]})");
    EXPECT_EQ(Core().iCoin(), 1000);
    EXPECT_EQ(platform.Plain().GetString("NoAds"), "True");
    EXPECT_FALSE(Shown("AdvertBanner"));
    EXPECT_THAT(messages, ElementsAre("Your gift has arrived!"));

    // The entry would be good in a list, but "rewards" is an object here, so nothing is granted.
    CollectRewards(R"({"rewards":{"no list":{"type":"coin","value":5}}})");
    EXPECT_EQ(Core().iCoin(), 1000);
    // 1000 - 2000 stops at 0, and the next answer fills the purse to INT_MAX, where one coin more
    // changes nothing.
    CollectRewards(R"({"rewards":[{"type":"coin","value":-2000}]})");
    EXPECT_EQ(Core().iCoin(), 0);
    CollectRewards(R"({"rewards":[{"type":"coin","value":2147483647},{"type":"coin","value":1}]})");
    EXPECT_EQ(Core().iCoin(), INT_MAX);
}

} // namespace
} // namespace orlivane

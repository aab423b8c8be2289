/*
 * Gives the game's server requests damaged answers and checks what the core stores, announces and
 * grants. A try first decodes a dented picture on its own, then runs three steps on one CoreRun.
 * Their order matters: TryConfig starts the core that the other two use, and TryName empties the
 * message list that TryRewards compares. Each step sets its answer before the request goes out.
 */
#include "core/services/GameManagerTool.h"
#include "fuzz/CoreRun.h"
#include "fuzz/Target.h"
#include "platform/crypto/Cipher.h"
#include "platform/net/OfflineHttp.h"
#include "platform/store/KeyValueStore.h"

namespace orlivane {

namespace {

/// A PNG and a JPEG.
constexpr std::string_view kPictures[]{
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACAQMAAACnuvRZAAAAA1BMVEX/"
    "AAAZ4gk3AAAADElEQVQI12NgYGAAAAAEAAEnNCcKAAAAAElFTkSuQmCC",
    "/9j/2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQH/"
    "wAALCAACAAMBAREA/8QAFAABAAAAAAAAAAAAAAAAAAAAAP/EABQQAQAAAAAAAAAAAAAAAAAAAAD/2gAIAQEAAD8AP//Z",
};
constexpr const char* kName = R"({"result":0,"csName":"AB12CD"})";
// The coins add up to 2000000250, which still fits an int of 32 bits, at most 2147483647. A spoilt
// digit can push the sum past that, which is what the check for wrapping is there for.
constexpr const char* kRewards =
    R"({"result":0,"rewards":[{"type":"coin","value":250},{"type":"noads","value":1},)"
    R"({"type":"coin","value":2000000000}]})";

void SetAnswer(const CoreRun& run, std::string body) {
    // The cast is unchecked and relies on CoreRun making its platform with `.offline = true`.
    static_cast<OfflineHttp&>(run.platform.Web()).answer = std::move(body);
}

/// Each of the three commands in turn, with a spoilt answer.
class ServerTarget final : public Target {
public:
    bool Try(Mutator& mutator) override {
        // The result is dropped: a picture may be refused, but decoding it must not crash or hang.
        Image::Decode(mutator.Dent(DecodeBase64(mutator.Pick(kPictures)).value()));

        CoreRun run(mAssets);
        const bool configured = TryConfig(run, mutator);
        const bool named = TryName(run, mutator);
        // TryRewards stands first because || stops at the first true operand. Behind the other two
        // it would be skipped whenever one of them had succeeded.
        return TryRewards(run, mutator) || named || configured;
    }

private:
    static bool TryConfig(CoreRun& run, Mutator& mutator) {
        SetAnswer(run,
                  mutator.Spoil(fmt::format(R"({{"result":0,"bannerUID":7,"bannerName":"Spring",)"
                                            R"("androidUrl":"https://example.org/","bannerImage":"{}"}})",
                                            mutator.Pick(kPictures))));
        // The start itself asks for the configuration, so the answer has to be in place by now.
        run.Start();

        const KeyValueStore& store = run.platform.Plain();
        const bool taken = store.HasKey("ConfigTime");
        for (const char* key : {"bannerUID", "bannerName", "bannerImage", "androidUrl"})
            Require(store.HasKey(key) == taken, "a configuration is stored whole or not at all");
        const GameManagerTool& client = GameManagerTool::Instance();
        const std::string& link = client.IngameBannerURL;
        // A configuration that was taken may still come without a banner, and this check lets that
        // pass.
        Require(taken || (!client.Banner && link.empty()), "a refused configuration gives no banner");
        // The position of "://" is the length of the scheme. With "https" it is 5 and passes, a
        // scheme of six letters fails, and a link without "://" gives npos, which fails as well.
        Require(link.empty() || link.find("://") <= std::string_view("https").size(), "a link is a web link");
        return taken;
    }

    static bool TryName(CoreRun& run, Mutator& mutator) {
        SetAnswer(run, mutator.Spoil(kName));
        bool ended = false;
        GameManagerTool::Instance().SendRequestCSName([&ended] { ended = true; });
        run.Settle();
        Require(ended, "a request ends");

        // Takes the messages and leaves the list empty, so that TryRewards finds only its own.
        const bool taken = !std::exchange(run.messages, {}).empty();
        Require(run.platform.Plain().GetString(GameManagerTool::kNameKey).empty() != taken,
                "a name is announced if it is stored");
        return taken;
    }

    static bool TryRewards(CoreRun& run, Mutator& mutator) {
        const GameCore& core = GameCore::Instance();
        const int coins = core.iCoin();
        SetAnswer(run, mutator.Spoil(kRewards));
        GameManagerTool::Instance().SendRequestCSReward();
        run.Settle();

        // Only this one message, alone, counts as taken. With any other outcome the coins must be
        // as before and the ads still on.
        const bool taken = run.messages == std::vector{core.GetMessageStr("cs_complete")};
        Require(taken || (core.iCoin() == coins && !run.platform.Plain().GetBool("NoAds")),
                "a refused answer grants nothing");
        // Holds for refused answers too: a sum that wrapped would be negative, and the stored
        // count must equal the one in memory.
        Require(core.iCoin() >= 0 && run.platform.Checked().GetInt("iCoin") == core.iCoin(),
                "the coins are saved, and never wrap");
        return taken;
    }

    CoreRun::Assets mAssets;
};

} // namespace

std::unique_ptr<Target> MakeServerTarget() {
    return std::make_unique<ServerTarget>();
}

} // namespace orlivane

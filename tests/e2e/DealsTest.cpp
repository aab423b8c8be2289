#include "StageTest.h"

#include "playtest/runs/Deals.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kSeeds = 40;

class Deals : public StageTest {
protected:
    /// Whether the game, started on the dice of that seed, shuffles or gives up before the board is touched.
    bool ShufflesUntouched(std::uint64_t seed) {
        Play(fmt::format("switch 12 {}", seed));
        for (int step = 0; step < 600; ++step) {
            driver.Step();
            const GameState state = Manager().mGameState;
            if (state == GameState::ShuffleWait || state == GameState::ResultFail)
                return true;
        }
        return false;
    }
};

TEST_F(Deals, NameTheSeedsOnWhichTheGameHasNoMoveBeforeTheFirstTouch) {
    // Nine cells in five colours: some deals have a swap that matches, and some have none.
    Define(StageText(12, "colours R Y G B P;goal Score 9000", "\n  . . .\n  . . .\n  . . .\n"));
    std::vector<std::uint64_t> found;
    DealStages(resources, tables, std::vector{DealtStage{.number = 12}}, {.first = 1, .count = kSeeds}, 3,
               [&](std::size_t, const DealResult& result) {
                   EXPECT_EQ(result.fault, "");
                   found = result.withoutMove;
               });
    ASSERT_THAT(found.size(), AllOf(Ge(2u), Le(kSeeds - 2u)));

    Play("start 12");
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed)
        EXPECT_EQ(ShufflesUntouched(seed), std::ranges::count(found, seed) == 1) << "seed " << seed;
}

} // namespace
} // namespace orlivane

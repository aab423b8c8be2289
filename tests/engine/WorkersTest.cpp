#include "engine/base/Workers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orlivane {
namespace {

/// Loop after loop, each of its own size, so that a helper that comes late to one would show in the next.
TEST(WorkersTest, TakeEveryTurnOfEveryLoopOnceWhateverTheirNumber) {
    for (const int helpers : {0, 1, 3}) {
        Workers workers(helpers);
        for (std::size_t count = 0; count < 300; count += 7) {
            std::vector<std::atomic<int>> taken(count);
            workers.Run(count, [&](std::size_t turn) { ++taken[turn]; });
            for (std::size_t turn = 0; turn < count; ++turn)
                ASSERT_EQ(taken[turn], 1) << helpers << " helpers, turn " << turn << " of " << count;
        }
    }
}

TEST(WorkersTest, ThrowTheFirstFailureOnceAllTurnsAreTakenAndCarryOn) {
    Workers workers(3);
    std::atomic<int> taken = 0;
    const auto failing = [&](std::size_t turn) {
        ++taken;
        if (turn % 10 == 3)
            throw std::runtime_error("turn " + std::to_string(turn));
    };
    EXPECT_THROW(workers.Run(100, failing), std::runtime_error);
    EXPECT_EQ(taken, 100);
    taken = 0;
    workers.Run(50, [&](std::size_t) { ++taken; });
    EXPECT_EQ(taken, 50);
}

} // namespace
} // namespace orlivane

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace orlivane {

/// Threads that help one caller at a time through a loop whose turns don't depend on one another. The caller
/// takes turns as well, so a helper that is slow to wake only takes fewer of them, and with no helpers the
/// loop simply runs on the caller. Idle helpers sleep.
class Workers {
public:
    explicit Workers(int helpers);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    int Helpers() const { return static_cast<int>(mThreads.size()); }

    /// Calls `turn` once with each number below `count`, each on whichever thread comes for it, and returns
    /// when all have returned. The first exception that a turn throws is thrown again here, once every turn
    /// has been taken.
    void Run(std::size_t count, const std::function<void(std::size_t)>& turn);

private:
    void Help(const std::stop_token& stop);
    void TakeTurns(const std::function<void(std::size_t)>& turn, std::size_t count);

    std::mutex mMutex;
    std::condition_variable_any mWake;
    std::condition_variable mDone;
    // A loop is open while `mTurn` is set; a helper joins it at most once, which `mLoop` tells apart.
    const std::function<void(std::size_t)>* mTurn = nullptr;
    std::size_t mCount = 0;
    std::uint64_t mLoop = 0;
    int mHelping = 0;
    std::exception_ptr mFailure;
    std::atomic<std::size_t> mNext = 0;
    std::vector<std::jthread> mThreads; // last, so that they stop before the rest goes
};

} // namespace orlivane

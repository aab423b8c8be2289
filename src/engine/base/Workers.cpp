/*
 * Shares out the numbers of a loop between the caller and sleeping helper threads through one
 * atomic counter. Run publishes the loop under the mutex, wakes the helpers, takes turns itself
 * and then waits until no helper is left inside. That wait is what lets the next Run reset the
 * shared fields.
 */
#include "engine/base/Workers.h"

#include <utility>

namespace orlivane {

Workers::Workers(int helpers) {
    for (int i = 0; i < helpers; ++i)
        mThreads.emplace_back([this](const std::stop_token& stop) { Help(stop); });
}

Workers::~Workers() {
    for (std::jthread& thread : mThreads)
        thread.request_stop();
    mWake.notify_all();
}

void Workers::Run(std::size_t count, const std::function<void(std::size_t)>& turn) {
    {
        const std::scoped_lock lock(mMutex);
        mTurn = &turn;
        mCount = count;
        mNext = 0;
        ++mLoop;
    }
    mWake.notify_all();
    TakeTurns(turn, count);

    std::unique_lock lock(mMutex);
    // Every turn has been taken once the caller's own run out, and a helper still in one is counted.
    mDone.wait(lock, [this] { return mHelping == 0; });
    // Cleared under the same lock as the wait, so a helper that wakes late finds no loop to join
    // and never touches the caller's function.
    mTurn = nullptr;
    if (mFailure)
        std::rethrow_exception(std::exchange(mFailure, nullptr));
}

void Workers::Help(const std::stop_token& stop) {
    std::uint64_t joined = 0;
    while (true) {
        std::unique_lock lock(mMutex);
        // Returns false only when a stop is requested and no unjoined loop is open.
        if (!mWake.wait(lock, stop, [&] { return mTurn && mLoop != joined; }))
            return;
        joined = mLoop;
        const std::function<void(std::size_t)>& turn = *mTurn;
        const std::size_t count = mCount;
        ++mHelping;
        lock.unlock();
        TakeTurns(turn, count);
        lock.lock();
        if (--mHelping == 0)
            mDone.notify_one();
    }
}

void Workers::TakeTurns(const std::function<void(std::size_t)>& turn, std::size_t count) {
    // Each thread leaves after drawing one number too many: 3 turns on two threads leave the
    // counter at 5.
    for (std::size_t number = mNext++; number < count; number = mNext++) {
        try {
            turn(number);
        } catch (...) {
            const std::scoped_lock lock(mMutex);
            if (!mFailure)
                mFailure = std::current_exception();
        }
    }
}

} // namespace orlivane

#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace orlivane {

/// A stopwatch that keeps its laps, in microseconds. The figures need at least one.
class Timings {
public:
    void Start() { mStart = std::chrono::steady_clock::now(); }
    /// Ends a lap and starts the next.
    void Lap() {
        mLaps.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - mStart).count());
        Start();
    }

    double Mean() const {
        return std::reduce(mLaps.begin(), mLaps.end()) / static_cast<double>(mLaps.size());
    }
    double Percentile(int percent) const {
        std::vector<double> sorted = mLaps;
        std::ranges::sort(sorted);
        return sorted[(sorted.size() - 1) * percent / 100];
    }

private:
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
    std::vector<double> mLaps;
};

} // namespace orlivane

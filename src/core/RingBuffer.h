#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace orlivane {

/// A cyclic pool of things made in advance. What is handed out stays in the ring, and nothing here knows
/// whether it is still in use.
template <class T>
class RingBuffer {
public:
    void Add(T data) { mDataList.push_back(std::move(data)); }

    /// Advances and then yields, so the first element added comes last. The ring must not be empty.
    const T& Get() {
        assert(!mDataList.empty());
        miIndex = (miIndex + 1) % mDataList.size();
        return mDataList[miIndex];
    }

    int GetCount() const { return static_cast<int>(mDataList.size()); }

    /// Every element in the order added, without turning the ring.
    auto begin() const { return mDataList.begin(); }
    auto end() const { return mDataList.end(); }

private:
    std::vector<T> mDataList;
    std::size_t miIndex = 0;
};

} // namespace orlivane

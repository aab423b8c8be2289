#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

namespace orlivane {

/// Base of everything a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// True from the moment the thing is destroyed or has ended, though its memory may last to the end of the
    /// step.
    bool HasEnded() const { return mEnded; }

protected:
    ~Tracked() = default;

    /// Makes every handle read as absent.
    void End() {
        mEnded = true;
        mLife.reset();
    }

private:
    template <class T>
    friend class Handle;

    std::weak_ptr<void> Life() const {
        if (!mLife && !mEnded)
            mLife = std::make_shared<char>();
        return mLife;
    }

    mutable std::shared_ptr<void> mLife;
    bool mEnded = false;
};

/// A pointer that reads as absent once its target has ended.
///
/// Keep a Handle to anything that may go before you do. A plain pointer is enough for your own object's
/// components and children, and for anything within one step.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : mTarget(&target), mLife(static_cast<const Tracked&>(target).Life()) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

    T* Get() const { return mLife.expired() ? nullptr : mTarget; }
    explicit operator bool() const { return !mLife.expired(); }
    T* operator->() const {
        assert(*this);
        return mTarget;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* mTarget = nullptr;
    std::weak_ptr<void> mLife;
};

} // namespace orlivane

#pragma once

#include <cassert>

namespace orlivane {

/// Base of a manager that a run has one of. It is reachable from its construction to its destruction, so a
/// process may make any number of runs, but only one at a time.
template <class T>
class Single {
public:
    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;

    static T& Instance() {
        assert(sInstance);
        return static_cast<T&>(*sInstance);
    }

protected:
    Single() { sInstance = this; }
    ~Single() {
        if (sInstance == this)
            sInstance = nullptr;
    }

private:
    static inline Single* sInstance = nullptr;
};

} // namespace orlivane

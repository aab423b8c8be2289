#pragma once

#include <memory>

namespace orlivane {

template <auto kRelease>
struct Releaser {
    template <class T>
    void operator()(T* thing) const {
        kRelease(thing);
    }
};

/// Something that a C library made, with the function that gives it back.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

} // namespace orlivane

#pragma once

#include "engine/base/FatalError.h"
#include "fuzz/Mutator.h"

#include <memory>

namespace orlivane {

/// A reader of outside input, with the good samples to spoil and the promises that it must keep.
class Target {
public:
    virtual ~Target() = default;

    /// Feeds the reader one input, which depends on nothing but the mutator. True if it was taken, and false
    /// if it was refused; a broken promise is an exception.
    virtual bool Try(Mutator& mutator) = 0;
};

inline void Require(bool kept, std::string_view promise) {
    if (!kept)
        throw FatalError("it is not true that {}", promise);
}

std::unique_ptr<Target> MakeTableTarget();
std::unique_ptr<Target> MakeSavedGameTarget();
std::unique_ptr<Target> MakeServerTarget();
std::unique_ptr<Target> MakePushTarget();
std::unique_ptr<Target> MakeStoreTarget();

} // namespace orlivane

#pragma once

#include <functional>

namespace orlivane {

/// Calls a handler, if one is set. It runs a copy, so the handler may replace or clear itself.
template <class Signature, class... Args>
void Notify(std::function<Signature> handler, Args&&... args) {
    if (handler)
        handler(std::forward<Args>(args)...);
}

} // namespace orlivane

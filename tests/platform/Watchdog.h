#pragma once

#include <unistd.h>

namespace orlivane {

/// Ends the test program if it is still inside this scope after a while, for a test whose fault would be to
/// wait for ever: a failure then, and not a run that never ends.
class Watchdog {
public:
    Watchdog() { alarm(kSeconds); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() { alarm(0); }

private:
    static constexpr unsigned kSeconds = 30;
};

} // namespace orlivane

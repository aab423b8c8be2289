#pragma once

#include "board/Concern.h"

namespace orlivane {

/// Counts the running blasts. While there is one, nothing starts to fall and the turn cannot end; a colour
/// bomb also keeps dead blocks in their cells and stops the cells' death waits.
class BlastHolds : public Concern {
public:
    using Concern::Concern;

    bool IsBlastRunning() const { return iSpecialPang > 0 || icolorbombpang > 0; }
    int iColorBombPang() const { return icolorbombpang; }
    /// Also starts and stops the colour bomb's hum.
    void SetColorBombPang(int count);

    /// Lines, bombs, their combinations and the line carpet.
    int iSpecialPang = 0;

private:
    int icolorbombpang = 0;
};

} // namespace orlivane

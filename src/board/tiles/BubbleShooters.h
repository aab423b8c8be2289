#pragma once

#include "board/Concern.h"

namespace orlivane {

class CellData;

/// The urn that answers a hit with a bubble, which lays a back slate where it lands.
class BubbleShooters : public Concern {
public:
    using Concern::Concern;

    /// Does nothing without an open goal for it, or without a bare cell to aim at.
    void ShootBubble(CellData& shooter);

private:
    int FindBubbleShooterTargetCellIdx() const;
};

} // namespace orlivane

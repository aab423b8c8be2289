#pragma once

#include "engine/scene/Routine.h"

namespace orlivane {

class Panel;

/// Keeps the map in play, and no other, in view. The maps lie edge to edge, so the others wait under
/// a hidden object, and a pan fades one map into the next.
class MapView {
public:
    explicit MapView(Object& centre);

    /// For a stage that has just been built.
    void ShowFirstMap() const;
    /// Pans to the map that has just come into play, and tells the board when it is there.
    void MapMove();

private:
    Routine Co_MapMove(int map) const;
    void CrossFade(float progress) const;

    Object& mCenterObj;
    Panel& mInPlay;
    Panel& mLeft;
    Object& mHidden;
};

} // namespace orlivane

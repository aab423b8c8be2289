#pragma once

#include "engine/scene/Routine.h"

namespace orlivane {

class Tweener;

/// The strip that crosses the board to announce a shuffle, or that few moves are left.
class Banner {
public:
    explicit Banner(Object& strip);

    /// Starts over if it is showing already.
    void ShowShuffle(bool isShufflePopup);
    void Hide() const;
    bool IsShowing() const;

private:
    Routine Play(bool isShufflePopup);
    Wait SlideEnd();

    Object& mStrip;
    Tweener& mTween_Shuffle;
    bool mSliding = false;
};

} // namespace orlivane

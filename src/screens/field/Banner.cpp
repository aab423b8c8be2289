/*
 * Runs the strip as one routine: it slides in, shuffles the board if asked, holds, tells the board
 * and slides out. mSliding links that routine to the tweener, whose finish callback lowers it for
 * both directions.
 */
#include "screens/field/Banner.h"

#include "board/Board.h"
#include "core/text/LM.h"
#include "engine/motion/Tweener.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace orlivane {

namespace {

constexpr float kHoldSeconds = 1;

} // namespace

Banner::Banner(Object& strip) : mStrip(strip), mTween_Shuffle(strip.Get<Tweener>()) {
    mTween_Shuffle.onFinished = [this] { mSliding = false; };
}

void Banner::ShowShuffle(bool isShufflePopup) {
    Hide();
    mStrip.Get<Label>("Label").SetText(isShufflePopup ? "Shuffle~!" : LM::GetMsg("Few_move"));
    mStrip.SetActive(true);
    mStrip.Start(Play(isShufflePopup));
}

Routine Banner::Play(bool isShufflePopup) {
    mTween_Shuffle.PlayFromBeginning();
    co_await SlideEnd();
    if (isShufflePopup)
        Board::Instance().ShuffleBlock();
    co_await Seconds(kHoldSeconds);

    Board::Instance().EndBanner();
    mTween_Shuffle.PlayReverse();
    co_await SlideEnd();
    Hide();
}

Wait Banner::SlideEnd() {
    // Raised again for each slide, because the callback lowered it after the last one and the wait
    // would otherwise end at once.
    mSliding = true;
    return Until([this] { return !mSliding; });
}

void Banner::Hide() const {
    mStrip.SetActive(false);
}

bool Banner::IsShowing() const {
    return mStrip.IsActive();
}

} // namespace orlivane

/*
 * Shows the logo for three seconds in all and raises the board's mbShowStageClear on the way.
 */
#include "screens/field/ClearLogo.h"

#include "board/Board.h"
#include "engine/scene/Object.h"

namespace orlivane {

namespace {

constexpr float kShowSeconds = 2.5f;
constexpr float kShrinkSeconds = 0.5f;

} // namespace

void ClearLogo::ClearLogoProgress() {
    mLogoObj.SetActive(true);
    mLogoObj.Start(Play());
}

Routine ClearLogo::Play() const {
    co_await Seconds(kShowSeconds);
    // Raised after 2.5 seconds, while the logo has another 0.5 to go.
    Board::Instance().mbShowStageClear = true;
    co_await Seconds(kShrinkSeconds);
    Hide();
}

void ClearLogo::Hide() const {
    mLogoObj.SetActive(false);
}

} // namespace orlivane

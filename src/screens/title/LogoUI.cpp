/*
 * Waits two seconds on its own object, then loads the title.
 */
#include "screens/title/LogoUI.h"

#include "screens/GameManager.h"

namespace orlivane {

void LogoUI::OnStart() {
    Owner().CallAfter(mfDelayTime, [] { GameManager::Instance().LoadTitle(); });
}

} // namespace orlivane

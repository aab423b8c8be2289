/*
 * Acts on the new count alone: one starts the hum, zero stops it, and a higher count leaves the
 * sound as it is.
 */
#include "board/blast/BlastHolds.h"

#include "core/sound/SoundManager.h"

namespace orlivane {

void BlastHolds::SetColorBombPang(int count) {
    icolorbombpang = count;
    if (count == 1) {
        PlaySound(eSoundType::Use_ColorBomb);
        SoundManager::Instance().PlayColorBombLoopSound();
    } else if (count == 0) {
        SoundManager::Instance().StopColorBombLoopSound();
    }
}

} // namespace orlivane

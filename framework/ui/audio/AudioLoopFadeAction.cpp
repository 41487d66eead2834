/*
 * Replaces the finish at the fade-out point with a dip: stopping_ holds off further triggers until
 * the fade-in begins.
 */
#include "framework/ui/audio/AudioLoopFadeAction.h"

namespace GameFrame {

void AudioLoopFadeAction::OnUpdate() {
    if (!soundSource_ || !AtFadeOutPoint()) return;
    stopping_ = true;
    Fade(soundSource_, false, [this] {
        stopping_ = false;
        Fade(soundSource_, true, nullptr);
    });
}

}  // namespace GameFrame

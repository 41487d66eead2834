#pragma once
// AudioLoopFadeAction: a loop that dips to silence and back at every pass of the clip; it ends
// only when stopped (with a fade-out).
#include "framework/ui/audio/AudioFadeAction.h"

namespace GameFrame {

class AudioLoopFadeAction : public AudioFadeAction {
public:
    using AudioFadeAction::AudioFadeAction;

    void OnUpdate() override;

protected:
    bool Loops() const override { return true; }
    const char* NamePrefix() const override { return "loopFade_"; }
};

}  // namespace GameFrame

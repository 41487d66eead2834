#pragma once
// AudioLoopAction: a loop from the row's start time, wrapping to the clip's beginning, until stopped.
#include "framework/ui/audio/AudioActionBase.h"

namespace GameFrame {

class AudioLoopAction : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

    engine::Task<engine::Ref<engine::AudioSource>> OnPlay(AudioData row) override;
    void OnStop() override;
    void OnUpdate() override {}
    void OnDispose() override;
};

}  // namespace GameFrame

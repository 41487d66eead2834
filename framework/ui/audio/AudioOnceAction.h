#pragma once
// AudioOnceAction: a one-shot play from the row's start time to its end time (or the clip's
// end). A row with a native path is sounded by the native sound player; the engine's copy
// then plays silently to time the end.
#include "framework/ui/audio/AudioActionBase.h"

namespace GameFrame {

class AudioOnceAction : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

    void RefreshAudioVolume(VoiceType type, float volume) override;
    engine::Task<engine::Ref<engine::AudioSource>> OnPlay(AudioData row) override;
    void OnPause(bool pause) override { paused_ = pause; }
    void OnStop() override;
    void OnUpdate() override;
    void OnDispose() override;

    int NativeSoundId() const { return nativeSoundId_; }

private:
    float startTime_ = 0.0f;
    // 0 or less: none.
    float endTime_ = 0.0f;
    bool paused_ = false;
    int nativeSoundId_ = 0;
};

}  // namespace GameFrame

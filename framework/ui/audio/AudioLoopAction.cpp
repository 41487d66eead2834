#include "framework/ui/audio/AudioLoopAction.h"

#include "framework/ui/audio/AudioTools.h"

namespace GameFrame {

engine::Task<engine::Ref<engine::AudioSource>> AudioLoopAction::OnPlay(AudioData row) {
    auto self = shared_from_this();
    const float v = row.Vol > 0.0f ? row.Vol : 1.0f;
    engine::Ref<engine::AudioClip> clip = co_await LoadRowClip(row.ResPath);
    if (IsDisposed() || !clip) co_return engine::Ref<engine::AudioSource>();
    // The setting is read only now: a mute or unmute made while the clip loaded holds.
    co_return StartSource(clip, "loop_", row.Atype, v * GetSettingVolume(), static_cast<float>(row.StartTime), true);
}

void AudioLoopAction::OnStop() {
    if (soundSource_) soundSource_->Stop();
    OnEndCall();
    Dispose();
}

void AudioLoopAction::OnDispose() {
    AudioTools::DestroySoundSource(soundSource_);
    soundSource_ = nullptr;
}

}  // namespace GameFrame

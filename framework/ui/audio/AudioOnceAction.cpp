#include "framework/ui/audio/AudioOnceAction.h"

#include "framework/ui/audio/AudioHooks.h"
#include "framework/ui/audio/AudioManager.h"
#include "framework/ui/audio/AudioTools.h"

namespace GameFrame {

void AudioOnceAction::RefreshAudioVolume(VoiceType type, float volume) {
    if (nativeSoundId_ == 0) {
        AudioActionBase::RefreshAudioVolume(type, volume);
    } else if (type == s_VoiceType) {
        AudioHooks::Get().setEffectsVolume(s_Vol * volume);
    }
}

engine::Task<engine::Ref<engine::AudioSource>> AudioOnceAction::OnPlay(AudioData row) {
    auto self = shared_from_this();
    startTime_ = static_cast<float>(row.StartTime);
    endTime_ = static_cast<float>(row.EndTime);
    const float v = row.Vol > 0.0f ? row.Vol : 1.0f;
    engine::Ref<engine::AudioClip> clip = co_await LoadRowClip(row.ResPath);
    // Stopped while the clip loaded: the end has been announced, nothing may sound any more.
    if (IsDisposed()) co_return engine::Ref<engine::AudioSource>();
    // The setting is read only now: a mute or unmute made while the clip loaded holds.
    const float s = GetSettingVolume();
    const std::string nativePath = AudioManager::Instance().GetAndroidAudioID(row.id);
    if (!nativePath.empty()) nativeSoundId_ = AudioHooks::Get().playEffect(nativePath, false, 1.0f, 0.0f, v * s);
    if (!clip) co_return engine::Ref<engine::AudioSource>();
    // An end beyond the clip would never be reached: such a play runs to the clip's end.
    if (endTime_ > clip->length()) endTime_ = 0.0f;
    co_return StartSource(clip, "once_", row.Atype, nativeSoundId_ != 0 ? 0.0f : v * s, startTime_, false);
}

void AudioOnceAction::OnUpdate() {
    if (!soundSource_) return;
    const bool finished = !soundSource_->isPlaying() && !paused_;
    if (finished || (endTime_ > 0.0f && soundSource_->time() >= endTime_)) OnStop();
}

void AudioOnceAction::OnStop() {
    if (soundSource_) {
        if (nativeSoundId_ != 0) AudioHooks::Get().stopEffect(nativeSoundId_);
        soundSource_->Stop();
    }
    nativeSoundId_ = 0;
    OnEndCall();
    Dispose();
}

void AudioOnceAction::OnDispose() {
    AudioTools::DestroySoundSource(soundSource_);
    soundSource_ = nullptr;
}

}  // namespace GameFrame

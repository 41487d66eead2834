/*
 * Shapes the volume of one play with countdowns: OnPlay loads the clip, starts it silent and fades
 * it in, OnUpdate watches for the fade-out point, and OnStop fades out before FinishAction ends
 * the play. fadeBaseVolume_ is the level that the ticks scale, and stopping_ tells a first stop
 * from a second. A new fade replaces the one before it, tracked by fadeTimerId_.
 */
#include "framework/ui/audio/AudioFadeAction.h"

#include "framework/ui/audio/AudioHooks.h"
#include "framework/ui/audio/AudioTools.h"

namespace GameFrame {

void AudioFadeAction::RefreshAudioVolume(VoiceType type, float volume) {
    // Ticks read fadeBaseVolume_ afresh, so a fade-in under way heads for the new level from its
    // next tick.
    if (type == s_VoiceType) fadeBaseVolume_ = s_Vol * volume;
    AudioActionBase::RefreshAudioVolume(type, volume);
}

engine::Task<engine::Ref<engine::AudioSource>> AudioFadeAction::OnPlay(AudioData row) {
    // Keeps the action alive while the coroutine waits for the clip.
    auto self = shared_from_this();
    startTime_ = static_cast<float>(row.StartTime);
    endTime_ = static_cast<float>(row.EndTime);
    const float v = row.Vol > 0.0f ? row.Vol : 1.0f;
    fadeBaseVolume_ = v * GetSettingVolume();
    engine::Ref<engine::AudioClip> clip = co_await LoadRowClip(row.ResPath);
    if (IsDisposed() || !clip) co_return engine::Ref<engine::AudioSource>();
    // The fade-in rises to the setting in force now: a mute or unmute made while the clip
    // loaded holds, whether or not a volume change was announced meanwhile.
    fadeBaseVolume_ = v * GetSettingVolume();
    // An end beyond the clip would never be reached: such a play fades out before the clip's end.
    if (endTime_ > clip->length()) endTime_ = 0.0f;
    auto source = StartSource(clip, NamePrefix(), row.Atype, 0.0f, startTime_, Loops());
    if (!source) co_return source;
    clipLength_ = clip->length();
    Fade(source, true, nullptr);
    stopping_ = false;
    co_return source;
}

// Callers must have checked soundSource_ first. With a 1000 ms fade, a 10 second clip without an
// end time gives a point of 9 seconds, and an end time of 6 gives 5.
bool AudioFadeAction::AtFadeOutPoint() const {
    // Without this, the next OnUpdate would count as a second stop and cut the fade-out short.
    if (stopping_) return false;
    const float fade = static_cast<float>(fadeDuration_) / 1000.0f;
    if (endTime_ <= 0.0f) return soundSource_->isPlaying() && soundSource_->time() >= clipLength_ - fade;
    return soundSource_->time() >= endTime_ - fade;
}

void AudioFadeAction::OnUpdate() {
    if (soundSource_ && AtFadeOutPoint()) OnStop();
}

void AudioFadeAction::OnStop() {
    if (stopping_) {
        FinishAction();
        return;
    }
    stopping_ = true;
    // The fade-out starts from what is heard now.
    if (soundSource_) fadeBaseVolume_ = soundSource_->volume();
    // Capturing plain this is enough: OnFadeEnd runs the callback while the countdown handler
    // holds the action locked.
    Fade(soundSource_, false, [this] { FinishAction(); });
}

void AudioFadeAction::FinishAction() {
    if (soundSource_) soundSource_->Stop();
    OnEndCall();
    Dispose();
    stopping_ = false;
}

void AudioFadeAction::Fade(const engine::Ref<engine::AudioSource>& source, bool inwards,
                           std::function<void()> after) {
    if (!source) return;
    auto& hooks = AudioHooks::Get();
    // Two countdowns must not drive the volume against each other. The callback of a fade replaced
    // here does not run.
    if (fadeTimerId_ != 0) hooks.removeTime(fadeTimerId_);
    std::weak_ptr<AudioActionBase> weak = weak_from_this();
    AudioHooks::CompleteHandler onEnd([weak, source, inwards, after = std::move(after)](int32_t id) {
        if (auto self = weak.lock()) static_cast<AudioFadeAction*>(self.get())->OnFadeEnd(id, source, inwards, after);
    });
    AudioHooks::TickHandler onTick([weak, source, inwards](int32_t, int32_t remaining) {
        if (auto self = weak.lock()) static_cast<AudioFadeAction*>(self.get())->OnFadeTick(source, inwards, remaining);
    });
    fadeTimerId_ = hooks.setCountDownByMillisecond(fadeDuration_, std::move(onEnd), std::move(onTick));
}

void AudioFadeAction::OnFadeTick(const engine::Ref<engine::AudioSource>& source, bool inwards, int remaining) {
    if (!source) return;
    // With a base of 0.8 and 750 of 1000 ms remaining, fading in gives x = 250 and volume 0.2,
    // while fading out gives x = 750 and volume 0.6.
    const int x = inwards ? fadeDuration_ - remaining : remaining;
    source->SetVolume(fadeBaseVolume_ * static_cast<float>(x) / static_cast<float>(fadeDuration_));
}

void AudioFadeAction::OnFadeEnd(int id, const engine::Ref<engine::AudioSource>& source, bool inwards,
                                const std::function<void()>& after) {
    AudioHooks::Get().removeTime(id);
    if (fadeTimerId_ == id) fadeTimerId_ = 0;
    if (!source) return;
    if (inwards) {
        // The default countdown completes instead of ticking at the deadline, so the full level is
        // set here.
        source->SetVolume(fadeBaseVolume_);
        return;
    }
    source->SetVolume(0.0f);
    if (after) after();
}

void AudioFadeAction::OnDispose() {
    if (fadeTimerId_ != 0) {
        AudioHooks::Get().removeTime(fadeTimerId_);
        fadeTimerId_ = 0;
    }
    AudioTools::DestroySoundSource(soundSource_);
    soundSource_ = nullptr;
}

}  // namespace GameFrame

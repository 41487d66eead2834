/*
 * Keeps its own playback position in seconds and drives mixer voices alongside it: one main voice
 * for the source's clip and a list of one-shot voices. Setters clean the value, store it and push
 * it to the live voices through SyncVoices, which also drops ids the mixer no longer accepts. Each
 * frame Update calls Advance, which syncs first and then moves the position by real time. A main
 * id of 0 means there is no main voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

void AudioSource::SetClip(Ref<AudioClip> clip) {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    clip_ = std::move(clip);
    // Only the main voice is stopped; one-shots are left to finish.
    AudioMixer::Instance().Stop(voices_.main);
    voices_.main = 0;
}

void AudioSource::SetVolume(float value) {
    // NaN is replaced before clamping, since comparisons with NaN are false and can't be relied on
    // to bound it.
    volume_ = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    SyncVoices();
}

void AudioSource::SetPitch(float value) {
    pitch_ = std::isnan(value) ? 1.0f : Mathf::Clamp(value, -3.0f, 3.0f);
    SyncVoices();
}

void AudioSource::SetPanStereo(float value) {
    panStereo_ = std::isnan(value) ? 0.0f : Mathf::Clamp(value, -1.0f, 1.0f);
    SyncVoices();
}

float AudioSource::length() const {
    return clip_ ? clip_->length() : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (std::isnan(seconds)) seconds = 0.0f;
    time_ = Mathf::Clamp(seconds, 0.0f, length());
    AudioMixer::Instance().Seek(voices_.main, time_);
}

void AudioSource::Play() {
    if (!clip_) return;
    // A position at the very end would end at once; such a play starts from the beginning.
    if (time_ >= length()) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    Record(clip_, time_, heardVolume(), false);
    AudioMixer& mixer = AudioMixer::Instance();
    // A restart replaces the old main voice, so calling Play twice doesn't leave two of them
    // sounding.
    mixer.Stop(voices_.main);
    voices_.main = mixer.Play(clip_, time_, MainSettings());
}

void AudioSource::Pause() {
    // Only a playing source can become paused, so isPaused() implies that playing_ is set.
    if (playing_) paused_ = true;
    SyncVoices();
}

void AudioSource::UnPause() {
    paused_ = false;
    SyncVoices();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    StopVoices();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    const float scale = std::isnan(volumeScale) ? 0.0f : Mathf::Clamp01(volumeScale);
    // The record includes the listener's volume: 0.5 × scale 0.5 × listener 0.8 gives 0.2. The
    // mixer gets the settings without the listener's share.
    float volume = mute ? 0.0f : volume_ * scale * AudioListener::volume();
    Record(clip, 0.0f, volume, true);
    // Drops finished one-shots before adding another, so the list is also trimmed while the source
    // gets no Update.
    SyncVoices();
    if (AudioMixer::VoiceId id = AudioMixer::Instance().Play(clip, 0.0f, ShotSettings(scale))) {
        voices_.shots.push_back({id, scale});
    }
}

float AudioSource::heardVolume() const {
    return mute ? 0.0f : volume_ * AudioListener::volume();
}

void AudioSource::Advance(float seconds) {
    SyncVoices();
    if (!isPlaying() || AudioListener::pause() || !clip_) return;
    const float len = length();
    // An empty clip has no position to advance, and the fmod below would divide by zero.
    if (len <= 0.0f) {
        Stop();
        return;
    }
    // At pitch 2 a 0.1 s frame moves the position by 0.2 s; a negative pitch adds nothing.
    time_ += seconds * std::max(pitch_, 0.0f);
    if (time_ < len) return;
    if (loop) {
        // Keeps the overshoot: 2.5 s in a 2 s clip goes on at 0.5 s, even if a frame spans several
        // lengths.
        time_ = std::fmod(time_, len);
    } else {
        // The voice plays out its last samples by itself; one-shots go on.
        voices_.main = 0;
        playing_ = false;
        paused_ = false;
        time_ = 0.0f;
    }
}

void AudioSource::Update() {
    Advance(Time::unscaledDeltaTime());
}

void AudioSource::OnDisable() {
    // A source that is switched off falls silent, as one that is destroyed.
    if (playing_) {
        Stop();
    } else {
        // The main clip isn't playing, so a position set by SetTime is kept; one-shots may still
        // be sounding and are cut.
        StopVoices();
    }
}

void AudioSource::OnDestroy() {
    StopVoices();
}

AudioVoiceSettings AudioSource::MainSettings() const {
    return AudioVoiceSettings{mute ? 0.0f : volume_, pitch_, panStereo_, loop, paused_};
}

AudioVoiceSettings AudioSource::ShotSettings(float volumeScale) const {
    // One-shots go on when the source pauses, as they are not the source's clip.
    return AudioVoiceSettings{mute ? 0.0f : volume_ * volumeScale, pitch_, panStereo_, false, false};
}

void AudioSource::SyncVoices() {
    AudioMixer& mixer = AudioMixer::Instance();
    if (voices_.main != 0 && !mixer.Set(voices_.main, MainSettings())) voices_.main = 0;
    // Each shot's scale is stored, so a later volume change also reaches one-shots already
    // sounding.
    std::erase_if(voices_.shots, [&](const Voices::Shot& s) { return !mixer.Set(s.id, ShotSettings(s.volumeScale)); });
}

void AudioSource::StopVoices() {
    AudioMixer& mixer = AudioMixer::Instance();
    mixer.Stop(voices_.main);
    voices_.main = 0;
    for (const Voices::Shot& s : voices_.shots) mixer.Stop(s.id);
    voices_.shots.clear();
}

void AudioSource::Record(const Ref<AudioClip>& clip, float position, float volume, bool oneShot) const {
    if (!AudioTrace::enabled()) return;
    AudioTrace::Add(AudioPlayRecord{clip->name(), gameObject() ? gameObject()->name() : std::string(),
                                    Time::unscaledTime(), position, volume, oneShot});
}

}  // namespace engine

REFLECT_DEFINE(::engine::AudioSource)

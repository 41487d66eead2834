#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

void AudioSource::SetClip(Ref<AudioClip> clip) {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float value) {
    volume_ = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
}

void AudioSource::SetPitch(float value) {
    pitch_ = std::isnan(value) ? 1.0f : Mathf::Clamp(value, -3.0f, 3.0f);
}

void AudioSource::SetPanStereo(float value) {
    panStereo_ = std::isnan(value) ? 0.0f : Mathf::Clamp(value, -1.0f, 1.0f);
}

float AudioSource::length() const {
    return clip_ ? clip_->length() : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (std::isnan(seconds)) seconds = 0.0f;
    time_ = Mathf::Clamp(seconds, 0.0f, length());
}

void AudioSource::Play() {
    if (!clip_) return;
    // A position at the very end would end at once; such a play starts from the beginning.
    if (time_ >= length()) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    Record(clip_, time_, heardVolume(), false);
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    float volume = mute ? 0.0f : volume_ * Mathf::Clamp01(volumeScale) * AudioListener::volume();
    Record(clip, 0.0f, volume, true);
}

float AudioSource::heardVolume() const {
    return mute ? 0.0f : volume_ * AudioListener::volume();
}

void AudioSource::Advance(float seconds) {
    if (!isPlaying() || AudioListener::pause() || !clip_) return;
    const float len = length();
    if (len <= 0.0f) {
        Stop();
        return;
    }
    time_ += seconds * std::max(pitch_, 0.0f);
    if (time_ < len) return;
    if (loop) {
        time_ = std::fmod(time_, len);
    } else {
        Stop();
    }
}

void AudioSource::Update() {
    Advance(Time::unscaledDeltaTime());
}

void AudioSource::Record(const Ref<AudioClip>& clip, float position, float volume, bool oneShot) const {
    AudioPlayLog::Add(AudioPlayRecord{clip->name(), gameObject() ? gameObject()->name() : std::string(),
                                      Time::unscaledTime(), position, volume, oneShot});
}

}  // namespace engine

REFLECT_DEFINE(::engine::AudioSource)

/*
 * Holds the global volume and pause switch and pushes both to the mixer on every change, since the
 * mixer works from its own copy. Awake makes the newest listener the current one, and OnDestroy
 * gives that place up.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/StaticState.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace engine {

void AudioListener::SetVolume(float value) {
    volume_ = Mathf::Clamp01(value);
    AudioMixer::Instance().SetListener(volume_, pause_);
}

void AudioListener::SetPause(bool value) {
    pause_ = value;
    AudioMixer::Instance().SetListener(volume_, pause_);
}

Ref<AudioListener> AudioListener::Current() {
    return current_ ? current_ : Ref<AudioListener>();
}

void AudioListener::ResetForTests() {
    volume_ = 1.0f;
    pause_ = false;
    current_ = nullptr;
    // Without this the mixer would go on using the old volume and pause.
    AudioMixer::Instance().SetListener(volume_, pause_);
    AudioTrace::Disable();
}

void AudioListener::Awake() {
    // A scene hears through one ear; a second one is a layout mistake, not a failure.
    if (current_ && current_.get() != this) Log::Warning("There are 2 audio listeners in the scene.");
    current_ = SelfRef<AudioListener>();
}

void AudioListener::OnDestroy() {
    // With A awake and then B, destroying A leaves B current.
    if (current_.get() == this) current_ = nullptr;
}

}  // namespace engine

ENGINE_RESET_WITH_ENGINE(engine::AudioListener::ResetForTests);

REFLECT_DEFINE(::engine::AudioListener)

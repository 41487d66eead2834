#pragma once
// AudioSource: plays one clip on its scene object. Nothing sounds by itself: set the clip,
// volume, position and looping, then Play. The position advances with real frame time
// (times pitch) while playing, unless the listener is paused; a clip that is not looping
// stops at its end and rewinds, a looping one wraps to its beginning. What plays is heard
// through the AudioMixer: the source keeps its voices' volume, pitch, pan, loop and pause in
// step, and stops them when it stops, is disabled or destroyed.
//
//   auto src = go->AddComponent<AudioSource>();
//   src->SetClip(clip);
//   src->SetTime(2.0f);     // start 2 s in
//   src->Play();
//   src->PlayOneShot(click, 0.5f);   // fire and forget; position and isPlaying unaffected
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default;

    const Ref<AudioClip>& clip() const { return clip_; }
    // A new clip stops the source and rewinds it.
    void SetClip(Ref<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float value);
    float pitch() const { return pitch_; }
    // Clamped to [-3, 3]; negative pitch is treated as still (no backwards play).
    void SetPitch(float value);
    // Stereo placement: -1 full left, 0 centre, 1 full right; clamped, NaN gives 0.
    float panStereo() const { return panStereo_; }
    void SetPanStereo(float value);
    // Seconds into the clip; clamped to [0, clip length]; 0 without a clip.
    float time() const { return time_; }
    void SetTime(float seconds);
    // The clip's length in seconds, 0 without a clip.
    float length() const;

    // Read each frame (and at every play): a change is heard from the next frame on.
    bool mute = false;
    bool loop = false;
    // 0 flat, 1 fully spatial.
    float spatialBlend = 0.0f;
    float dopplerLevel = 1.0f;

    // Playing and not paused (a source that plays while the listener is paused counts).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

    // Starts (or restarts) from the current position; without a clip nothing happens.
    void Play();
    // Keeps the position; UnPause goes on from it.
    void Pause();
    void UnPause();
    // Stops and rewinds to 0.
    void Stop();
    // Sounds the clip once over whatever plays, at volume × volumeScale.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);

    // What the listener hears of this source now: volume × listener volume, 0 while muted.
    float heardVolume() const;

    // Advances the position by `seconds` of real time; the per-frame step calls it.
    void Advance(float seconds);

    REFLECT(AudioSource, "engine.AudioSource", void, FIELD(mute), FIELD(loop), FIELD(spatialBlend),
            FIELD(dopplerLevel))

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Voice ids belong to one source: a copy of the component starts with none.
    struct Voices {
        Voices() = default;
        Voices(const Voices&) {}
        Voices& operator=(const Voices&) { return *this; }
        AudioMixer::VoiceId main = 0;
        struct Shot {
            AudioMixer::VoiceId id;
            float volumeScale;
        };
        std::vector<Shot> shots;
    };

    void Record(const Ref<AudioClip>& clip, float position, float volume, bool oneShot) const;
    AudioVoiceSettings MainSettings() const;
    AudioVoiceSettings ShotSettings(float volumeScale) const;
    // Hands the current settings to the voices and forgets the ones that ended.
    void SyncVoices();
    void StopVoices();

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float panStereo_ = 0.0f;
    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    Voices voices_;
};

}  // namespace engine

#pragma once
// AudioMixer: what the speakers play. Every sounding clip is a voice with its own playhead,
// volume, pitch, stereo pan, looping and pause; the mixer sums the voices into one stereo
// stream of floats (left, right interleaved) at the output's sample rate, scaled by the
// listener's volume and silent while the listener is paused. The audio device pulls the
// stream from its own thread; every other call comes from the engine's thread.
//
// Voices are kept only while something listens (an open device, or a test that pulls), so a
// run without speakers holds nothing however long it plays. At most MaxVoices sound at once: a
// new voice beyond them makes the oldest one-shot (a voice that does not loop) give way, or the
// oldest voice when every one loops, so a burst of taps never costs more mixing than the cap.
//
// The sum goes through a peak limiter before the speakers: below its threshold the mix passes
// untouched (a single sound keeps its level exactly), above it the gain drops at once and comes
// back smoothly, so sounds that start together never reach full scale, nor clip.
//
//   auto& mixer = AudioMixer::Instance();
//   auto id = mixer.Play(clip, 0.0f, {.volume = 0.5f, .loop = true});
//   mixer.Set(id, {.volume = 0.0f, .loop = true});   // silent, still moving on
//   mixer.Stop(id);
//
// A test listens itself: BeginPull makes the mixer keep voices without a device, and Pull
// mixes the next stretch of the stream for it to read.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"

namespace engine {

struct AudioVoiceSettings {
    // The voice's own volume, before the listener's; clamped to [0, 1].
    float volume = 1.0f;
    // Speed of play; 0 or less holds the voice still.
    float pitch = 1.0f;
    // -1 full left, 0 centre, 1 full right.
    float pan = 0.0f;
    bool loop = false;
    bool paused = false;
};

class AudioMixer {
public:
    using VoiceId = uint64_t;
    static constexpr int Channels = 2;
    static constexpr int DefaultSampleRate = 48000;
    // Voices sounding at once (paused ones included).
    static constexpr size_t MaxVoices = 64;
    // The limiter: a mix whose peak stays at or below LimiterThreshold is not touched; no
    // output sample goes past LimiterCeiling. The gain, once lowered, recovers with a time
    // constant of LimiterRelease seconds.
    static constexpr float LimiterThreshold = 0.8f;
    static constexpr float LimiterCeiling = 0.95f;
    static constexpr float LimiterRelease = 0.08f;

    static AudioMixer& Instance();

    // Whether voices are kept (a device is open or a test pulls).
    bool listening() const { return deviceRate_ > 0 || pulling_; }
    int sampleRate() const;

    // Starts the clip `startSeconds` in; 0 (nothing plays) without a clip, without samples or
    // while nothing listens. With MaxVoices already sounding, the oldest one-shot gives way.
    VoiceId Play(const Ref<AudioClip>& clip, float startSeconds, const AudioVoiceSettings& settings);
    // False (and nothing set) when the voice is no longer sounding.
    bool Set(VoiceId id, const AudioVoiceSettings& settings);
    void Seek(VoiceId id, float seconds);
    void Stop(VoiceId id);
    // Still playing or paused (not ended, not stopped).
    bool IsSounding(VoiceId id) const;
    void StopAll();
    // The listener's volume (clamped to [0, 1]) and pause switch, over every voice.
    void SetListener(float volume, bool paused);

    // Mixes the next `frames` stereo frames into `out` (2 × frames floats) and moves every
    // voice on by them. Called by the device's thread, or by a test through Pull.
    void Mix(float* out, int frames);

    // The names of the clips sounding now (paused voices included), oldest first.
    std::vector<std::string> SoundingClips() const;
    struct SoundingVoice {
        VoiceId id = 0;
        std::string clip;
        // The voice's volume times the listener's: 0 for a voice that sounds silently.
        float volume = 0.0f;
        bool paused = false;
        bool loop = false;
    };
    // The same voices with what they are heard at.
    std::vector<SoundingVoice> SoundingVoices() const;
    size_t voiceCount() const;

    // The device's side: it opens at `sampleRate`, and closing forgets every voice.
    void AttachDevice(int sampleRate);
    void DetachDevice();
    // What the device plays: the mix, or silence while a test pulls the stream itself.
    void DeviceCallback(float* out, int frames);

    // Test seam: the test is the speakers. Voices are kept from now on (at `sampleRate` when no
    // device is open), and the device plays silence while the test reads the stream.
    void BeginPull(int sampleRate = DefaultSampleRate);
    // The next `seconds` of the stream (interleaved stereo).
    std::vector<float> Pull(float seconds);
    void EndPull();
    bool pulling() const { return pulling_; }

    static void ResetForTests();

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        // In the clip's sample frames.
        double position = 0.0;
        AudioVoiceSettings settings;
        bool ended = false;
    };

    // Drops ended voices; on the engine's thread only, so a clip is never released by the
    // device's thread.
    void CollectLocked();
    // Makes room for one more voice under the cap.
    void GiveWayLocked();
    // Scales the summed frames so that none passes the ceiling.
    void LimitLocked(float* out, int frames, double rate);
    Voice* FindLocked(VoiceId id);
    const Voice* FindLocked(VoiceId id) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    // The limiter's gain now, in (0, 1]; carried from one stretch of the stream to the next.
    double limiterGain_ = 1.0;
    std::atomic<int> deviceRate_{0};
    std::atomic<bool> pulling_{false};
    int pullRate_ = DefaultSampleRate;
};

}  // namespace engine

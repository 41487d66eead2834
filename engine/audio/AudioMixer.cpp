/*
 * Mixes the voices into one stereo stream, resampling each clip by linear interpolation, then
 * limits the sum. The engine's thread edits the voice list while the device's thread reads it in
 * Mix, so both hold mutex_; methods ending in Locked expect the caller to hold it already. Mix
 * only marks a finished voice as ended, and Play, Stop and Pull erase it later. The device rate
 * and the pulling flag are atomics, read without the lock, and together decide whether voices are
 * kept.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticState.h"

namespace engine {

namespace {

float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// Finite runs before the clamp because std::clamp lets NaN through. A NaN volume becomes 0, and a
// pitch of 5 becomes 3.
AudioVoiceSettings Sane(AudioVoiceSettings s) {
    s.volume = std::clamp(Finite(s.volume, 0.0f), 0.0f, 1.0f);
    s.pitch = std::clamp(Finite(s.pitch, 1.0f), 0.0f, 3.0f);
    s.pan = std::clamp(Finite(s.pan, 0.0f), -1.0f, 1.0f);
    return s;
}

}  // namespace

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

int AudioMixer::sampleRate() const {
    const int device = deviceRate_.load();
    return device > 0 ? device : pullRate_;
}

AudioMixer::VoiceId AudioMixer::Play(const Ref<AudioClip>& clip, float startSeconds,
                                     const AudioVoiceSettings& settings) {
    if (!clip || clip->samples() <= 0 || clip->frequency() <= 0 || !listening()) return 0;
    std::lock_guard lock(mutex_);
    // Ended voices go first, so that a voice still sounding gives way only when the list is really
    // full.
    CollectLocked();
    GiveWayLocked();
    Voice voice;
    voice.id = nextId_++;
    voice.clip = clip.Shared();
    const double start = std::max(0.0, static_cast<double>(Finite(startSeconds, 0.0f))) * clip->frequency();
    // A start at or past the end plays from the beginning: 3 s into a 2 s clip at 44100 Hz is
    // frame 132300 of 88200, so it becomes 0.
    voice.position = start < clip->samples() ? start : 0.0;
    voice.settings = Sane(settings);
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

bool AudioMixer::Set(VoiceId id, const AudioVoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    Voice* v = FindLocked(id);
    if (v) v->settings = Sane(settings);
    return v != nullptr;
}

void AudioMixer::Seek(VoiceId id, float seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = FindLocked(id);
    if (!v) return;
    const double at = std::max(0.0, static_cast<double>(Finite(seconds, 0.0f))) * v->clip->frequency();
    // Unlike in Play, a target past the end stays at the end, and the next Mix ends the voice or
    // wraps it if it loops.
    v->position = std::min(at, static_cast<double>(v->clip->samples()));
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = FindLocked(id)) v->ended = true;
    CollectLocked();
}

bool AudioMixer::IsSounding(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return FindLocked(id) != nullptr;
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void AudioMixer::SetListener(float volume, bool paused) {
    std::lock_guard lock(mutex_);
    listenerVolume_ = std::clamp(Finite(volume, 0.0f), 0.0f, 1.0f);
    listenerPaused_ = paused;
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    // Voices are added onto this buffer, so it must start at zero; it is also the silence that a
    // paused listener hears.
    std::fill(out, out + static_cast<size_t>(frames) * Channels, 0.0f);
    std::lock_guard lock(mutex_);
    // Neither the playheads nor the limiter's gain move during a pause, so sound resumes where it
    // stopped.
    if (listenerPaused_) return;
    const double outRate = sampleRate();
    for (Voice& v : voices_) {
        if (v.ended || v.settings.paused || v.settings.pitch <= 0.0f) continue;
        const AudioClip& clip = *v.clip;
        const float* data = clip.GetData().data();
        const int channels = clip.channels();
        const int64_t count = clip.samples();
        const double end = static_cast<double>(count);
        // Clip frames to advance per output frame: a 44100 Hz clip at pitch 1 into 48000 Hz moves
        // 0.91875.
        const double step = v.settings.pitch * clip.frequency() / outRate;
        const float gain = v.settings.volume * listenerVolume_;
        // Balance: the far side fades out, the near side stays whole, so centre is unchanged.
        const float left = gain * std::min(1.0f, 1.0f - v.settings.pan);
        // A pan of 0.5 gives left half the gain and right the full gain.
        const float right = gain * std::min(1.0f, 1.0f + v.settings.pan);
        // A mono clip feeds its one channel to both sides; of more than two channels, only the
        // first two are heard.
        const int rightChannel = channels > 1 ? 1 : 0;
        const bool loop = v.settings.loop;
        double position = v.position;
        // A voice sought to its very end has nothing left to read.
        if (position >= end) {
            if (!loop) {
                v.ended = true;
                continue;
            }
            position = 0.0;
        }
        for (int f = 0; f < frames; ++f) {
            const auto i = static_cast<int64_t>(position);
            // The fraction between two clip frames: position 10.25 reads frame 10 and goes a
            // quarter of the way to frame 11.
            const float t = static_cast<float>(position - static_cast<double>(i));
            // The frame after the last is the first of a loop, silence otherwise.
            int64_t next = i + 1;
            if (next >= count) next = loop ? 0 : -1;
            const float* a = data + i * channels;
            float l = a[0], r = a[rightChannel];
            if (next >= 0) {
                const float* b = data + next * channels;
                l += (b[0] - l) * t;
                r += (b[rightChannel] - r) * t;
            } else {
                l -= l * t;
                r -= r * t;
            }
            out[2 * f] += left * l;
            out[2 * f + 1] += right * r;
            position += step;
            if (position >= end) {
                if (!loop) {
                    // Marked rather than erased, because the outer loop is still walking voices_.
                    v.ended = true;
                    break;
                }
                // One step can be longer than a short clip, so a single subtraction might not be
                // enough: 340 in a clip of 100 frames wraps to 40.
                position = std::fmod(position, end);
            }
        }
        v.position = position;
    }
    LimitLocked(out, frames, outRate);
}

void AudioMixer::LimitLocked(float* out, int frames, double rate) {
    constexpr double knee = LimiterCeiling - LimiterThreshold;
    // The gain's step back towards 1 each frame. Doubles: near 1 a float's steps are too coarse
    // for the last of the way back.
    const double recover = std::exp(-1.0 / (LimiterRelease * rate));
    double gain = limiterGain_;
    for (int f = 0; f < frames; ++f) {
        float& l = out[2 * f];
        float& r = out[2 * f + 1];
        // A broken clip's sample is silence rather than a stuck limiter.
        if (!std::isfinite(l)) l = 0.0f;
        if (!std::isfinite(r)) r = 0.0f;
        // Both sides share one gain, so a sound keeps its place between the speakers.
        const double peak = std::max(std::fabs(l), std::fabs(r));
        // The gain that brings this frame's peak onto a curve that leaves the threshold
        // smoothly and nears the ceiling without reaching it.
        double wanted = 1.0;
        // With the threshold at 0.8 and the ceiling at 0.95, a peak of 1.0 is brought to about
        // 0.93, so the wanted gain is about 0.93.
        if (peak > LimiterThreshold) wanted = (LimiterThreshold + knee * std::tanh((peak - LimiterThreshold) / knee)) / peak;
        // Down at once (so no frame passes the curve), up slowly (so the level does not pump).
        gain = wanted < gain ? wanted : wanted - (wanted - gain) * recover;
        // Back at 1 to well within a float's precision: later quiet sounds pass exactly as they are.
        if (gain > 1.0 - 1e-9) gain = 1.0;
        // The gain can still be below 1 on a quiet frame that follows a loud one, so this tests
        // the gain and not the peak.
        if (gain < 1.0) {
            l = static_cast<float>(l * gain);
            r = static_cast<float>(r * gain);
        }
    }
    limiterGain_ = gain;
}

std::vector<std::string> AudioMixer::SoundingClips() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const Voice& v : voices_) {
        // A voice that ended in Mix stays in the list until the next collect, so it is skipped
        // here.
        if (!v.ended) names.push_back(v.clip->name());
    }
    return names;
}

std::vector<AudioMixer::SoundingVoice> AudioMixer::SoundingVoices() const {
    std::lock_guard lock(mutex_);
    std::vector<SoundingVoice> out;
    for (const Voice& v : voices_) {
        if (v.ended) continue;
        out.push_back({v.id, v.clip->name(), v.settings.volume * listenerVolume_,
                       v.settings.paused || listenerPaused_, v.settings.loop});
    }
    return out;
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
}

void AudioMixer::AttachDevice(int sampleRate) {
    // At least 1, because a rate of 0 means that no device is attached.
    deviceRate_ = std::max(1, sampleRate);
}

void AudioMixer::DetachDevice() {
    deviceRate_ = 0;
    // Voices outlive the device while a test pulls; EndPull then clears them if there is still no
    // device.
    if (!pulling_) StopAll();
}

void AudioMixer::DeviceCallback(float* out, int frames) {
    // Mixing here as well would move the playheads on, and the test would miss those frames.
    if (pulling_) {
        if (out && frames > 0) std::fill(out, out + static_cast<size_t>(frames) * Channels, 0.0f);
        return;
    }
    Mix(out, frames);
}

void AudioMixer::BeginPull(int sampleRate) {
    {
        std::lock_guard lock(mutex_);
        pullRate_ = std::max(1, sampleRate);
    }
    pulling_ = true;
}

std::vector<float> AudioMixer::Pull(float seconds) {
    // A negative or non-finite length gives no frames. Half a second at 48000 Hz is 24000 frames,
    // or 48000 floats.
    const int frames = std::max(0, static_cast<int>(std::lround(Finite(seconds, 0.0f) * sampleRate())));
    std::vector<float> out(static_cast<size_t>(frames) * Channels);
    Mix(out.data(), frames);
    // Taken only after Mix returns, since Mix locks the same non-recursive mutex itself.
    std::lock_guard lock(mutex_);
    CollectLocked();
    return out;
}

void AudioMixer::EndPull() {
    pulling_ = false;
    if (deviceRate_ == 0) StopAll();
}

// The id counter runs on, so an id kept from before the reset cannot match a newer voice.
void AudioMixer::ResetForTests() {
    AudioMixer& m = Instance();
    m.pulling_ = false;
    std::lock_guard lock(m.mutex_);
    m.voices_.clear();
    m.pullRate_ = DefaultSampleRate;
    m.listenerVolume_ = 1.0f;
    m.listenerPaused_ = false;
    m.limiterGain_ = 1.0;
}

void AudioMixer::CollectLocked() {
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void AudioMixer::GiveWayLocked() {
    // Play adds one voice per call, so dropping one from a full list of 64 is enough to keep the
    // cap.
    if (voices_.size() < MaxVoices) return;
    // Voices are kept oldest first.
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.settings.loop; });
    if (oldest == voices_.end()) oldest = voices_.begin();
    voices_.erase(oldest);
}

AudioMixer::Voice* AudioMixer::FindLocked(VoiceId id) {
    if (id == 0) return nullptr;
    for (Voice& v : voices_) {
        // An ended voice counts as gone even before it is collected, so Set returns false for it
        // and Seek does nothing.
        if (v.id == id) return v.ended ? nullptr : &v;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::FindLocked(VoiceId id) const {
    // The cast is sound because the other overload changes nothing; the result is const again on
    // return.
    return const_cast<AudioMixer*>(this)->FindLocked(id);
}

}  // namespace engine

ENGINE_RESET_WITH_ENGINE(engine::AudioMixer::ResetForTests);

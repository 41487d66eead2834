#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticState.h"

namespace engine {

namespace {

float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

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
    CollectLocked();
    Voice voice;
    voice.id = nextId_++;
    voice.clip = clip.Shared();
    const double start = std::max(0.0, static_cast<double>(Finite(startSeconds, 0.0f))) * clip->frequency();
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
    std::fill(out, out + static_cast<size_t>(frames) * Channels, 0.0f);
    std::lock_guard lock(mutex_);
    if (listenerPaused_) return;
    const double outRate = sampleRate();
    for (Voice& v : voices_) {
        if (v.ended || v.settings.paused || v.settings.pitch <= 0.0f) continue;
        const AudioClip& clip = *v.clip;
        const std::vector<float>& data = clip.GetData();
        const int channels = clip.channels();
        const int64_t count = clip.samples();
        const double step = v.settings.pitch * clip.frequency() / outRate;
        const float gain = v.settings.volume * listenerVolume_;
        // Balance: the far side fades out, the near side stays whole, so centre is unchanged.
        const float left = gain * std::min(1.0f, 1.0f - v.settings.pan);
        const float right = gain * std::min(1.0f, 1.0f + v.settings.pan);
        const int rightChannel = channels > 1 ? 1 : 0;
        for (int f = 0; f < frames; ++f) {
            const auto i = static_cast<int64_t>(v.position);
            const float t = static_cast<float>(v.position - static_cast<double>(i));
            int64_t next = i + 1;
            if (next >= count) next = v.settings.loop ? 0 : -1;
            auto sample = [&](int channel) {
                const float a = data[static_cast<size_t>(i * channels + channel)];
                const float b = next < 0 ? 0.0f : data[static_cast<size_t>(next * channels + channel)];
                return a + (b - a) * t;
            };
            out[2 * f] += left * sample(0);
            out[2 * f + 1] += right * sample(rightChannel);
            v.position += step;
            if (v.position >= static_cast<double>(count)) {
                if (!v.settings.loop) {
                    v.ended = true;
                    break;
                }
                v.position = std::fmod(v.position, static_cast<double>(count));
            }
        }
    }
    for (int s = 0; s < frames * Channels; ++s) out[s] = std::clamp(out[s], -1.0f, 1.0f);
}

std::vector<std::string> AudioMixer::SoundingClips() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const Voice& v : voices_) {
        if (!v.ended) names.push_back(v.clip->name());
    }
    return names;
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
}

void AudioMixer::AttachDevice(int sampleRate) {
    deviceRate_ = std::max(1, sampleRate);
}

void AudioMixer::DetachDevice() {
    deviceRate_ = 0;
    if (!pulling_) StopAll();
}

void AudioMixer::DeviceCallback(float* out, int frames) {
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
    const int frames = std::max(0, static_cast<int>(std::lround(Finite(seconds, 0.0f) * sampleRate())));
    std::vector<float> out(static_cast<size_t>(frames) * Channels);
    Mix(out.data(), frames);
    std::lock_guard lock(mutex_);
    CollectLocked();
    return out;
}

void AudioMixer::EndPull() {
    pulling_ = false;
    if (deviceRate_ == 0) StopAll();
}

void AudioMixer::ResetForTests() {
    AudioMixer& m = Instance();
    m.pulling_ = false;
    std::lock_guard lock(m.mutex_);
    m.voices_.clear();
    m.pullRate_ = DefaultSampleRate;
    m.listenerVolume_ = 1.0f;
    m.listenerPaused_ = false;
}

void AudioMixer::CollectLocked() {
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

AudioMixer::Voice* AudioMixer::FindLocked(VoiceId id) {
    if (id == 0) return nullptr;
    for (Voice& v : voices_) {
        if (v.id == id) return v.ended ? nullptr : &v;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::FindLocked(VoiceId id) const {
    return const_cast<AudioMixer*>(this)->FindLocked(id);
}

}  // namespace engine

ENGINE_RESET_WITH_ENGINE(engine::AudioMixer::ResetForTests);

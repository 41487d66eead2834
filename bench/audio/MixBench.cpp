// What the mixer costs the audio thread: one device buffer (1024 frames at 48 kHz) mixed from
// a tune and many one-shots, set beside the ceiling, the buffer's own length in real time (the
// device asks for the next one when it is over). Asking for more voices than the mixer's cap
// shows the cap holding the cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

constexpr int kFrames = 1024;
constexpr int kRate = AudioMixer::DefaultSampleRate;

Ref<AudioClip> Tone(const std::string& name, int channels, int rate, float seconds, float hz) {
    std::vector<float> data(static_cast<size_t>(seconds * static_cast<float>(rate)) * static_cast<size_t>(channels));
    for (size_t i = 0; i < data.size(); ++i) {
        const double t = static_cast<double>(i / static_cast<size_t>(channels)) / rate;
        data[i] = static_cast<float>(0.2 * std::sin(2.0 * std::numbers::pi * hz * t));
    }
    return AudioClip::Create(name, channels, rate, std::move(data));
}

void BM_MixOneDeviceBuffer(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    EngineOptions options;
    options.seed = 1;
    Engine engine(options);
    auto& mixer = AudioMixer::Instance();
    mixer.BeginPull(kRate);
    // A stereo tune at the games' music rate under mono sounds at their rate: both are
    // resampled, as in play. The timed loop plays hours of sound, so the sounds loop (a voice
    // costs the same either way) and none ends while timed.
    const auto music = Tone("music", 2, 44100, 4.0f, 220.0f);
    const auto shot = Tone("shot", 1, 22050, 2.0f, 880.0f);
    mixer.Play(music, 0.0f, {.volume = 0.5f, .loop = true});
    const int asked = static_cast<int>(state.range(0));
    for (int i = 1; i < asked; ++i) {
        // Each one-shot at its own place in the clip, as taps come at different times.
        mixer.Play(shot, static_cast<float>(i % 19) * 0.1f,
                   {.volume = 0.3f, .pan = static_cast<float>(i % 3 - 1) * 0.5f, .loop = true});
    }
    std::vector<float> out(static_cast<size_t>(kFrames) * AudioMixer::Channels);
    std::chrono::duration<double> spent{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        mixer.Mix(out.data(), kFrames);
        spent += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(out.data());
    }
    const double budget = static_cast<double>(kFrames) / kRate;
    const double each = spent.count() / static_cast<double>(state.iterations());
    state.counters["voices"] = static_cast<double>(mixer.voiceCount());
    state.counters["mix_ms"] = each * 1e3;
    state.counters["budget_ms"] = budget * 1e3;
    state.counters["share_of_budget"] = each / budget;
    mixer.EndPull();
}
BENCHMARK(BM_MixOneDeviceBuffer)
    ->Arg(1)
    ->Arg(8)
    ->Arg(static_cast<int>(AudioMixer::MaxVoices))
    ->Arg(1024)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

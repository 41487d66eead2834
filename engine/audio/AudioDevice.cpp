#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

struct DeviceState {
    SDL_AudioDeviceID id = 0;
    int rate = 0;
    std::string driver;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

void Feed(void*, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::Channels);
    AudioMixer::Instance().DeviceCallback(reinterpret_cast<float*>(stream), frames);
}

// Opens the output of the driver SDL picks (or the one named); false when there is none.
bool TryOpen(const char* driver) {
    bool started = false;
    if (driver) {
        // The named driver for this start only. SDL_AUDIODRIVER in the environment outweighs a
        // hint of normal priority, so the name is set over it and then taken back, leaving the
        // environment's (or the app's) choice as it was.
        const char* before = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        const char* after = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (kept && (!after || *kept != after)) SDL_SetHint(SDL_HINT_AUDIODRIVER, kept->c_str());
    } else {
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!started) return false;
    SDL_AudioSpec want{};
    want.freq = AudioMixer::DefaultSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::Channels;
    want.samples = 1024;
    want.callback = Feed;
    SDL_AudioSpec have{};
    // SDL converts the rate and format for the device; only the channel layout is ours.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    DeviceState& s = State();
    s.id = id;
    s.rate = have.freq > 0 ? have.freq : want.freq;
    const char* name = SDL_GetCurrentAudioDriver();
    s.driver = name ? name : "";
    AudioMixer::Instance().AttachDevice(s.rate);
    SDL_PauseAudioDevice(id, 0);
    return true;
}

}  // namespace

bool AudioDevice::Open(Output output) {
    if (isOpen()) return true;
    if (output == Output::Speakers && TryOpen(nullptr)) {
        Log::Info("audio: playing through " + State().driver + " at " + std::to_string(State().rate) + " Hz");
        return true;
    }
    if (output == Output::Speakers) {
        const char* named = SDL_getenv("SDL_AUDIODRIVER");
        Log::Warning(std::string("audio: no sound device") +
                     (named && *named ? std::string(" through SDL_AUDIODRIVER=") + named : std::string()) + " (" +
                     SDL_GetError() + "); sounds play silently");
    }
    if (TryOpen("dummy")) {
        Log::Info("audio: playing through the dummy driver at " + std::to_string(State().rate) + " Hz");
        return true;
    }
    Log::Error(std::string("audio: no audio output could be opened: ") + SDL_GetError());
    return false;
}

void AudioDevice::Close() {
    DeviceState& s = State();
    if (s.id == 0) return;
    // Closing waits for the audio thread, so no callback runs once the mixer lets go.
    SDL_CloseAudioDevice(s.id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    AudioMixer::Instance().DetachDevice();
    s = DeviceState{};
    Log::Info("audio: closed");
}

bool AudioDevice::isOpen() {
    return State().id != 0;
}

std::string AudioDevice::driverName() {
    return State().driver;
}

int AudioDevice::sampleRate() {
    return State().rate;
}

}  // namespace engine

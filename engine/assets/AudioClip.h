#pragma once
// AudioClip: decoded sound: channels, sample rate and samples as floats in
// [-1, 1], interleaved by channel. Bundles carry clips as WAV files.
//
//   auto clip = AudioClip::FromWav("click", wavBytes);   // empty (with a logged error) when not a WAV
//   float seconds = clip->length();
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);
    static Ref<AudioClip> Create(std::string name, int channels, int frequency, std::vector<float> data);
    // PCM of 8, 16, 24 or 32 bits, or 32-bit float. Logs why and gives empty otherwise.
    static Ref<AudioClip> FromWav(std::string name, std::span<const uint8_t> wav);
    // A 16-bit PCM WAV file of the samples, as the packer and tests write them.
    static std::vector<uint8_t> EncodeWav(int channels, int frequency, std::span<const float> data);

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Samples per channel.
    int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
    // Seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.0f; }
    const std::vector<float>& GetData() const { return data_; }

private:
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

}  // namespace engine

/*
 * Converts between WAV bytes and interleaved float samples. Decoding walks the RIFF chunks first,
 * remembering the format fields and the sample bytes, and converts only after the walk, so the two
 * chunks may come in either order. Encoding writes a fixed 44-byte header followed by 16-bit
 * samples. The small read and write helpers keep numbers little-endian whatever the host's byte
 * order.
 */
#include "engine/assets/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Does no bounds check of its own: the caller must make sure that four bytes exist at `at`.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Logs the reason and gives an empty Ref, so a parsing step can refuse the file in one return
// statement.
Ref<AudioClip> Fail(const std::string& name, const std::string& why) {
    Log::Error("AudioClip '" + name + "': " + why);
    return {};
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : Object(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {}

Ref<AudioClip> AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> data) {
    return Ref<AudioClip>(std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(data)));
}

Ref<AudioClip> AudioClip::FromWav(std::string name, std::span<const uint8_t> wav) {
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0) {
        return Fail(name, "not a RIFF/WAVE file.");
    }
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::span<const uint8_t> pcm;
    bool haveFmt = false, haveData = false;
    size_t at = 12;
    // Needs a whole 8-byte chunk header, so a shorter tail is ignored. This condition also keeps
    // `wav.size() - body` below from wrapping.
    while (at + 8 <= wav.size()) {
        uint32_t size = U32(wav, at + 4);
        size_t body = at + 8;
        if (size > wav.size() - body) return Fail(name, "a chunk runs past the end of the file.");
        // A fmt chunk shorter than 16 bytes is passed over like an unknown chunk, since the bit
        // depth sits at bytes 14 and 15. If a chunk repeats, the last one wins.
        if (std::memcmp(wav.data() + at, "fmt ", 4) == 0 && size >= 16) {
            format = U16(wav, body);
            channels = U16(wav, body + 2);
            rate = U32(wav, body + 4);
            bits = U16(wav, body + 14);
            haveFmt = true;
        } else if (std::memcmp(wav.data() + at, "data", 4) == 0) {
            pcm = wav.subspan(body, size);
            haveData = true;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
    }
    if (!haveFmt || !haveData) return Fail(name, "the fmt or data chunk is missing.");
    // The upper limit on the rate also keeps the later cast to int in range. A channel count of
    // zero must stop here because the count is used as a divisor below.
    if (channels <= 0 || rate == 0 || rate > 1000000) return Fail(name, "bad channel count or sample rate.");
    bool isFloat = format == 3 && bits == 32;
    bool isPcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm) return Fail(name, "only PCM (8/16/24/32-bit) and 32-bit float WAV are supported.");
    size_t width = static_cast<size_t>(bits / 8);
    size_t count = pcm.size() / width;
    // Drops an incomplete last frame, so that every channel has the same number of samples: 10
    // bytes of 16-bit stereo give 5 values, of which 4 are kept.
    count -= count % static_cast<size_t>(channels);
    std::vector<float> data(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = pcm.data() + i * width;
        float v = 0.0f;
        if (isFloat) {
            // Assembles the bits as an integer and copies them into the float, which avoids an
            // unaligned read and a cast between pointer types.
            uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
            std::memcpy(&v, &u, 4);
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1.0, 128 becomes 0.0
            // and 255 about 0.992.
            v = (static_cast<int>(p[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
        } else if (bits == 24) {
            // Places the three bytes at the top of the 32-bit value so that the shift back down
            // extends the sign: FF FF FF becomes -256, then -1, and so -1/8388608.
            int32_t s = (p[0] << 8) | (p[1] << 16) | (static_cast<int32_t>(p[2]) << 24);
            v = static_cast<float>(s >> 8) / 8388608.0f;
        } else {
            int32_t s = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
            v = static_cast<float>(s / 2147483648.0);
        }
        data[i] = v;
    }
    return Create(std::move(name), channels, static_cast<int>(rate), std::move(data));
}

std::vector<uint8_t> AudioClip::EncodeWav(int channels, int frequency, std::span<const float> data) {
    // Keeps the byte rate and frame size in the header from being computed with a zero or negative
    // channel count.
    channels = std::max(1, channels);
    uint32_t dataBytes = static_cast<uint32_t>(data.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 leading bytes, hence 44 - 8 = 36 plus the samples.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(frequency));
    Put32(out, static_cast<uint32_t>(frequency * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (float f : data) {
        float c = std::clamp(f, -1.0f, 1.0f);
        // Scaling by 32767 keeps +1.0 within int16_t. FromWav divides by 32768, so 1.0 comes back
        // as about 0.99997.
        auto s = static_cast<int16_t>(std::lround(c * 32767.0f));
        Put16(out, static_cast<uint16_t>(s));
    }
    return out;
}

}  // namespace engine

/*
 * Decodes JPEG bytes into a texture in stages: start the decoder, read the header, check the size,
 * decompress, then hand over the pixels. A failure at any stage gives an empty Ref, and the
 * decoder handle is released on every path by its wrapper.
 */
#include "engine/assets/JpegCodec.h"

#include <turbojpeg.h>

#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Owns the turbojpeg handle for one decode. The handle is null when initialisation fails, so it
// has to be tested before use.
struct Decompressor {
    tjhandle handle = tjInitDecompress();
    ~Decompressor() {
        if (handle) tjDestroy(handle);
    }
};

}  // namespace

bool JpegCodec::IsJpeg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Ref<Texture2D> JpegCodec::Decode(std::span<const uint8_t> jpeg, std::string name) {
    Decompressor d;
    if (!d.handle) {
        Log::Error("Texture '" + name + "': the JPEG decoder could not start.");
        return {};
    }
    int w = 0, h = 0, subsampling = 0, colorspace = 0;
    auto* data = const_cast<unsigned char*>(jpeg.data());
    const auto size = static_cast<unsigned long>(jpeg.size());
    // The signature test runs first, so bytes without the marker never reach the library.
    if (!IsJpeg(jpeg) || tjDecompressHeader3(d.handle, data, size, &w, &h, &subsampling, &colorspace) != 0) {
        Log::Error("Texture '" + name + "' is not a readable JPEG.");
        return {};
    }
    // The header's size is checked before any pixel memory is taken.
    if (w <= 0 || h <= 0 || w > Texture2D::kMaxSize || h > Texture2D::kMaxSize) {
        Log::Error("Texture '" + name + "': JPEG size " + std::to_string(w) + " x " + std::to_string(h) +
                   " is outside 1.." + std::to_string(Texture2D::kMaxSize) + "; refused.");
        return {};
    }
    // Widening w before multiplying keeps the product out of int arithmetic. A 2 x 3 image takes
    // 24 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    // The pitch of w * 4 means rows without padding, and the bottom-up flag makes the library
    // write rows in texture order, so no separate flip is needed.
    if (tjDecompress2(d.handle, data, size, rgba.data(), w, w * 4, h, TJPF_RGBA, TJFLAG_BOTTOMUP) != 0) {
        Log::Error("Texture '" + name + "': JPEG decoding failed: " + tjGetErrorStr2(d.handle));
        return {};
    }
    // `name` is moved from here on, so the messages that use it must stay above.
    auto tex = Texture2D::Create(w, h, true, std::move(name));
    if (!tex->LoadRawTextureData(std::move(rgba))) return {};
    return tex;
}

}  // namespace engine

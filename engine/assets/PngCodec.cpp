/*
 * Reads and writes PNG through libpng's simplified png_image API, using 8-bit RGBA in both
 * directions. Decoding lets libpng flip the rows through a negative stride, whereas encoding flips
 * them in a copy. Both encoders end in one helper that expects tightly packed rows with the top
 * row first.
 */
#include "engine/assets/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Clamps before scaling, so values outside 0..1 do not wrap: 1.5 gives 255, and 0.5 gives 128
// because 127.5 rounds up.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// `rgba` must hold width * height * 4 bytes, since libpng gets only the pointer and the image
// size.
std::vector<uint8_t> EncodeRgba(int width, int height, const std::vector<uint8_t>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output buffer, libpng only works out the size needed. The row stride of 0 stands for
    // rows without padding.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        Log::Error(std::string("PNG encoding failed: ") + image.message);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
        Log::Error(std::string("PNG encoding failed: ") + image.message);
        return {};
    }
    // The second call sets `size` to the bytes really written, so the buffer is trimmed to match.
    out.resize(size);
    return out;
}

}  // namespace

Ref<Texture2D> PngCodec::Decode(std::span<const uint8_t> png, std::string name) {
    png_image image;
    // The API requires a cleared structure. Clearing also leaves `message` empty when the input is
    // empty and libpng is never called, which is why the log text below has two endings.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        Log::Error("Texture '" + name + "' is not a readable PNG" +
                   (image.message[0] ? std::string(": ") + image.message : std::string(".")));
        png_image_free(&image);
        return {};
    }
    // The header's size is checked before any pixel memory is taken: a few
    // hundred bytes of PNG may claim gigabytes of pixels.
    constexpr auto kMax = static_cast<png_uint_32>(Texture2D::kMaxSize);
    if (image.width == 0 || image.height == 0 || image.width > kMax || image.height > kMax) {
        Log::Error("Texture '" + name + "': PNG size " + std::to_string(image.width) + " x " +
                   std::to_string(image.height) + " is outside 1.." + std::to_string(kMax) + "; refused.");
        png_image_free(&image);
        return {};
    }
    // Set before PNG_IMAGE_SIZE, which derives the buffer size from the format. It also makes
    // libpng convert palette, grey and 16-bit images to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    int w = static_cast<int>(image.width);
    int h = static_cast<int>(image.height);
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // A negative stride stores the bottom row first, as textures keep their rows.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), -static_cast<png_int_32>(w) * 4, nullptr)) {
        Log::Error("Texture '" + name + "': PNG decoding failed: " + image.message);
        png_image_free(&image);
        return {};
    }
    auto tex = Texture2D::Create(w, h, true, std::move(name));
    tex->LoadRawTextureData(std::move(rgba));
    return tex;
}

std::vector<uint8_t> PngCodec::Encode(const Texture2D& texture) {
    int w = texture.width();
    int h = texture.height();
    const auto& data = texture.GetRawTextureData();
    // Requires exactly four bytes per pixel, so the row copies below stay inside the pixel data.
    if (w <= 0 || h <= 0 || data.size() != static_cast<size_t>(w) * h * 4) {
        Log::Error("Texture '" + texture.name() + "' cannot be encoded: it is empty or not readable.");
        return {};
    }
    std::vector<uint8_t> rgba(data.size());
    size_t rowBytes = static_cast<size_t>(w) * 4;
    // Row y goes to h - 1 - y: with three rows, 0, 1, 2 land at 2, 1, 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(h - 1 - y) * rowBytes, data.data() + y * rowBytes, rowBytes);
    return EncodeRgba(w, h, rgba);
}

std::vector<uint8_t> PngCodec::EncodeSolid(int width, int height, const Color& color) {
    // Gives an empty result without logging, unlike Encode.
    if (width <= 0 || height <= 0) return {};
    // The rows are identical, so no flip is needed.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = ToByte(color.r);
        rgba[i + 1] = ToByte(color.g);
        rgba[i + 2] = ToByte(color.b);
        rgba[i + 3] = ToByte(color.a);
    }
    return EncodeRgba(width, height, rgba);
}

}  // namespace engine

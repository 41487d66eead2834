#include "engine/assets/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Decoded pictures larger than this are refused rather than allocated.
constexpr png_uint_32 kMaxSide = 16384;

std::vector<uint8_t> EncodeRgba(int width, int height, const std::vector<uint8_t>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        Log::Error(std::string("PNG encoding failed: ") + image.message);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
        Log::Error(std::string("PNG encoding failed: ") + image.message);
        return {};
    }
    out.resize(size);
    return out;
}

}  // namespace

Ref<Texture2D> PngCodec::Decode(std::span<const uint8_t> png, std::string name) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        Log::Error("Texture '" + name + "' is not a readable PNG" +
                   (image.message[0] ? std::string(": ") + image.message : std::string(".")));
        png_image_free(&image);
        return {};
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        Log::Error("Texture '" + name + "': PNG size is out of range.");
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        Log::Error("Texture '" + name + "': PNG decoding failed: " + image.message);
        png_image_free(&image);
        return {};
    }
    int w = static_cast<int>(image.width);
    int h = static_cast<int>(image.height);
    std::vector<Color> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + x * 4;
            pixels[static_cast<size_t>(y) * w + x] = Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
        }
    }
    auto tex = Texture2D::Create(w, h, true, std::move(name));
    tex->SetPixels(pixels);
    return tex;
}

std::vector<uint8_t> PngCodec::Encode(const Texture2D& texture) {
    int w = texture.width();
    int h = texture.height();
    const auto& pixels = texture.GetPixels();
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * h) {
        Log::Error("Texture '" + texture.name() + "' cannot be encoded: it is empty or not readable.");
        return {};
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const Color& c = pixels[static_cast<size_t>(y) * w + x];
            uint8_t* p = row + x * 4;
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    }
    return EncodeRgba(w, h, rgba);
}

std::vector<uint8_t> PngCodec::EncodeSolid(int width, int height, const Color& color) {
    if (width <= 0 || height <= 0) return {};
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

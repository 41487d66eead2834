/*
 * Keeps a picture as tightly packed RGBA bytes, first row on top, and moves it to and from PNG
 * files with libpng's simplified API. Failures are logged and reported by the return value: false
 * when saving, an empty image when loading. Saving accepts only a buffer whose size matches the
 * dimensions.
 */
#include "engine/render/PixelImage.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

#include "engine/platform/Log.h"

namespace engine::Render {

uint32_t PixelImage::At(int x, int y) const {
    // Outside the picture the answer is 0, the same as for a fully transparent black pixel.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    // Red lands in the top byte: 255, 128, 0, 255 gives 0xFF8000FF.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool PixelImage::SavePng(const std::string& path) const {
    if (empty() || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("render: no picture to write to " + path);
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // An error here is not checked; if the folder is missing, the write below fails and reports
    // it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Written beside the target and renamed, so a reader never sees half a file.
    std::string temp = path + ".tmp";
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, temp.c_str(), 0, rgba.data(), width * 4, nullptr)) {
        Log::Error("render: could not write " + path + ": " + image.message);
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Error("render: could not write " + path + ": " + ec.message());
        // Reuses `ec`, so the message has to be logged first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

PixelImage PixelImage::LoadPng(const std::string& path) {
    PixelImage out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        Log::Error("render: could not read " + path + ": " + image.message);
        return out;
    }
    // Must be set between the two read calls: it makes libpng convert to four bytes per pixel, and
    // PNG_IMAGE_SIZE depends on it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Log::Error("render: could not read " + path + ": " + image.message);
        png_image_free(&image);
        return out;
    }
    // `out` is filled only after the whole file decoded, so a broken one yields no partial
    // picture.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return out;
}

}  // namespace engine::Render

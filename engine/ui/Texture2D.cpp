/*
 * Keeps a texture's pixels in one flat byte array shared by the single-pixel, whole-array and
 * raw-byte access. Reading one pixel folds its coordinates back inside by the wrap mode, while
 * writing one refuses coordinates outside. Whole-array writes must match the size exactly, so the
 * array stays at width * height * 4 bytes on a readable texture and empty on an unreadable one.
 */
#include "engine/ui/Texture2D.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

Texture2D::Texture2D(int width, int height, bool readable) : width_(0), height_(0), readable_(readable) {
    if (width > kMaxSize || height > kMaxSize || width < 0 || height < 0) {
        Log::Error("Texture size " + std::to_string(width) + " x " + std::to_string(height) +
                   " is outside 0.." + std::to_string(kMaxSize) + "; the texture is empty.");
    } else {
        width_ = width;
        height_ = height;
    }
    // After a refused size both sides are still 0, so no memory is taken. Filling with 255 makes a
    // new texture opaque white; an unreadable one keeps its size but has no bytes.
    if (readable_) rgba_.assign(static_cast<size_t>(width_) * height_ * 4, 255);
}

Ref<Texture2D> Texture2D::Create(int width, int height, bool readable, std::string name) {
    auto tex = std::make_shared<Texture2D>(width, height, readable);
    tex->SetName(std::move(name));
    return Ref<Texture2D>(tex);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // A texture with a zero side has no bytes and leaves here too, so Wrap and Offset below work
    // with sizes of at least 1.
    if (!readable_ || rgba_.empty()) {
        Log::Error("Texture '" + name() + "' is not readable; GetPixel returns clear.");
        return Color32(0, 0, 0, 0);
    }
    x = Wrap(x, width_);
    y = Wrap(y, height_);
    const uint8_t* p = rgba_.data() + Offset(x, y);
    return Color32(p[0], p[1], p[2], p[3]);
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

int Texture2D::Wrap(int v, int size) const {
    if (size <= 0) return 0;
    switch (wrapMode) {
        case TextureWrapMode::Repeat:
            // The remainder of a negative number is negative or zero in C++, so the size is added
            // and the remainder taken again: with size 4, -1 gives -1, then 3.
            return ((v % size) + size) % size;
        case TextureWrapMode::Mirror: {
            const int period = 2 * size;
            int m = ((v % period) + period) % period;
            // The second half of the period runs backwards, so the edge pixel comes twice: with
            // size 4, v = 4 gives 3, and v = -1 gives m = 7, then 0.
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::MirrorOnce:
            // With size 4, -1 mirrors to 0, while -6 becomes 5 and is held at 3.
            return std::clamp(v < 0 ? -v - 1 : v, 0, size - 1);
        case TextureWrapMode::Clamp:
            break;
    }
    return std::clamp(v, 0, size - 1);
}

void Texture2D::SetPixel32(int x, int y, const Color32& color) {
    if (!readable_ || !InRange(x, y)) {
        Log::Error("Texture '" + name() + "': SetPixel outside the texture or on an unreadable one; ignored.");
        return;
    }
    uint8_t* p = rgba_.data() + Offset(x, y);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, ToColor32(color)); }

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(rgba_.size() / 4);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = Color32(rgba_[i * 4], rgba_[i * 4 + 1], rgba_[i * 4 + 2], rgba_[i * 4 + 3]);
    return out;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out(rgba_.size() / 4);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = ToColor(Color32(rgba_[i * 4], rgba_[i * 4 + 1], rgba_[i * 4 + 2], rgba_[i * 4 + 3]));
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (!readable_ || pixels.size() != static_cast<size_t>(width_) * height_) {
        Log::Error("Texture '" + name() + "': SetPixels needs width * height colours on a readable texture; ignored.");
        return;
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        rgba_[i * 4] = pixels[i].r;
        rgba_[i * 4 + 1] = pixels[i].g;
        rgba_[i * 4 + 2] = pixels[i].b;
        rgba_[i * 4 + 3] = pixels[i].a;
    }
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (!readable_ || pixels.size() != static_cast<size_t>(width_) * height_) {
        Log::Error("Texture '" + name() + "': SetPixels needs width * height colours on a readable texture; ignored.");
        return;
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        Color32 c = ToColor32(pixels[i]);
        rgba_[i * 4] = c.r;
        rgba_[i * 4 + 1] = c.g;
        rgba_[i * 4 + 2] = c.b;
        rgba_[i * 4 + 3] = c.a;
    }
}

bool Texture2D::LoadRawTextureData(std::vector<uint8_t> rgba) {
    if (!readable_ || rgba.size() != static_cast<size_t>(width_) * height_ * 4) {
        Log::Error("Texture '" + name() + "': raw data needs width * height * 4 bytes on a readable texture; ignored.");
        return false;
    }
    // Takes over the buffer, so data pointers got earlier from GetRawTextureData no longer point
    // at this texture's pixels.
    rgba_ = std::move(rgba);
    return true;
}

}  // namespace engine

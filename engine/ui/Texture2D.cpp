#include "engine/ui/Texture2D.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

Texture2D::Texture2D(int width, int height, bool readable)
    : width_(std::max(0, width)), height_(std::max(0, height)), readable_(readable) {
    if (readable_) pixels_.assign(static_cast<size_t>(width_) * height_, Color::white());
}

Ref<Texture2D> Texture2D::Create(int width, int height, bool readable, std::string name) {
    auto tex = std::make_shared<Texture2D>(width, height, readable);
    tex->SetName(std::move(name));
    return Ref<Texture2D>(tex);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!readable_ || pixels_.empty()) {
        Log::Error("Texture '" + name() + "' is not readable; GetPixel returns clear.");
        return Color::clear();
    }
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (!readable_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::Error("Texture '" + name() + "': SetPixel outside the texture or on an unreadable one; ignored.");
        return;
    }
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (!readable_ || pixels.size() != static_cast<size_t>(width_) * height_) {
        Log::Error("Texture '" + name() + "': SetPixels needs width * height colours on a readable texture; ignored.");
        return;
    }
    pixels_ = pixels;
}

}  // namespace engine

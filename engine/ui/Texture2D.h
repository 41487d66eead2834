#pragma once
// Texture2D: a picture as data: a size and, when readable, its pixels (row 0
// at the bottom, as the screen's y axis).
//
//   auto tex = Texture2D::Create(64, 32);
//   tex->SetPixel(3, 4, Color::red());
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

class Texture2D : public Object {
public:
    Texture2D(int width, int height, bool readable = true);
    static Ref<Texture2D> Create(int width, int height, bool readable = true, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool isReadable() const { return readable_; }

    // Clamped to the edges; clear (with a logged error) when the texture is not readable.
    Color GetPixel(int x, int y) const;
    // Out of range or unreadable: ignored, with a logged error.
    void SetPixel(int x, int y, const Color& color);
    // Row by row from the bottom; empty when not readable.
    const std::vector<Color>& GetPixels() const { return pixels_; }
    // Ignored (with a logged error) unless the count is width * height.
    void SetPixels(const std::vector<Color>& pixels);

private:
    int width_;
    int height_;
    bool readable_;
    std::vector<Color> pixels_;
};

}  // namespace engine

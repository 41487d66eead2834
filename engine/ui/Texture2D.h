#pragma once
// Texture2D: a picture as data: a size and, when readable, its pixels (row 0
// at the bottom, as the screen's y axis), held as 8-bit RGBA, 4 bytes a pixel.
//
//   auto tex = Texture2D::Create(64, 32);
//   tex->SetPixel(3, 4, Color::red());
//   const uint8_t* rgba = tex->GetRawTextureData().data();   // for an upload
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

// How pixel lookups outside the texture are answered: the edge pixel (Clamp), the texture
// tiled (Repeat), mirrored tiles (Mirror), or mirrored once and then clamped (MirrorOnce).
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture2D : public Object {
public:
    // Longest side a texture may have; larger sizes are refused before any
    // pixel memory is taken (a 4096 x 4096 texture holds 64 MB).
    static constexpr int kMaxSize = 4096;

    // A size beyond kMaxSize (or negative) logs an error and makes an empty texture.
    Texture2D(int width, int height, bool readable = true);
    static Ref<Texture2D> Create(int width, int height, bool readable = true, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool isReadable() const { return readable_; }

    // Outside lookups follow wrapMode.
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Coordinates outside the texture follow wrapMode; clear (with a logged error) when the
    // texture is not readable.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Out of range or unreadable: ignored, with a logged error. Channels are
    // stored as bytes, so a colour reads back rounded to 1/255.
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, const Color32& color);
    // Row by row from the bottom; empty when not readable.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Ignored (with a logged error) unless the count is width * height.
    void SetPixels(const std::vector<Color>& pixels);
    void SetPixels32(const std::vector<Color32>& pixels);

    // The pixels as bytes: R, G, B, A for each pixel, row by row from the
    // bottom; width * height * 4 bytes, empty when not readable.
    const std::vector<uint8_t>& GetRawTextureData() const { return rgba_; }
    // Replaces every pixel; false (with a logged error) unless the count is
    // width * height * 4 on a readable texture.
    bool LoadRawTextureData(std::vector<uint8_t> rgba);

private:
    int Wrap(int v, int size) const;
    bool InRange(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * 4; }

    int width_;
    int height_;
    bool readable_;
    std::vector<uint8_t> rgba_;
};

}  // namespace engine

#pragma once
// PngCodec: PNG files to and from readable textures, through libpng.
//
//   auto tex = PngCodec::Decode(bytes, "bg");     // empty (with a logged error) when not a PNG
//   auto png = PngCodec::Encode(*tex);            // 8-bit RGBA
//
// PNG rows run top to bottom; texture rows bottom to top; both directions flip.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Texture2D.h"

namespace engine {

class PngCodec {
public:
    static Ref<Texture2D> Decode(std::span<const uint8_t> png, std::string name);
    // Empty when the texture is not readable or encoding fails.
    static std::vector<uint8_t> Encode(const Texture2D& texture);
    // A texture of one colour, for art that does not exist yet.
    static std::vector<uint8_t> EncodeSolid(int width, int height, const Color& color);
};

}  // namespace engine

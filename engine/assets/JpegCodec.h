#pragma once
// JpegCodec: JPEG files to readable textures, through libjpeg-turbo.
//
//   if (JpegCodec::IsJpeg(bytes)) tex = JpegCodec::Decode(bytes, "photo");   // empty, with a logged error, when broken
//
// JPEG rows run top to bottom; texture rows bottom to top; decoding flips.
#include <cstdint>
#include <span>
#include <string>

#include "engine/ui/Texture2D.h"

namespace engine {

class JpegCodec {
public:
    // Whether the bytes start with the JPEG start-of-image marker.
    static bool IsJpeg(std::span<const uint8_t> bytes);
    // 8-bit RGBA, fully opaque; empty (with a logged error) when not a readable JPEG
    // or larger than Texture2D::kMaxSize on a side.
    static Ref<Texture2D> Decode(std::span<const uint8_t> jpeg, std::string name);
};

}  // namespace engine

// PNG files as bundles and downloads hold them.
#include "engine/assets/PngCodec.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(png) {
    // What decodes is encoded again, so the encoder also meets sizes and pixels that came from
    // fuzz bytes.
    if (auto tex = engine::PngCodec::Decode(std::span<const uint8_t>(data, size), "fuzz")) engine::PngCodec::Encode(*tex);
    return 0;
}

FUZZ_SEEDS(png) {
    // Made by the encoder itself, with one half-transparent pixel among the six.
    auto tex = engine::Texture2D::Create(3, 2, true, "seed");
    tex->SetPixel(1, 1, engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
    return {engine::PngCodec::Encode(*tex), engine::PngCodec::EncodeSolid(1, 1, engine::Color::green())};
}

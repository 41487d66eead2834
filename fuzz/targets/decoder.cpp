// Each asset decoder on bytes of its stored form; the first byte picks the asset type.
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/PngCodec.h"
#include "fuzz/FuzzTarget.h"

namespace {
// The order is part of the input format: a stored input's first byte indexes this table, and the
// seeds' tags 1 to 8 count on it. Changing the length also moves bytes of 9 and above, as they
// wrap by the remainder.
constexpr engine::AssetType kTypes[] = {
    engine::AssetType::Text,     engine::AssetType::Texture,   engine::AssetType::Sprite,
    engine::AssetType::SpriteAtlas, engine::AssetType::Material, engine::AssetType::AudioClip,
    engine::AssetType::View,     engine::AssetType::Scene,     engine::AssetType::Manifest,
};
std::vector<uint8_t> Tagged(uint8_t tag, std::vector<uint8_t> bytes) {
    bytes.insert(bytes.begin(), tag);
    return bytes;
}
}  // namespace

FUZZ_TARGET(decoder) {
    playbox::fuzz::EnsureEngine();
    // An empty input has no tag to read, and size - 1 would wrap to a huge length.
    if (size == 0) return 0;
    engine::BundleEntry entry;
    entry.name = "fuzz";
    // With nine types, a byte of 12 gives 12 % 9 = 3, a sprite atlas.
    entry.type = kTypes[data[0] % std::size(kTypes)];
    // A lone tag byte is allowed and gives the decoder an empty span.
    engine::AssetDecoder::Decode(entry, std::span<const uint8_t>(data + 1, size - 1));
    return 0;
}

FUZZ_SEEDS(decoder) {
    using playbox::fuzz::Bytes;
    const auto png = engine::PngCodec::EncodeSolid(3, 2, engine::Color::blue());
    // Tagged takes its bytes by value, so one png can serve three seeds.
    return {
        Tagged(1, png),
        Tagged(2, engine::AssetDecoder::JoinJsonAndPng(
                      nlohmann::json{{"texture", "t"}, {"rect", {0, 0, 3, 2}}, {"pivot", {0.5, 0.5}}}, png)),
        Tagged(3, engine::AssetDecoder::JoinJsonAndPng(
                      nlohmann::json{{"texture", "t"}, {"sprites", {{{"name", "a"}, {"rect", {0, 0, 1, 1}}}}}}, png)),
        Tagged(4, Bytes(R"({"shader":"UI/Default","colors":{"_C":[1,0,0,1]},"textures":{"_T":{"bundle":"b","asset":"a"}}})")),
        Tagged(5, engine::AudioClip::EncodeWav(1, 8000, std::vector<float>(16, 0.5f))),
        Tagged(6, Bytes(R"({"name":"V","children":[{"name":"C"}]})")),
        Tagged(7, Bytes(R"({"builder":"B","objects":[{"name":"O"}]})")),
        Tagged(8, Bytes(R"({"bundles":[{"name":"a.vorix3d","hash":"h","dependencies":[]}]})")),
    };
}

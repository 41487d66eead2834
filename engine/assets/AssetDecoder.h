#pragma once
// AssetDecoder: turns an asset's stored bytes into its engine object.
//
// Stored forms: Text raw bytes; Texture a PNG file; AudioClip a WAV file; View,
// Scene, Manifest and Material JSON text; Sprite and SpriteAtlas a u32 length,
// that many bytes of JSON, then the PNG of their texture. Sprite JSON:
// {"texture":name,"rect":[x,y,w,h],"pivot":[x,y],"border":[l,b,r,t],"pixelsPerUnit":n};
// atlas JSON: {"texture":name,"sprites":[{"name":..,"rect":..,..}]}; material JSON:
// {"shader":..,"floats":{..},"colors":{k:[r,g,b,a]},"vectors":{k:[x,y,z,w]},
//  "textures":{k:{"bundle":..,"asset":..}}}, whose textures come from bundles open at the time.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/BundleCatalogue.h"
#include "engine/core/Object.h"

namespace engine {

class AssetDecoder {
public:
    // Empty (with a logged error) when the bytes do not decode.
    static Ref<Object> Decode(const BundleEntry& entry, std::span<const uint8_t> bytes);
    // The stored form of a sprite or atlas.
    static std::vector<uint8_t> JoinJsonAndPng(const nlohmann::json& meta, std::span<const uint8_t> png);
};

}  // namespace engine

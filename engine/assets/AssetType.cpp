/*
 * Gives asset kinds printable names and checks whether a raw byte is a kind a catalogue may store,
 * which BundleReader does before casting the byte to the enum.
 */
#include "engine/assets/AssetType.h"

namespace engine {

std::string_view AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Any: return "Any";
        case AssetType::Text: return "TextAsset";
        case AssetType::Texture: return "Texture2D";
        case AssetType::Sprite: return "Sprite";
        case AssetType::SpriteAtlas: return "SpriteAtlas";
        case AssetType::Material: return "Material";
        case AssetType::AudioClip: return "AudioClip";
        case AssetType::View: return "View";
        case AssetType::Scene: return "Scene";
        case AssetType::Manifest: return "AssetBundleManifest";
        case AssetType::Template: return "GameObject";
    }
    return "Unknown";
}

bool IsStoredAssetType(uint8_t value) {
    // Relies on the stored kinds being contiguous: 1 to 9 pass, while 0 (Any) and 10 (Template)
    // fail.
    return value >= static_cast<uint8_t>(AssetType::Text) && value <= static_cast<uint8_t>(AssetType::Manifest);
}

}  // namespace engine

#pragma once
// AssetType: the kind of an asset in a bundle's catalogue, and the kind a typed
// load asks for. Each kind has one decoded class; `Any` matches every kind.
//
//   auto tex = bundle->LoadAsset<Texture2D>("bg");        // asks for AssetType::Texture
//   auto obj = bundle->LoadAsset("bg", AssetType::Any);    // first asset named "bg"
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

class Object;
class GameObject;
class TextAsset;
class Texture2D;
class Sprite;
class SpriteAtlas;
class Material;
class AudioClip;
class ViewAsset;
class SceneAsset;
class AssetBundleManifest;

// Stored as one byte in bundle catalogues: the values never change.
enum class AssetType : uint8_t {
    Any = 0,
    Text = 1,
    Texture = 2,
    Sprite = 3,
    SpriteAtlas = 4,
    Material = 5,
    AudioClip = 6,
    View = 7,
    Scene = 8,
    Manifest = 9,
    // Asked for, never stored: a scene-object template built from a View entry.
    Template = 10,
};

std::string_view AssetTypeName(AssetType type);
// True for the values a catalogue may hold (Text to Manifest).
bool IsStoredAssetType(uint8_t value);

// The kind a load of T asks for. A scene-object template (GameObject) is built from a view.
template <class T>
constexpr AssetType AssetTypeOf() {
    if constexpr (std::is_same_v<T, TextAsset>) return AssetType::Text;
    else if constexpr (std::is_same_v<T, Texture2D>) return AssetType::Texture;
    else if constexpr (std::is_same_v<T, Sprite>) return AssetType::Sprite;
    else if constexpr (std::is_same_v<T, SpriteAtlas>) return AssetType::SpriteAtlas;
    else if constexpr (std::is_same_v<T, Material>) return AssetType::Material;
    else if constexpr (std::is_same_v<T, AudioClip>) return AssetType::AudioClip;
    else if constexpr (std::is_same_v<T, ViewAsset>) return AssetType::View;
    else if constexpr (std::is_same_v<T, GameObject>) return AssetType::Template;
    else if constexpr (std::is_same_v<T, SceneAsset>) return AssetType::Scene;
    else if constexpr (std::is_same_v<T, AssetBundleManifest>) return AssetType::Manifest;
    else return AssetType::Any;
}

}  // namespace engine

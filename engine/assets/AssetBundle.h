#pragma once
// AssetBundle: an open bundle file: its catalogue of named, typed assets, its
// dependencies and variant, and the assets decoded on demand.
//
//   Ref<AssetBundle> b = AssetBundle::LoadFromFile(path, 32);   // past a 32-byte lead
//   if (!b) return;                                             // error already logged
//   auto table = b->LoadAsset<TextAsset>("ItemConfig");
//   auto req = b->LoadAssetAsync<Sprite>("coin");               // done next frame
//   b->Unload(false);                                           // loaded assets stay usable
//
// A bundle stays open while a Ref to it is held, until Unload. Loading an asset
// twice gives the same object. Opening a bundle that holds scenes registers
// them with SceneManager (see SceneAsset).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/AssetType.h"
#include "engine/assets/BundleReader.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class AssetBundle : public Object {
public:
    AssetBundle(BundleImage image, std::string path);

    // Empty, with a logged error, when the file is missing or not a whole bundle at `offset`.
    static Ref<AssetBundle> LoadFromFile(const std::string& path, uint64_t offset = 0);
    static Ref<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, uint64_t offset = 0);
    // Opens in a later frame (at once when no engine runs); a failure ends the request with no bundle.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path, uint64_t offset = 0);
    // Bundles open now, in the order they were opened.
    static std::vector<Ref<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    const std::string& path() const { return path_; }
    const std::string& variant() const { return image_.catalogue.variant; }
    const std::vector<std::string>& dependencies() const { return image_.catalogue.dependencies; }
    const std::vector<BundleEntry>& entries() const { return image_.catalogue.entries; }
    bool isLoaded() const { return loaded_; }
    // True when every asset is a scene.
    bool isStreamedSceneAssetBundle() const;

    bool Contains(std::string_view assetName) const;
    // Each name once, in catalogue order.
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;

    // The first asset of that name whose type fits (Any fits all; Template builds a scene-object
    // template from a view); empty when there is none or the bundle is unloaded.
    Ref<Object> LoadAsset(std::string_view name, AssetType type = AssetType::Any);
    template <class T>
    Ref<T> LoadAsset(std::string_view name) {
        return LoadAsset(name, AssetTypeOf<T>()).template As<T>();
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, AssetType type = AssetType::Any);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) {
        return LoadAssetAsync(name, AssetTypeOf<T>());
    }
    // Every asset whose type fits, in catalogue order (scenes and templates are not built here).
    std::vector<Ref<Object>> LoadAllAssets(AssetType type = AssetType::Any);
    template <class T>
    std::vector<Ref<T>> LoadAllAssets() {
        std::vector<Ref<T>> out;
        for (auto& o : LoadAllAssets(AssetTypeOf<T>())) {
            if (auto t = o.template As<T>()) out.push_back(t);
        }
        return out;
    }

    // Closes the bundle; with `unloadAllLoadedObjects` the assets loaded from it are destroyed too.
    void Unload(bool unloadAllLoadedObjects);

private:
    static Ref<AssetBundle> Open(std::vector<uint8_t> bytes, uint64_t offset, const std::string& path);
    void RegisterScenes();
    Ref<Object> LoadEntry(size_t index, bool asTemplate);

    BundleImage image_;
    std::string path_;
    std::vector<Ref<Object>> assets_;
    std::vector<Ref<Object>> templates_;
    bool loaded_ = true;
};

}  // namespace engine

#pragma once
// AssetbundleModule: the framework module of priority 120 through which assets load from
// bundles. Init sets up the asset-bundle manager and loads the game's catalogue; then assets,
// object templates (copied into the scene), atlases, materials and scenes load by path, in a
// task form and a callback form, each asset cached by bundle and asset name.
//
//   auto module = GameFrameEntry::GetModule<AssetbundleModule>();
//   Ref<TextAsset> t = co_await module->LoadAsset<TextAsset>("Data/Config", "ItemConfig");
//   module->SynLoadAsset<TextAsset>("Data/Config", "ItemConfig", [](Ref<TextAsset> t) { ... });
//   Ref<GameObject> shop = co_await module->LoadPrefab("Prefabs/UI/Shop");   // a new copy
//
// A load that fails (bundle missing, unlisted or broken, no such asset, a path that would leave
// the packaged folders) logs an error and answers none; it never waits for ever. Shut down, the
// module drops what it still loads: the catalogue's reading and scene loads stop where they
// wait, and no one is called back.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/Material.h"
#include "engine/assets/SpriteAtlas.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"

namespace GameFrame {

class AssetbundleModule : public GameFrameModule {
public:
    using SceneProgress = std::function<void(float progress)>;

    AssetbundleModule();

    int Priority() const override { return ModulePriority::AssetbundleModule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override;

    // The asset of the bundle L(path) + ".vorix3d", or none.
    template <class T>
    engine::Task<engine::Ref<T>> LoadAsset(std::string assetBundleName, std::string assetName) {
        return Cast<T>(LoadAssetObject(state_, std::move(assetBundleName), std::move(assetName), engine::AssetTypeOf<T>()));
    }
    template <class T>
    void SynLoadAsset(std::string assetBundleName, std::string assetName, std::function<void(engine::Ref<T>)> result) {
        static_cast<void>(CallBack<T>(LoadAsset<T>(std::move(assetBundleName), std::move(assetName)), std::move(result)));
    }
    // A new copy of the template of the bundle L(path + ".prefab") + ".vorix3d"; an empty asset
    // name takes the path's last part.
    engine::Task<engine::Ref<engine::GameObject>> LoadPrefab(std::string assetBundleName, std::string assetName = {});
    void SynLoadPrefab(std::string assetBundleName, std::function<void(engine::Ref<engine::GameObject>)> result,
                       std::string assetName = {});
    // "UIAtlas/" + path + ".spriteatlas", the asset named by the path's last part.
    engine::Task<engine::Ref<engine::SpriteAtlas>> LoadSpriteAtlas(std::string path);
    void SynLoadSpriteAtlas(std::string path, std::function<void(engine::Ref<engine::SpriteAtlas>)> result);
    // "Materials/" + path + ".mat", the asset named by the path's last part.
    engine::Task<engine::Ref<engine::Material>> LoadMaterial(std::string path);
    void SynLoadMaterial(std::string path, std::function<void(engine::Ref<engine::Material>)> result);
    // The scene (the path's last part) of the bundle "scene/" + L(path) + ".vorix.vorix3d";
    // completes with false (logged) when it could not be loaded. `cbProgress` last gets 1.
    engine::Task<bool> LoadScene(std::string sceneName, bool isAdditive = false, SceneProgress cbProgress = {});
    // Calls `complete` with the active scene's name when done, also after a failure.
    void SynLoadScene(std::string sceneName, bool isAdditive, std::function<void(const std::string&)> complete,
                      SceneProgress cbProgress = {});

    engine::Ref<engine::Sprite> GetSprite(const std::string& name) const;
    void AddSprite(const std::string& name, engine::Ref<engine::Sprite> sprite);
    engine::Ref<engine::Texture2D> GetTexture2D(const std::string& name) const;
    void AddGetTexture2D(const std::string& name, engine::Ref<engine::Texture2D> texture);
    engine::Ref<engine::Object> GetCachedAsset(const std::string& key) const;
    void CacheAsset(const std::string& key, engine::Ref<engine::Object> asset);

    REFLECT(AssetbundleModule, "GameFrame.AssetbundleModule", GameFrameModule)

private:
    struct State {
        std::map<std::string, engine::Ref<engine::Sprite>> spriteCache;
        std::map<std::string, engine::Ref<engine::Texture2D>> textureCache;
        std::map<std::string, engine::Ref<engine::Object>> assetCache;
    };

    engine::Routine LoadManifestRoutine();
    static engine::Task<engine::Ref<engine::Object>> LoadAssetObject(std::shared_ptr<State> state,
                                                                     std::string assetBundleName,
                                                                     std::string assetName, engine::AssetType type);
    static engine::Task<engine::Ref<engine::Object>> LoadBundleAsset(std::string bundleName, std::string assetName,
                                                                     engine::AssetType type);
    static engine::Task<engine::Ref<engine::GameObject>> LoadPrefabCopy(std::shared_ptr<State> state,
                                                                        std::string path, std::string assetName);
    static engine::Routine LoadSceneAsync(std::string bundleName, std::string sceneName, bool isAdditive,
                                          SceneProgress cbProgress, engine::TaskCompletionSource<bool> done);

    template <class T>
    static engine::Task<engine::Ref<T>> Cast(engine::Task<engine::Ref<engine::Object>> load) {
        engine::Ref<engine::Object> asset = co_await load;
        co_return asset.template As<T>();
    }
    template <class T>
    static engine::Task<> CallBack(engine::Task<engine::Ref<T>> load, std::function<void(engine::Ref<T>)> result) {
        engine::Ref<T> asset = co_await load;
        if (result) result(asset);
    }

    std::shared_ptr<State> state_;
};

}  // namespace GameFrame

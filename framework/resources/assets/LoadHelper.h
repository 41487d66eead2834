#pragma once
// LoadHelper: short asset names to bundle paths and typed results, through the asset-bundle
// module. Callback forms hand out a load id (to `idCallback`, before the load starts);
// awaitable forms complete with the asset, or none (logged) when it could not be loaded.
//
//   Ref<TextAsset> t = co_await LoadHelper::LoadAsset<TextAsset>("Data/Config", "ItemConfig");
//   LoadHelper::LoadAsset<TextAsset>("Data/Config/ItemConfig.json",
//                                    [](int id, Ref<TextAsset> t) { ... });    // asset "ItemConfig"
//   Ref<Sprite> coin = co_await LoadHelper::LoadSprite("Icons/coin");         // "Textures/Icons/coin.png"
#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/resources/assets/AssetPath.h"
#include "framework/resources/assets/AssetbundleModule.h"

namespace GameFrame {

class LoadHelper {
public:
    using IdCallback = std::function<void(int loadId)>;
    template <class T>
    using CallBack = std::function<void(int loadId, engine::Ref<T> asset)>;
    using ProgressCallback = std::function<void(float progress)>;

    // 1, 2, ...; never 2147483647: after 2147483646 comes 0.
    static int NextLoadId();

    static void LoadPrefab(const std::string& name, CallBack<engine::GameObject> callBack, IdCallback idCallback = {});
    static void LoadModelPrefab(const std::string& name, CallBack<engine::GameObject> callBack,
                                IdCallback idCallback = {});
    static void LoadTexture(const std::string& name, CallBack<engine::Texture2D> callBack, IdCallback idCallback = {});
    template <class T>
    static void LoadAsset(const std::string& path, CallBack<T> callBack, IdCallback idCallback = {},
                          const std::string& assetName = {}) {
        int id = TakeId(idCallback);
        GameFrameEntry::GetModule<AssetbundleModule>()->SynLoadAsset<T>(
            path, assetName.empty() ? AssetPath::DefaultAssetName(path) : assetName,
            [id, callBack](engine::Ref<T> asset) {
                if (callBack) callBack(id, asset);
            });
    }
    static void LoadScene(const std::string& sceneName, std::function<void(int loadId)> callBack,
                          IdCallback loadTakId = {}, bool isAdditive = false, ProgressCallback cbProgress = {});

    static engine::Task<engine::Ref<engine::GameObject>> LoadPrefab(const std::string& prefabsName);
    static engine::Task<engine::Ref<engine::GameObject>> LoadModelPrefab(const std::string& prefabsName);
    static engine::Task<engine::Ref<engine::Texture2D>> LoadTexture(const std::string& assetBundleName);
    // A sprite over the whole texture "Textures/" + name + ".png", pivot (0, 0), cached under the
    // whole name.
    static engine::Task<engine::Ref<engine::Sprite>> LoadSprite(std::string assetBundleName);
    // A texture of the pixels of one sprite of an atlas, cached per atlas and sprite name.
    static engine::Task<engine::Ref<engine::Texture2D>> LoadTexture2DForAtlas(std::string uiAtlas,
                                                                             std::string spriteName);
    static engine::Task<engine::Ref<engine::AudioClip>> LoadSound(const std::string& assetBundleName);
    template <class T>
    static engine::Task<engine::Ref<T>> LoadAsset(const std::string& assetBundleName, const std::string& assetName = {}) {
        return GameFrameEntry::GetModule<AssetbundleModule>()->LoadAsset<T>(
            assetBundleName, assetName.empty() ? AssetPath::DefaultAssetName(assetBundleName) : assetName);
    }
    // Completes with false (logged) when the scene could not be loaded.
    static engine::Task<bool> LoadScene(const std::string& sceneName, bool isAdditive = false,
                                        ProgressCallback cbProgress = {});

    static void ResetForTests() { loadId_ = 0; }

private:
    static int TakeId(const IdCallback& idCallback);

    static inline int32_t loadId_ = 0;
};

}  // namespace GameFrame

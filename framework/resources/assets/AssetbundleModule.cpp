/*
 * Loads assets, templates and scenes by path on top of the static bundle manager. Init starts the
 * manager and reads the catalogue in a coroutine, and it must finish before other loads can
 * succeed. Each asset load checks the path, builds the bundle name, looks in the shared cache and
 * only then asks the manager. The callback forms wrap the task forms. Scene loads run as module
 * routines and report through a completion source.
 */
#include "framework/resources/assets/AssetbundleModule.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/cs/Format.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/Utils.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetBundleManager.h"
#include "framework/resources/assets/AssetPath.h"

namespace GameFrame {

using AssetBundles::AssetBundleLoadOperation;
using AssetBundles::AssetBundleManager;

// The caches live in a shared State, not in the module itself. The static load coroutines take
// their own pointer to it, so they can still write their result if the module is destroyed while
// they wait.
AssetbundleModule::AssetbundleModule() : state_(std::make_shared<State>()) {}

void AssetbundleModule::Init() {
    // A repeated Init after a finished one only reports completion again; the caches and the
    // catalogue stay as they are.
    if (isInitialized) {
        InvokeInitCompleted();
        return;
    }
    AssetBundleManager::SetLogMode(AssetBundles::LogMode::JustErrors);
    AssetBundleManager::Initialize();
    state_->spriteCache.clear();
    state_->textureCache.clear();
    StartModuleRoutine(LoadManifestRoutine());
}

// The caches let go of their assets before the manager closes the bundles they came from. Clearing
// isInitialized makes a later Init run the full setup again.
void AssetbundleModule::Shutdown() {
    state_->spriteCache.clear();
    state_->textureCache.clear();
    state_->assetCache.clear();
    AssetBundleManager::Shutdown();
    isInitialized = false;
}

engine::Routine AssetbundleModule::LoadManifestRoutine() {
    std::string game = AppSetting::MineGameName();
    std::shared_ptr<AssetBundleLoadOperation> op = AssetBundleManager::LoadManifest(game);
    co_await AssetBundleLoadOperation::Run(op);
    if (op->abandoned()) co_return;
    // A missing catalogue is logged but doesn't stop initialisation, so whoever waits for the
    // module is still released. Later bundle loads then fail one by one with their own errors.
    if (!AssetBundleManager::AssetBundleManifestObject()) {
        CLog::Error("AssetbundleModule: " + game + " 的资源目录加载失败, 其他资源包都不能加载");
    }
    isInitialized = true;
    // isInitialized is already true during these two frames, so code that polls the flag goes
    // ahead before the completion callbacks run.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    CLog::LogFrame("AssetbundleModule初始化完成");
    InvokeInitCompleted();
}

// The strings are taken by value because a coroutine keeps its parameters across suspension, while
// references could outlive the caller's strings.
engine::Task<engine::Ref<engine::Object>> AssetbundleModule::LoadBundleAsset(std::string bundleName,
                                                                            std::string assetName,
                                                                            engine::AssetType type) {
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperationFull> op =
        AssetBundleManager::LoadAssetAsync(bundleName, assetName, type);
    co_await AssetBundleLoadOperation::Wait(op);
    engine::Ref<engine::Object> asset = op->GetAsset();
    if (!asset) CLog::Error("加载资源失败:" + bundleName + "  AssName:" + assetName);
    co_return asset;
}

engine::Task<engine::Ref<engine::Object>> AssetbundleModule::LoadAssetObject(std::shared_ptr<State> state,
                                                                            std::string assetBundleName,
                                                                            std::string assetName,
                                                                            engine::AssetType type) {
    if (!AssetPath::CheckSafe(assetBundleName, "AssetbundleModule.LoadAsset")) co_return engine::Ref<engine::Object>();
    std::string bundleName = AssetPath::BundleName(assetBundleName);
    // The bundle part is lower-cased and the asset name keeps its case: "Data/Config" with
    // "ItemConfig" gives "data/config.vorix3dItemConfig". The type isn't part of the key, so a
    // request for another type finds the same object and is left to the cast in LoadAsset.
    std::string key = bundleName + assetName;
    // An empty entry counts as a miss, so a load that failed earlier is tried again.
    if (auto cached = state->assetCache.find(key); cached != state->assetCache.end() && cached->second) {
        co_return cached->second;
    }
    engine::Ref<engine::Object> asset = co_await LoadBundleAsset(bundleName, assetName, type);
    // The map is looked up afresh because it may have changed during the wait. Two requests for
    // one key that overlap both load, and the later one to finish sets the entry.
    state->assetCache[key] = asset;
    co_return asset;
}

// The cache holds the template and each call instantiates its own copy, so changes to a copy don't
// reach later ones. "Prefabs/UI/Shop" without an asset name loads "Shop" from
// "prefabs/ui/shop.prefab.vorix3d".
engine::Task<engine::Ref<engine::GameObject>> AssetbundleModule::LoadPrefabCopy(std::shared_ptr<State> state,
                                                                               std::string path,
                                                                               std::string assetName) {
    if (!AssetPath::CheckSafe(path, "AssetbundleModule.LoadPrefab")) co_return engine::Ref<engine::GameObject>();
    if (assetName.empty()) assetName = AssetPath::LastPart(path);
    std::string bundleName = AssetPath::BundleName(path + ".prefab");
    std::string key = bundleName + assetName;
    engine::Ref<engine::GameObject> prefab;
    if (auto cached = state->assetCache.find(key); cached != state->assetCache.end() && cached->second) {
        prefab = cached->second.As<engine::GameObject>();
    } else {
        engine::Ref<engine::Object> loaded = co_await LoadBundleAsset(bundleName, assetName, engine::AssetType::Template);
        state->assetCache[key] = loaded;
        prefab = loaded.As<engine::GameObject>();
    }
    // Reached with no template both when the load failed and when the object found under the key
    // isn't a GameObject.
    if (!prefab) {
        CLog::Error("AssetbundleModule.LoadPrefab: 没有可复制的模板 " + bundleName + "  AssName:" + assetName);
        co_return engine::Ref<engine::GameObject>();
    }
    engine::Ref<engine::GameObject> copy = engine::GameObject::Instantiate(prefab);
    Utils::ResetShader(copy);
    co_return copy;
}

engine::Task<engine::Ref<engine::GameObject>> AssetbundleModule::LoadPrefab(std::string assetBundleName,
                                                                           std::string assetName) {
    return LoadPrefabCopy(state_, std::move(assetBundleName), std::move(assetName));
}

// The task is discarded, so `result` is the caller's only notice. It is also called after a
// failure, with an empty reference, and must check for that.
void AssetbundleModule::SynLoadPrefab(std::string assetBundleName,
                                      std::function<void(engine::Ref<engine::GameObject>)> result,
                                      std::string assetName) {
    static_cast<void>(CallBack<engine::GameObject>(LoadPrefab(std::move(assetBundleName), std::move(assetName)),
                                                   std::move(result)));
}

engine::Task<engine::Ref<engine::SpriteAtlas>> AssetbundleModule::LoadSpriteAtlas(std::string path) {
    // The name is taken before the extension is added: "Common/Icons" asks for the asset "Icons",
    // not "Icons.spriteatlas".
    std::string assetName = AssetPath::LastPart(path);
    return LoadAsset<engine::SpriteAtlas>(AppSetting::UIAtlasDir + path + ".spriteatlas", assetName);
}

void AssetbundleModule::SynLoadSpriteAtlas(std::string path, std::function<void(engine::Ref<engine::SpriteAtlas>)> result) {
    static_cast<void>(CallBack<engine::SpriteAtlas>(LoadSpriteAtlas(std::move(path)), std::move(result)));
}

engine::Task<engine::Ref<engine::Material>> AssetbundleModule::LoadMaterial(std::string path) {
    std::string assetName = AssetPath::LastPart(path);
    // "Fx/Glow" becomes "Materials/Fx/Glow.mat", which LoadAsset turns into the bundle
    // "materials/fx/glow.mat.vorix3d".
    return LoadAsset<engine::Material>("Materials/" + path + ".mat", assetName);
}

void AssetbundleModule::SynLoadMaterial(std::string path, std::function<void(engine::Ref<engine::Material>)> result) {
    static_cast<void>(CallBack<engine::Material>(LoadMaterial(std::move(path)), std::move(result)));
}

// Drives one scene load to its end and then completes `done`. It is static and owns all its
// arguments, so it doesn't touch the module while it waits.
engine::Routine AssetbundleModule::LoadSceneAsync(std::string bundleName, std::string sceneName, bool isAdditive,
                                                  SceneProgress cbProgress, engine::TaskCompletionSource<bool> done) {
    float start = engine::Time::realtimeSinceStartup();
    std::shared_ptr<AssetBundles::AssetBundleLoadLevelOperation> op =
        AssetBundleManager::LoadLevelAsync(bundleName, sceneName, isAdditive);
    while (op->Progress() < 1.0f) {
        co_await engine::WaitForEndOfFrame{};
        // Leaving here keeps `done` unset, so code awaiting the scene task isn't resumed.
        if (op->abandoned()) co_return;
        if (cbProgress) cbProgress(op->Progress());
        // An operation can be done with its progress still below 1, for example after an error;
        // without this break the loop would go on for ever.
        if (op->IsDone()) break;
    }
    // The callback may get 1 twice, once from the loop and once here, so it should tolerate a
    // repeat.
    if (cbProgress) cbProgress(1.0f);
    Utils::ResetShader({});
    // Being done doesn't mean success; whether the scene load was actually started decides the
    // result.
    bool loaded = op->started();
    if (!loaded) CLog::Error("加载场景失败:" + bundleName + "  Scene:" + sceneName + "  " + op->error());
    float elapsed = engine::Time::realtimeSinceStartup() - start;
    engine::Log::Info("Finished loading scene " + sceneName + " in " + engine::cs::ToString(elapsed) + " seconds");
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::Log::Info("当前场景 " + (active ? active->name() : std::string()));
    // Set last, so the final progress call and the logs come before anything that waits on the
    // task.
    done.SetResult(loaded);
}

engine::Task<bool> AssetbundleModule::LoadScene(std::string sceneName, bool isAdditive, SceneProgress cbProgress) {
    engine::TaskCompletionSource<bool> done;
    if (!AssetPath::CheckSafe(sceneName, "AssetbundleModule.LoadScene")) {
        // A refused name still returns a task, already completed with false, so callers can await
        // it in the same way.
        done.SetResult(false);
        return done.GetTask();
    }
    // The routine gets a copy of `done` that shares its result with the task returned below.
    // "Main/City" loads the scene "City" from "scene/main/city.vorix.vorix3d".
    StartModuleRoutine(LoadSceneAsync(AssetPath::SceneBundleName(sceneName), AssetPath::LastPart(sceneName), isAdditive,
                                      std::move(cbProgress), done));
    return done.GetTask();
}

namespace {

engine::Task<> CompleteScene(engine::Task<bool> load, std::function<void(const std::string&)> complete) {
    // The result is dropped, so `complete` can't tell a failure directly; it gets the name of
    // whichever scene is active then, or an empty string if there is none.
    co_await load;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (complete) complete(active ? active->name() : std::string());
}

}  // namespace

void AssetbundleModule::SynLoadScene(std::string sceneName, bool isAdditive,
                                     std::function<void(const std::string&)> complete, SceneProgress cbProgress) {
    static_cast<void>(CompleteScene(LoadScene(std::move(sceneName), isAdditive, std::move(cbProgress)), std::move(complete)));
}

// The load methods here don't fill the sprite and texture caches; entries come from the Add
// methods. Looking up with find keeps an unknown name from adding an empty entry.
engine::Ref<engine::Sprite> AssetbundleModule::GetSprite(const std::string& name) const {
    auto it = state_->spriteCache.find(name);
    return it == state_->spriteCache.end() ? engine::Ref<engine::Sprite>() : it->second;
}

void AssetbundleModule::AddSprite(const std::string& name, engine::Ref<engine::Sprite> sprite) {
    state_->spriteCache[name] = std::move(sprite);
}

engine::Ref<engine::Texture2D> AssetbundleModule::GetTexture2D(const std::string& name) const {
    auto it = state_->textureCache.find(name);
    return it == state_->textureCache.end() ? engine::Ref<engine::Texture2D>() : it->second;
}

void AssetbundleModule::AddGetTexture2D(const std::string& name, engine::Ref<engine::Texture2D> texture) {
    state_->textureCache[name] = std::move(texture);
}

// The key must have the form the loads use, the full lower-case bundle name followed directly by
// the asset name.
engine::Ref<engine::Object> AssetbundleModule::GetCachedAsset(const std::string& key) const {
    auto it = state_->assetCache.find(key);
    return it == state_->assetCache.end() ? engine::Ref<engine::Object>() : it->second;
}

// An object stored here is returned by later loads with the same key without opening the bundle;
// an empty one makes them load again.
void AssetbundleModule::CacheAsset(const std::string& key, engine::Ref<engine::Object> asset) {
    state_->assetCache[key] = std::move(asset);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::AssetbundleModule)

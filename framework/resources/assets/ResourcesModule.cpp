/*
 * Turns load requests into shared loaders and moves them along once per frame. A request finds or
 * creates the loader for its bundle key, adds its handlers and puts it in newLoaders_. Update then
 * starts it, and a loader that has to load puts itself in queue_ until a slot is free. A finished
 * or failed loader comes back through OnLoaderFinished, which returns the slot. Handles are kept
 * in infos_ under lower-case keys, while loaders_ keeps its loaders until Shutdown.
 */
#include "framework/resources/assets/ResourcesModule.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/cs/Strings.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetBundleManager.h"
#include "framework/resources/assets/AssetPath.h"
#include "framework/resources/assets/AssetResLoader.h"
#include "framework/resources/assets/SceneLoader.h"
#include "framework/resources/net/DownloadManager.h"

namespace GameFrame {

namespace {

constexpr int kSceneLoader = 0;
constexpr int kAssetLoader = 1;

void Erase(std::vector<std::shared_ptr<ResLoader>>& list, const ResLoader* loader) {
    std::erase_if(list, [loader](const auto& l) { return l.get() == loader; });
}

}  // namespace

ResourcesModule::~ResourcesModule() {
    // A loader can outlive the module through a running routine or a caller's pointer, so its
    // pointer back to the module is cut here.
    for (auto& [key, loader] : loaders_) loader->Detach();
}

void ResourcesModule::Init() {
    // A repeated Init skips this setup but still calls InvokeInitCompleted below.
    if (!initialised_) {
        manager_ = AssetBundles::AssetBundleManager::Component();
        initialised_ = true;
        CLog::LogFrame("ResourcesModule初始化完成");
    }
    isInitialized = true;
    InvokeInitCompleted();
}

void ResourcesModule::Update(float, float) {
    if (!isActive_) return;
    // New loaders go first, so one that queues itself in Start can get a free slot in the same
    // frame.
    StartNewLoaders();
    StartQueuedLoads();
}

void ResourcesModule::Shutdown() {
    initialised_ = false;
    isInitialized = false;
    manager_ = {};
    // Done while loaders_ still lists them: a loader held by its routine must not call back into
    // this module later.
    for (auto& [key, loader] : loaders_) loader->Detach();
    runningLoaders_.clear();
    newLoaders_.clear();
    queue_.clear();
    infos_.clear();
    loaders_.clear();
}

engine::Ref<engine::Behaviour> ResourcesModule::RoutineHost() const {
    // Empty before Init and after Shutdown, in which case the component is looked up again.
    if (manager_) return manager_;
    if (auto component = AssetBundles::AssetBundleManager::Component()) return component;
    return UpdateManager::Instance();
}

std::shared_ptr<ResLoader> ResourcesModule::CreateLoader(int loaderKind, const std::string& bundleName) {
    if (loaderKind == kSceneLoader) return std::make_shared<SceneLoader>(this, bundleName);
    return std::make_shared<AssetResLoader>(this, bundleName);
}

std::shared_ptr<ResLoader> ResourcesModule::LoadAsset(const std::string& path, LoadAssetCompleteHandler completed,
                                                      std::optional<engine::BoxArray> args) {
    return LoadByPath(path, std::move(completed), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadPrefab(const std::string& path, LoadAssetCompleteHandler completed,
                                                       std::optional<engine::BoxArray> args) {
    // The suffix is part of the path before the bundle name is derived: "UI/Shop" is requested as
    // "UI/Shop.prefab".
    return LoadByPath(path + ".prefab", std::move(completed), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadByPath(const std::string& path, LoadAssetCompleteHandler completed,
                                                       std::optional<engine::BoxArray> args) {
    // The empty path is tested first, so CheckSafe never sees it. On a refusal the handler runs
    // before this method returns, and no loader is created.
    if (path.empty() || !AssetPath::CheckSafe(path, "ResourcesModule.LoadAsset")) {
        if (path.empty()) CLog::Error("ResourcesModule.LoadAsset: 资源路径是空的");
        if (completed) completed(nullptr);
        return nullptr;
    }
    return AddLoadRequest(AssetPath::BundleName(path), std::move(completed), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::AddLoadRequest(const std::string& bundleName,
                                                           LoadAssetCompleteHandler completed,
                                                           std::optional<engine::BoxArray> args) {
    std::shared_ptr<ResLoader> loader = GetOrCreateLoader(bundleName, kAssetLoader);
    loader->AddHandlers(std::move(completed), {});
    loader->args = std::move(args);
    // Wakes Update, which does nothing while this is false.
    isActive_ = true;
    // Two requests for the same bundle before the next Update share one entry, so Start runs once
    // for both.
    if (std::find(newLoaders_.begin(), newLoaders_.end(), loader) == newLoaders_.end()) newLoaders_.push_back(loader);
    return loader;
}

std::shared_ptr<ResLoader> ResourcesModule::LoadScene(const std::string& sceneName, LoadAssetCompleteHandler completed,
                                                      bool isAdditive, LoadProgressHandler progress) {
    if (sceneName.empty() || !AssetPath::CheckSafe(sceneName, "ResourcesModule.LoadScene")) {
        if (sceneName.empty()) CLog::Error("ResourcesModule.LoadScene: 场景名是空的");
        if (completed) completed(nullptr);
        return nullptr;
    }
    auto loader = std::static_pointer_cast<SceneLoader>(
        GetOrCreateLoader(AssetPath::SceneBundleName(sceneName), kSceneLoader));
    loader->sceneName = AssetPath::LastPart(sceneName);
    loader->isAdditive = isAdditive;
    loader->AddHandlers(std::move(completed), std::move(progress));
    isActive_ = true;
    if (std::find(newLoaders_.begin(), newLoaders_.end(), loader) == newLoaders_.end()) newLoaders_.push_back(loader);
    return loader;
}

void ResourcesModule::LoadText(const std::string& path, const std::string& assetName, LoadTextHandler completed) {
    LoadAsset(path, [path, assetName, completed = std::move(completed)](std::shared_ptr<ResourcesInfo> info) {
        std::optional<std::string> text;
        if (info) {
            if (auto asset = info->LoadAsset<engine::TextAsset>(assetName)) text = asset->text();
        }
        // Only a loaded bundle that lacks the text asset is logged here, not a null handle; the
        // handler gets nullopt in both cases.
        if (info && !text) CLog::Error("加载资源失败:" + AssetPath::BundleName(path) + "  AssName:" + assetName);
        if (completed) completed(std::move(text));
    });
}

engine::Task<std::optional<std::string>> ResourcesModule::LoadTextAsync(const std::string& path,
                                                                        const std::string& assetName) {
    engine::TaskCompletionSource<std::optional<std::string>> done;
    // The lambda's copy of done completes the same task that is returned below. For a refused path
    // this happens at once, so the task is already finished when the caller gets it.
    LoadText(path, assetName, [done](std::optional<std::string> text) mutable { done.SetResult(std::move(text)); });
    return done.GetTask();
}

std::shared_ptr<ResLoader> ResourcesModule::GetOrCreateLoader(const std::string& bundleName, int loaderKind) {
    // Loaders stay registered after they finish, so a later request for the key reaches the same
    // one.
    if (auto found = loaders_.find(bundleName); found != loaders_.end()) return found->second;
    std::shared_ptr<ResLoader> loader = CreateLoader(loaderKind, bundleName);
    loaders_.emplace(bundleName, loader);
    return loader;
}

std::shared_ptr<ResourcesInfo> ResourcesModule::GetBundleInfo(const std::string& bundleName) const {
    auto found = infos_.find(bundleName);
    return found == infos_.end() ? nullptr : found->second;
}

void ResourcesModule::RemoveBundle(const std::string& bundleName) {
    if (auto info = GetBundleInfo(bundleName)) UnloadInfo(info);
}

void ResourcesModule::UnloadInfo(const std::shared_ptr<ResourcesInfo>& info) {
    if (!info) return;
    // Copied first, because Dispose passes the handle to an unload handler that is free to change
    // it.
    std::string key = info->bundleName;
    info->Dispose();
    // Erased only while the entry is still this handle, as another one may have been stored under
    // the key during Dispose.
    if (auto found = infos_.find(key); found != infos_.end() && found->second == info) infos_.erase(found);
}

bool ResourcesModule::CheckLocalAssetHave(const std::string& bundleName) const {
    // Without bundle services nothing counts as local, which leads DownloadAsset to its error
    // branch.
    return bundleServices && bundleServices->CheckHaveLocalAsset(bundleName);
}

int ResourcesModule::DownloadAsset(const std::string& bundleName, int priority) {
    if (CheckLocalAssetHave(bundleName)) {
        CLog::LogFrame("不进行资源下载-因为资源已经存在与本地=" + bundleName);
        return -1;
    }
    if (!bundleServices) {
        CLog::Error("ResourcesModule.DownloadAsset: 没有资源清单, 不能下载 " + bundleName);
        return -1;
    }
    BundleAssetInfo info = bundleServices->GetAssetBundleInfo(bundleName);
    auto downloads = DownloadManager::Instance();
    int existing = downloads->HaveDownTask(info.RemoteURL);
    // A negative id means that no task exists for the URL. An existing task is reused with its
    // priority changed, not added a second time.
    if (existing < 0) return downloads->AddDownload(info.LocalPath, info.RemoteURL);
    ChangeDownloadPriority(existing, priority);
    CLog::LogFrame("资源已经在等待下载中" + bundleName);
    return existing;
}

void ResourcesModule::ChangeDownloadPriority(int taskId, int priority) {
    auto downloads = DownloadManager::Instance();
    if (downloads->HaveDownTask(taskId)) downloads->ChangeDownTaskPriority(taskId, priority);
}

void ResourcesModule::EnqueueLoader(std::shared_ptr<ResLoader> loader) {
    // From -2, one finished loader would bring the count only to -1 and the queue would stay
    // blocked; from 0 it frees a usable slot.
    if (freeSlots_ < 0) freeSlots_ = 0;
    queue_.push_back(std::move(loader));
}

// With 99 free slots a finished loader makes 100; with 100 the count stays at 100.
void ResourcesModule::OnLoaderFinished(ResLoader& loader) {
    // Loaders answered from a finished load took no slot: the count never passes the limit.
    freeSlots_ = std::min(freeSlots_ + 1, MaxLoaders);
    Erase(runningLoaders_, &loader);
    // The loader's handlers have already run, so a request made by one of them is in newLoaders_
    // and keeps Update active.
    if (runningLoaders_.empty() && newLoaders_.empty()) isActive_ = false;
}

void ResourcesModule::OnLoaderFailed(ResLoader& loader) {
    engine::Log::Warning("Cant load AB : " + loader.bundleName);
    // A failure frees the slot and the running entry just as a success does.
    OnLoaderFinished(loader);
}

std::shared_ptr<ResourcesInfo> ResourcesModule::CreateResourcesInfo(ResLoader& loader,
                                                                    std::shared_ptr<ResourcesInfo> info,
                                                                    engine::Ref<engine::AssetBundle> bundle) {
    // A handle passed in is filled again with the new bundle, so code that still holds it sees the
    // reload.
    if (!info) info = std::make_shared<ResourcesInfo>();
    info->bundle = std::move(bundle);
    info->bundleName = engine::cs::ToLower(loader.bundleName);
    infos_[info->bundleName] = info;
    return info;
}

void ResourcesModule::StartNewLoaders() {
    std::vector<std::shared_ptr<ResLoader>> starting = std::move(newLoaders_);
    // A moved-from vector has no guaranteed content, hence the clear. Requests made by handlers
    // during Start go into this new list and wait for the next frame.
    newLoaders_.clear();
    // All are listed as running before the first Start; otherwise a loader that finishes at once
    // could find both lists empty and switch Update off.
    for (const auto& loader : starting) {
        if (std::find(runningLoaders_.begin(), runningLoaders_.end(), loader) == runningLoaders_.end()) {
            runningLoaders_.push_back(loader);
        }
    }
    for (const auto& loader : starting) loader->Start();
}

void ResourcesModule::StartQueuedLoads() {
    // With 2 free slots and 5 waiting loaders, two loads start and three stay queued, provided
    // none ends within LoadBundle.
    while (freeSlots_ > 0 && !queue_.empty()) {
        std::shared_ptr<ResLoader> loader = queue_.front();
        queue_.erase(queue_.begin());
        // A loader can be queued more than once. If its load has ended by now, the entry is
        // dropped without taking a slot.
        if (loader->isComplete()) continue;
        loader->LoadBundle();
        --freeSlots_;
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ResourcesModule)

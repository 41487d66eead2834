#pragma once
// ResourcesModule: the framework module (priority 119) that loads asset bundles and scenes on
// request and hands out one handle (ResourcesInfo) per loaded bundle through completion
// handlers. Requests for a bundle that is loading or loaded share one load; at most 100 loads
// run at a time. Work advances in Update, once per frame.
//
//   auto rm = GameFrameEntry::GetModule<ResourcesModule>();
//   rm->LoadAsset("Data/Config", [](std::shared_ptr<ResourcesInfo> info) {
//       if (info) Parse(info->LoadAsset<TextAsset>("ItemConfig")->text());
//   });
//   rm->LoadText("Data/Config", "ItemConfig", [](std::optional<std::string> text) { ... });
//   std::optional<std::string> t = co_await rm->LoadTextAsync("Data/Config", "ItemConfig");
//   rm->LoadScene("MineGameMain");     // the bundle scene/minegamemain.vorix.vorix3d
//
// A bundle that is missing, unlisted or broken calls the handlers with null (logged), then and
// on every later request.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/resources/assets/IBundleServices.h"
#include "framework/resources/assets/ResLoader.h"
#include "framework/resources/assets/ResourcesInfo.h"

namespace GameFrame {

class ResourcesModule : public GameFrameModule {
public:
    using LoadAssetCompleteHandler = ResLoader::LoadAssetCompleteHandler;
    using LoadProgressHandler = ResLoader::LoadProgressHandler;
    using LoadTextHandler = std::function<void(std::optional<std::string> text)>;
    static constexpr int MaxLoaders = 100;

    ~ResourcesModule() override;

    int Priority() const override { return 119; }
    void Init() override;
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;
    // 0 gives a scene loader, any other value an asset loader.
    virtual std::shared_ptr<ResLoader> CreateLoader(int loaderKind, const std::string& bundleName);

    // Each returns the loader serving the request (null for a path refused as unsafe, whose
    // handler is called with null at once).
    std::shared_ptr<ResLoader> LoadAsset(const std::string& path, LoadAssetCompleteHandler completed = {},
                                         std::optional<engine::BoxArray> args = std::nullopt);
    std::shared_ptr<ResLoader> LoadPrefab(const std::string& path, LoadAssetCompleteHandler completed = {},
                                          std::optional<engine::BoxArray> args = std::nullopt);
    std::shared_ptr<ResLoader> LoadByPath(const std::string& path, LoadAssetCompleteHandler completed = {},
                                          std::optional<engine::BoxArray> args = std::nullopt);
    std::shared_ptr<ResLoader> AddLoadRequest(const std::string& bundleName, LoadAssetCompleteHandler completed,
                                              std::optional<engine::BoxArray> args);
    std::shared_ptr<ResLoader> LoadScene(const std::string& sceneName, LoadAssetCompleteHandler completed = {},
                                         bool isAdditive = false, LoadProgressHandler progress = {});

    // The text asset `assetName` of the bundle of `path`, or nullopt (logged) when the bundle
    // or the asset is missing.
    void LoadText(const std::string& path, const std::string& assetName, LoadTextHandler completed);
    engine::Task<std::optional<std::string>> LoadTextAsync(const std::string& path, const std::string& assetName);

    std::shared_ptr<ResLoader> GetOrCreateLoader(const std::string& bundleName, int loaderKind);
    // Exact (lower-case) key; null when not loaded.
    std::shared_ptr<ResourcesInfo> GetBundleInfo(const std::string& bundleName) const;
    void RemoveBundle(const std::string& bundleName);
    void UnloadInfo(const std::shared_ptr<ResourcesInfo>& info);
    void UnloadUnusedBundle(bool) {}
    bool CheckLocalAssetHave(const std::string& bundleName) const;
    // -1: nothing to download (every bundle of this system is on the device).
    int DownloadAsset(const std::string& bundleName, int priority);
    void ChangeDownloadPriority(int taskId, int priority);

    // Loader hooks.
    void EnqueueLoader(std::shared_ptr<ResLoader> loader);
    void OnLoaderFinished(ResLoader& loader);
    void OnLoaderFailed(ResLoader& loader);
    std::shared_ptr<ResourcesInfo> CreateResourcesInfo(ResLoader& loader, std::shared_ptr<ResourcesInfo> info,
                                                       engine::Ref<engine::AssetBundle> bundle);
    // Where the loaders' routines run: the asset-bundle manager's component, else the update manager.
    engine::Ref<engine::Behaviour> RoutineHost() const;

    int freeSlots() const { return freeSlots_; }
    void SetFreeSlotsForTests(int slots) { freeSlots_ = slots; }
    bool isActive() const { return isActive_; }
    size_t queuedCount() const { return queue_.size(); }

    // Set by the version module: the current game's bundle services.
    std::shared_ptr<IBundleServices> bundleServices;

    REFLECT(ResourcesModule, "GameFrame.ResourcesModule", GameFrameModule)

private:
    void StartNewLoaders();
    void StartQueuedLoads();

    engine::Ref<engine::Behaviour> manager_;
    bool initialised_ = false;
    bool isActive_ = false;
    int freeSlots_ = MaxLoaders;
    std::vector<std::shared_ptr<ResLoader>> queue_;
    std::vector<std::shared_ptr<ResLoader>> newLoaders_;
    std::vector<std::shared_ptr<ResLoader>> runningLoaders_;
    std::map<std::string, std::shared_ptr<ResLoader>> loaders_;
    std::map<std::string, std::shared_ptr<ResourcesInfo>> infos_;
};

}  // namespace GameFrame

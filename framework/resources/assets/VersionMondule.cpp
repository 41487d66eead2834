/*
 * Gets the current game's bundle services and hands them to the resources module through a chain
 * of routines. Init starts PrepareBundleServices, which waits for KeywordEncryption and then takes
 * the services from the static cache or starts LoadStreamingManifest. The chain ends in
 * OnManifestReady or OnManifestFailed, and both hand over the services before they call
 * InvokeInitCompleted, so whoever is called back finds them in place.
 */
#include "framework/resources/assets/VersionMondule.h"

#include "engine/core/StaticState.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/BundleServices.h"
#include "framework/resources/assets/KeywordEncryption.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "framework/resources/assets/StreamingAssetRequest.h"

namespace GameFrame {

void VersionMondule::Init() {
    // A repeated Init reads nothing but still calls back, so its caller is not left waiting.
    if (isInitialized) {
        InvokeInitCompleted();
        return;
    }
    StartModuleRoutine(PrepareBundleServices());
}

engine::Routine VersionMondule::PrepareBundleServices() {
    co_await KeywordEncryption::Init();
    auto cached = cache_.find(AppSetting::MineGameName());
    if (cached != cache_.end()) {
        bundleServices_ = cached->second;
        OnManifestReady();
        co_return;
    }
    StartModuleRoutine(LoadStreamingManifest());
}

engine::Routine VersionMondule::LoadStreamingManifest() {
    std::string url = AppSetting::StreamingAssetsURL() + AppSetting::ABFiles;
    engine::Log::Info("StreamingABFiles" + url);
    std::shared_ptr<engine::AsyncOperation> op = StreamingAssetRequest::Get(url);
    co_await op;
    auto request = std::static_pointer_cast<StreamingAssetRequest>(op);
    if (!request->error().empty()) {
        CLog::Error("加载ABFileStreaming错误：" + request->error());
        OnManifestFailed();
        co_return;
    }
    auto services = std::make_shared<BundleServices>();
    if (!services->ReadStreamingPatchManifest(request->text())) {
        OnManifestFailed();
        co_return;
    }
    bundleServices_ = services;
    const std::string& game = AppSetting::MineGameName();
    // Another routine may have filled the entry during the wait. The cache then keeps the earlier
    // services, while this module uses the ones just read.
    if (cache_.count(game)) {
        CLog::Warning("已经缓存了ABFile文件，又重新加载了一遍");
    } else {
        cache_.emplace(game, services);
    }
    OnManifestReady();
}

void VersionMondule::OnManifestReady() {
    GameFrameEntry::GetModule<ResourcesModule>()->bundleServices = bundleServices_;
    isInitialized = true;
    CLog::LogFrame("初始化VersionMondule完成");
    InvokeInitCompleted();
}

void VersionMondule::OnManifestFailed() {
    CLog::Error("VersionMondule初始化失败: " + AppSetting::MineGameName() + " 的资源清单不可用, 资源都不能加载");
    // These empty services stay out of the cache; otherwise a later Init would find them there and
    // not read the manifest again.
    bundleServices_ = std::make_shared<BundleServices>();
    GameFrameEntry::GetModule<ResourcesModule>()->bundleServices = bundleServices_;
    InvokeInitCompleted();
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::VersionMondule::ResetForTests)

REFLECT_DEFINE(::GameFrame::VersionMondule)

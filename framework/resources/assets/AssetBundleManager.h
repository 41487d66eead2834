#pragma once
// AssetBundleManager: opens the current game's bundles from their files without blocking,
// with their dependencies from the game's catalogue, counts references, records load errors
// and runs the load operations. Its state is static; its component on the persistent object
// "AssetBundleManager" advances it once per frame.
//
//   AssetBundleManager::Initialize();
//   auto manifest = AssetBundleManager::LoadManifest("Proj_pemto");        // the catalogue first
//   auto op = AssetBundleManager::LoadAssetAsync("data/config.vorix3d", "ItemConfig", AssetType::Text);
//   ... once op->IsDone(): op->GetAsset<TextAsset>()
//   AssetBundleManager::UnloadAssetBundle("data/config.vorix3d");
//
// Every load ends: a bundle that is unlisted, missing or not a bundle (or a load made without
// a catalogue) records an error for its name, and the operations on it report done with it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "framework/resources/assets/AssetBundleLoadAssetOperationFull.h"
#include "framework/resources/assets/AssetBundleLoadLevelOperation.h"
#include "framework/resources/assets/AssetBundleLoadManifestOperation.h"
#include "framework/resources/assets/AssetBundleLoadOperationFull.h"
#include "framework/resources/assets/LoadedAssetBundle.h"

namespace AssetBundles {

enum class LogMode { All = 0, JustErrors = 1 };
enum class LogType { Info = 0, Warning = 1, Error = 2 };

class AssetBundleManager : public engine::Behaviour {
public:
    static constexpr const char* ManifestAssetName = "AssetBundleManifest";

    static LogMode logMode() { return logMode_; }
    static void SetLogMode(LogMode mode) { logMode_ = mode; }
    static std::vector<std::string>& ActiveVariants() { return activeVariants_; }
    static const engine::Ref<engine::AssetBundleManifest>& AssetBundleManifestObject() { return manifest_; }
    static void SetAssetBundleManifestObject(engine::Ref<engine::AssetBundleManifest> manifest) {
        manifest_ = std::move(manifest);
    }

    // Makes the persistent manager object (replacing one left from an earlier game).
    static void Initialize();
    // The component on the manager object; empty before Initialize and after Shutdown.
    static engine::Ref<AssetBundleManager> Component() { return component_; }

    static std::shared_ptr<AssetBundleLoadManifestOperation> LoadManifest(const std::string& manifestBundleName);
    static std::shared_ptr<AssetBundleLoadOperationFull> LoadAssetBundleAsync(std::string assetBundleName);
    static std::shared_ptr<AssetBundleLoadAssetOperationFull> LoadAssetAsync(std::string assetBundleName,
                                                                              std::string assetName,
                                                                              engine::AssetType type);
    static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(std::string assetBundleName,
                                                                          std::string levelName, bool isAdditive);

    // Starts opening the bundle (and, for an ordinary bundle, its dependencies) or adds a reference.
    static void LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest = false);
    // The record once the bundle and all its dependencies are open; a failed dependency gives
    // the record with that dependency's error; a failed bundle gives none and its error.
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                   std::string& error);
    // Releases one reference of the bundle and of each dependency recorded for it; at none the
    // bundle closes (with every object taken from it when `unloadAllLoadedObjects`).
    static void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects = false);
    static std::string RemapVariantName(const std::string& assetBundleName);
    // Unloads everything the manager opened and destroys the manager object.
    static void Shutdown();

    // For checks and tests.
    static const std::map<std::string, std::shared_ptr<LoadedAssetBundle>>& LoadedBundles() { return loadedBundles_; }
    static const std::map<std::string, std::string>& LoadErrors() { return loadErrors_; }
    static size_t PendingCount() { return pendingRequests_.size(); }
    static size_t OperationCount() { return operations_.size(); }
    static uint64_t LoadOffset() { return loadOffset_; }
    // Forgets everything, the catalogue, variants and log mode included.
    static void ResetForTests();

protected:
    void Update() override;

private:
    static bool LoadAssetBundleInternal(const std::string& assetBundleName);
    static void LoadDependencies(const std::string& assetBundleName);
    static bool UnloadAssetBundleInternal(const std::string& assetBundleName, bool unloadAllLoadedObjects);
    static void UnloadDependencies(const std::string& assetBundleName, bool unloadAllLoadedObjects);
    // Whether the current game's version manifest lists the bundle (or it is open already).
    static bool IsListed(const std::string& assetBundleName);
    static std::string ResolveLocalBundlePath(const std::string& assetBundleName);
    static void WriteLog(LogType type, const std::string& text);
    static void RecordError(const std::string& assetBundleName, std::string error);
    static void Tick();

    static inline LogMode logMode_ = LogMode::All;
    static inline std::vector<std::string> activeVariants_;
    static inline engine::Ref<engine::AssetBundleManifest> manifest_;
    static inline std::map<std::string, std::shared_ptr<LoadedAssetBundle>> loadedBundles_;
    static inline std::map<std::string, std::shared_ptr<engine::AssetBundleCreateRequest>> pendingRequests_;
    // Loads asked for while a bundle was still opening; each becomes a reference once it opens.
    static inline std::map<std::string, int32_t> pendingReferences_;
    static inline std::map<std::string, std::string> loadErrors_;
    static inline std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations_;
    static inline std::map<std::string, std::vector<std::string>> dependencyLists_;
    // Every bundle this manager opened, so Shutdown closes those and no one else's.
    static inline std::vector<engine::Ref<engine::AssetBundle>> opened_;
    static inline engine::Ref<engine::GameObject> managerObject_;
    static inline engine::Ref<AssetBundleManager> component_;
    static inline uint64_t loadOffset_ = 0;
};

}  // namespace AssetBundles

#pragma once
// VersionMondule: the framework module of priority 130, the first to initialise. It waits for
// the asset-name map, reads the current game's version manifest "ABFiles.txt" once per run and
// hands the game's bundle services to the resources module.
//
// A manifest that cannot be fetched or read ends the initialisation with an error: the module
// calls back without being initialised, the resources module gets services that list nothing
// (every bundle load then fails with a logged error), and the next Init tries again. A module
// shut down before the manifest is in ends with its reading: nothing of it resumes, no one is
// called back.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"
#include "framework/resources/assets/IBundleServices.h"

namespace GameFrame {

class VersionMondule : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::VersionMondule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override { isInitialized = false; }

    const std::shared_ptr<IBundleServices>& bundleServices() const { return bundleServices_; }
    // The services read so far, by game name, for the whole run.
    static const std::map<std::string, std::shared_ptr<IBundleServices>>& CachedServices() { return cache_; }
    static void ResetForTests() { cache_.clear(); }

    REFLECT(VersionMondule, "GameFrame.VersionMondule", GameFrameModule)

private:
    engine::Routine PrepareBundleServices();
    engine::Routine LoadStreamingManifest();
    void OnManifestReady();
    void OnManifestFailed();

    std::shared_ptr<IBundleServices> bundleServices_;
    static inline std::map<std::string, std::shared_ptr<IBundleServices>> cache_;
};

}  // namespace GameFrame

#pragma once
// AssetbundleModule: the framework module of priority 120 in the resource start-up. Here in its
// least form: its first Init marks it initialised, every Init calls back at once.
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"

namespace GameFrame {

class AssetbundleModule : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::AssetbundleModule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override { isInitialized = false; }

    REFLECT(AssetbundleModule, "GameFrame.AssetbundleModule", GameFrameModule)
};

}  // namespace GameFrame

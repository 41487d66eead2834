#pragma once
// EffectModule: the effect module (priority 20), here in its least form.
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"

namespace GameFrame {

class EffectModule : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::EffectModule; }
    void Init() override {
        isInitialized = true;
        InvokeInitCompleted();
    }
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override {}

    REFLECT(EffectModule, "GameFrame.EffectModule", GameFrameModule)
};

}  // namespace GameFrame

#pragma once
// UIModule: the window module (priority 40). Here in its least form: no windows open yet, so
// closing all and refreshing texts have nothing to act on.
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"

namespace GameFrame {

class UIModule : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::UIModule; }
    void Init() override {
        isInitialized = true;
        InvokeInitCompleted();
    }
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override {}

    // Closes every open window at once, last opened first.
    void CloseAllNow() { ++closeAllCount_; }
    void RefreshLang() {}
    int CloseAllCount() const { return closeAllCount_; }

    REFLECT(UIModule, "GameFrame.UIModule", GameFrameModule)

private:
    int closeAllCount_ = 0;
};

}  // namespace GameFrame

#pragma once
// AssetResLoader: loads one asset bundle for the resources module and makes its handle.
// A completed loader answers later requests with the same handle; a failed one fails again.
#include "engine/core/Routine.h"
#include "framework/resources/assets/ResLoader.h"

namespace GameFrame {

class AssetResLoader : public ResLoader {
public:
    using ResLoader::ResLoader;

    void Complete() override;
    void LoadBundle() override;
    void Start() override;

private:
    static engine::Routine LoadFromPackage(std::shared_ptr<AssetResLoader> self);
    void LoadFromEditor() {}
    void ResetOnUnload();

    engine::Ref<engine::AssetBundle> _bundle;
};

}  // namespace GameFrame

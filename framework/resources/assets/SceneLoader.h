#pragma once
// SceneLoader: loads a scene of a scene bundle for the resources module, with progress. Each
// request queues one more load; the completion handlers get a null handle.
#include "engine/core/Routine.h"
#include "framework/resources/assets/ResLoader.h"

namespace GameFrame {

class SceneLoader : public ResLoader {
public:
    using ResLoader::ResLoader;

    void Complete() override;
    void Start() override;
    void LoadBundle() override;

    std::string sceneName;
    bool isAdditive = false;

private:
    static engine::Routine LoadFromPackage(std::shared_ptr<SceneLoader> self);
};

}  // namespace GameFrame

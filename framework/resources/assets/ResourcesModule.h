#pragma once
// ResourcesModule: the framework module (priority 119) through which bundles, assets and
// scenes load. Here in its least form: scenes load by their name (the part after the last
// "/") on the next Update, from the scenes the app registered with the engine.
#include <functional>
#include <optional>
#include <string>

#include "framework/kernel/core/GameFrameModule.h"

namespace GameFrame {

class ResourcesModule : public GameFrameModule {
public:
    using SceneLoaded = std::function<void(const std::string& sceneName)>;
    using SceneProgress = std::function<void(float progress)>;

    int Priority() const override { return 119; }
    void Init() override;
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    void LoadScene(const std::string& sceneName, SceneLoaded completed = {}, bool isAdditive = false,
                   SceneProgress progress = {});

    REFLECT(ResourcesModule, "GameFrame.ResourcesModule", GameFrameModule)

private:
    struct PendingScene {
        std::string name;
        SceneLoaded completed;
        bool additive = false;
    };
    std::optional<PendingScene> pendingScene_;
};

}  // namespace GameFrame

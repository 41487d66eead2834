#pragma once
// The engine's scene bookkeeping, shared by Engine, SceneManager and GameObject.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tsl/ordered_map.h"

namespace engine {

struct Engine::SceneState {
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
        int requestFrame;
    };

    tsl::ordered_map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    // While a scene is being built, new objects go into it.
    Scene* building = nullptr;
    std::vector<PendingLoad> pending;
    std::vector<std::pair<int, SceneManager::LoadedHandler>> loadedHandlers;
    int nextHandle = 1;
    int nextHandlerId = 1;

    // Templates of loaded views: objects that are copied, never run, drawn or found. Their scene
    // is not among the loaded ones, and a root in it is never active in the hierarchy (its own
    // active flag is kept for the copies). Emptied with the scenes a single load replaces.
    std::unique_ptr<Scene> templates;
    Scene* TemplateScene() {
        if (!templates) templates = std::make_unique<Scene>("Templates", -1);
        return templates.get();
    }
    bool IsTemplateScene(const Scene* scene) const { return scene && scene == templates.get(); }

    Scene* CreationTarget() const { return building ? building : active; }
    std::vector<Scene*> AllScenes() const {
        std::vector<Scene*> out;
        for (const auto& s : loaded) out.push_back(s.get());
        if (persistent) out.push_back(persistent.get());
        return out;
    }
};

}  // namespace engine

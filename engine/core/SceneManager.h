#pragma once
// SceneManager: scenes by name. A scene is a registered builder that creates
// its objects while the new scene is active.
//
//   SceneManager::RegisterScene("Menu", [](Scene&) { GameObject::Create("Canvas"); });
//   SceneManager::LoadScene("Menu");                    // single: old scenes go
//   auto op = SceneManager::LoadSceneAsync("Game");     // progress, allowSceneActivation
//
// Inside a frame a synchronous load happens at the end of that frame, outside a
// frame at once. Objects marked DontDestroyOnLoad survive single loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedHandler = std::function<void(Scene&, LoadSceneMode)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    // Unknown scene names log an error and change nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the next frames; an unknown name ends the operation at once, with an error.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Called after a scene has been built (in registration order).
    static int AddSceneLoaded(LoadedHandler handler);
    static void RemoveSceneLoaded(int id);
};

}  // namespace engine

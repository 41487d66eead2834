#pragma once
// GameMenuScene: the menu scene "SampleScene". Its content is the view "Views/SampleScene"
// of the packaged resources: {"name": "SampleScene", "roots": [view, ...]}, each root a view
// (UICanvas, EventSystem, DesignModel, GameMenu) built in order at the scene's root. While
// the resources are not packaged where the app looks, the copy built into the app is used.
// The captions show the app's language table (GameMenuLang), installed as the scene is built.
#include <string_view>

#include "engine/reflect/Json.h"

namespace GameFrame {

class GameMenuScene {
public:
    static constexpr const char* SceneName = "SampleScene";
    static constexpr const char* ViewPath = "Views/SampleScene";

    // Registers the scene with the engine (replacing an earlier registration).
    static void RegisterScene();
    // Builds the scene's objects now, in the active scene; false (logged) for a malformed view.
    static bool Build(const engine::Json& sceneView);
    // The scene's view: the packaged one, else the built-in copy.
    static engine::Json LoadView();
    // The built-in copy of assets/Resources/Views/SampleScene.prefab.
    static std::string_view EmbeddedView();
};

}  // namespace GameFrame

#pragma once
// SceneComponents: registers the scene's render components (cameras,
// renderers, lights, effects) with the component registry, so views and
// scene files can add them by name. Safe to call more than once.
namespace engine {

void RegisterSceneComponents();

}  // namespace engine

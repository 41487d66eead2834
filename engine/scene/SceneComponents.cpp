#include "engine/scene/SceneComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TrailRenderer.h"

namespace engine {

void RegisterSceneComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<Camera>("engine.Camera");
    ComponentRegistry::Register<Light>("engine.Light");
    ComponentRegistry::Register<MeshFilter>("engine.MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("engine.MeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("engine.SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("engine.LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("engine.TrailRenderer");
    ComponentRegistry::Register<ParticleSystem>("engine.ParticleSystem");
}

// Registered at start-up too, so a view naming one of them works without an explicit call.
namespace {
const bool registered = (RegisterSceneComponents(), true);
}

}  // namespace engine

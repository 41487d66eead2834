/*
 * Registers the render components by name and adds setters that fill some of their fields from a
 * view's JSON. RegisterSceneComponents() does both once; the constant at the end calls it during
 * static initialisation, and later calls return at once. Each setter returns whether the value was
 * taken, and unresolved sprite or material names are noted on the way to returning false.
 */
#include "engine/scene/SceneComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TrailRenderer.h"
#include "engine/ui/UnresolvedPictures.h"
#include "engine/ui/ViewBindings.h"

namespace engine {

namespace {

using UI::ViewBindings;
using UI::ViewContext;

// The member pointer is captured by value, so the stored setter outlives this call and picks the
// field of whichever component it is given.
template <class T>
void ColorProperty(const char* name, Color T::*field) {
    ViewBindings::RegisterProperty<T>(
        name, [field](T& c, const Json& v, const ViewContext&) { return ViewContext::ReadColor(v, c.*field); });
}

// A picture named by the view that is not there: noted, and still a failed field.
bool NotePicture(Component& c, const Json& v) {
    // A value that is not a string names nothing, so it fails without a note. The constant false
    // lets setters return this call directly as their own failure.
    if (v.is_string()) UI::UnresolvedPictures::Note(c, v.get<std::string>());
    return false;
}

// Accessor-backed values a view may set beyond the reflected fields.
void RegisterProperties() {
    ColorProperty<Camera>("backgroundColor", &Camera::backgroundColor);
    ViewBindings::RegisterProperty<Camera>(
        "rect", [](Camera& c, const Json& v, const ViewContext&) { return ViewContext::ReadRect(v, c.rect); });
    ColorProperty<Light>("color", &Light::color);
    ColorProperty<SpriteRenderer>("color", &SpriteRenderer::color);
    ViewBindings::RegisterProperty<SpriteRenderer>("sprite", [](SpriteRenderer& r, const Json& v, const ViewContext& ctx) {
        // The short circuit keeps a note from being made when the sprite was read.
        return ctx.ReadAsset(v, "Sprite", r.sprite) || NotePicture(r, v);
    });
    ViewBindings::RegisterProperty<SpriteRenderer>("size", [](SpriteRenderer& r, const Json& v, const ViewContext&) {
        return ViewContext::ReadVector2(v, r.size);
    });
    ViewBindings::RegisterProperty<SpriteRenderer>("sortingLayerName", [](SpriteRenderer& r, const Json& v,
                                                                          const ViewContext&) {
        // A value of another type leaves the layer as it was. An unknown layer name still returns
        // true, as it selects Default.
        if (!v.is_string()) return false;
        r.SetSortingLayerName(v.get<std::string>());
        return true;
    });
    ViewBindings::RegisterProperty<MeshRenderer>("material", [](MeshRenderer& r, const Json& v, const ViewContext& ctx) {
        // Read into a local so a failed read leaves the renderer's material alone; on success only
        // slot 0 is replaced.
        Ref<Material> m;
        if (!ctx.ReadAsset(v, "Material", m)) return NotePicture(r, v);
        r.SetSharedMaterial(m);
        return true;
    });
    // A built-in shape by name: "Cube", "Sphere", "Quad", "Plane", "Cylinder", "Capsule".
    ViewBindings::RegisterProperty<MeshFilter>("mesh", [](MeshFilter& f, const Json& v, const ViewContext&) {
        if (!v.is_string()) return false;
        for (auto type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder, PrimitiveType::Cube,
                          PrimitiveType::Plane, PrimitiveType::Quad}) {
            // Shapes are requested one at a time until a name matches exactly: "Sphere" takes one
            // call, "Quad" six. With no match sharedMesh is untouched.
            auto mesh = Mesh::CreatePrimitive(type);
            if (mesh->name() == v.get<std::string>()) {
                f.sharedMesh = mesh;
                return true;
            }
        }
        return false;
    });
}

}  // namespace

void RegisterSceneComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call made while registration is running returns instead of
    // registering twice.
    done = true;
    ComponentRegistry::Register<Camera>("engine.Camera");
    ComponentRegistry::Register<Light>("engine.Light");
    ComponentRegistry::Register<MeshFilter>("engine.MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("engine.MeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("engine.SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("engine.LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("engine.TrailRenderer");
    ComponentRegistry::Register<ParticleSystem>("engine.ParticleSystem");
    RegisterProperties();
}

// Registered at start-up too, so a view naming one of them works without an explicit call.
namespace {
// The constant exists for its initialiser: the comma expression runs the registration, then yields
// true.
const bool registered = (RegisterSceneComponents(), true);
}

}  // namespace engine

/*
 * Makes the physics components known by name to the component registry and exposes some of their
 * vector fields as view properties. A namespace-scope constant triggers this during static
 * initialisation, and explicit calls may come before or after it.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/ViewBindings.h"

namespace engine {

namespace {
template <class T>
void Vec3(const char* name, Vector3 T::*field) {
    UI::ViewBindings::RegisterProperty<T>(
        name, [field](T& c, const Json& v, const UI::ViewContext&) { return UI::ViewContext::ReadVector3(v, c.*field); });
}
}  // namespace

void RegisterPhysicsComponents() {
    // Set before the registrations start, so that later calls return at once and nothing is
    // registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<BoxCollider>("engine.BoxCollider");
    ComponentRegistry::Register<SphereCollider>("engine.SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("engine.CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("engine.MeshCollider");
    ComponentRegistry::Register<Rigidbody>("engine.Rigidbody");
    Vec3<BoxCollider>("center", &BoxCollider::center);
    Vec3<BoxCollider>("size", &BoxCollider::size);
    Vec3<SphereCollider>("center", &SphereCollider::center);
    Vec3<CapsuleCollider>("center", &CapsuleCollider::center);
}

namespace {
// The comma expression exists for its call; the constant's own value is just true.
const bool registered = (RegisterPhysicsComponents(), true);
}

}  // namespace engine

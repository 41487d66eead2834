#pragma once
// MeshFilter: which mesh an object shows (its renderer draws it, a mesh
// collider may take it).
//
//   filter->sharedMesh = Mesh::CreatePrimitive(PrimitiveType::Sphere);
//   filter->mesh()->SetColors(tint);   // first access makes this filter's own copy
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;

    // The mesh as assigned, possibly shared with other filters.
    Ref<Mesh> sharedMesh;
    // This filter's own mesh: the first access replaces a shared mesh with a copy,
    // so changes do not reach the other users; an empty filter gets a new mesh.
    Ref<Mesh> mesh();
    void SetMesh(const Ref<Mesh>& m) { sharedMesh = m; }

    REFLECT(MeshFilter, "engine.MeshFilter", void)

private:
    // The copy mesh() made, so a second access returns the same one; a copied
    // filter starts without one, as the copy belongs to the original.
    struct InstanceSlot {
        const Mesh* mesh = nullptr;
        InstanceSlot() = default;
        InstanceSlot(const InstanceSlot&) {}
        InstanceSlot& operator=(const InstanceSlot&) {
            mesh = nullptr;
            return *this;
        }
    };
    InstanceSlot instance_;
};

}  // namespace engine

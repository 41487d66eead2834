/*
 * Gives a filter its own mesh by copying the shared one and recording the copy's address, which
 * later calls compare with sharedMesh.
 */
#include "engine/scene/MeshFilter.h"

namespace engine {

Ref<Mesh> MeshFilter::mesh() {
    if (sharedMesh && sharedMesh.get() == instance_.mesh) return sharedMesh;
    Ref<Mesh> copy = sharedMesh ? Ref<Mesh>(std::make_shared<Mesh>(*sharedMesh)) : Mesh::Create();
    copy->SetName((sharedMesh ? sharedMesh->name() : std::string("Mesh")) + " Instance");
    sharedMesh = copy;
    instance_.mesh = copy.get();
    return copy;
}

}  // namespace engine

REFLECT_DEFINE(::engine::MeshFilter)

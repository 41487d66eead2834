/*
 * Looks up the object's MeshFilter on each call, so a swapped mesh counts at once, and falls back
 * to the base class bounds when there is no filter or mesh.
 */
#include "engine/scene/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/WorldBounds.h"

namespace engine {

bool MeshRenderer::HasContent() const {
    auto filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh;
}

Bounds MeshRenderer::bounds() const {
    auto filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    return WorldBounds::Transform(filter->sharedMesh->bounds(), transform()->localToWorldMatrix());
}

}  // namespace engine

REFLECT_DEFINE(::engine::MeshRenderer)

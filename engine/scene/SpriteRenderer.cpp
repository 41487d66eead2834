/*
 * Works out a sprite's drawn size and the world box around its quad.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/scene/WorldBounds.h"

namespace engine {

Vector2 SpriteRenderer::drawnSize() const {
    if (drawMode != SpriteDrawMode::Simple) return size;
    // Also keeps the divisions below from dividing by zero.
    if (!sprite || sprite->pixelsPerUnit() <= 0.0f) return Vector2(0, 0);
    Rect r = sprite->rect();
    return Vector2(r.width / sprite->pixelsPerUnit(), r.height / sprite->pixelsPerUnit());
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    Vector2 s = drawnSize();
    // The pivot sits at the object's origin; flips mirror the quad around it.
    Vector2 pivot = sprite->pivot();
    float px = flipX ? 1.0f - pivot.x : pivot.x;
    float py = flipY ? 1.0f - pivot.y : pivot.y;
    // With pivot (0, 0) and size (2, 1) the centre is (1, 0.5); flipX makes px 1 and moves it to
    // (-1, 0.5).
    Vector3 center((0.5f - px) * s.x, (0.5f - py) * s.y, 0.0f);
    return WorldBounds::Transform(Bounds(center, Vector3(s.x, s.y, 0.0f)), transform()->localToWorldMatrix());
}

}  // namespace engine

REFLECT_DEFINE(::engine::SpriteRenderer)

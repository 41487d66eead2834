#pragma once
// SpriteRenderer: draws a sprite as a quad in the scene, tinted, flipped, and
// optionally nine-sliced or tiled to a size.
//
//   auto sr = go->AddComponent<SpriteRenderer>();
//   sr->sprite = atlas->GetSprite("airport");
//   sr->color = Color(1, 1, 1, 0.5f);
//   sr->SetSortingLayerName("Top");
//   sr->sortingOrder = 3;
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
REFLECT_ENUM(SpriteDrawMode, "engine.SpriteDrawMode", Simple, Sliced, Tiled)

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Drawn size in local units for Sliced and Tiled; Simple draws at the sprite's own size.
    Vector2 size = Vector2(1, 1);

    // The local size drawn: the sprite's pixels over its pixels-per-unit in Simple mode, else `size`.
    Vector2 drawnSize() const;
    Bounds bounds() const override;

    REFLECT(SpriteRenderer, "engine.SpriteRenderer", Renderer, FIELD(flipX), FIELD(flipY), FIELD(drawMode))

protected:
    bool HasContent() const override { return static_cast<bool>(sprite); }
};

}  // namespace engine

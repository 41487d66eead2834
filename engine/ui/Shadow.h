#pragma once
// Shadow: a mesh effect that draws a copy of its graphic's mesh behind it, offset by
// effectDistance and tinted with effectColor. Outline draws four such copies.
//
//   label->gameObject()->AddComponent<Shadow>()->effectDistance = Vector2(2, -2);
#include "engine/math/Color.h"
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine::UI {

class Shadow : public BaseMeshEffect {
public:
    Shadow() = default;
    Shadow(const Shadow&) = default;

    Color effectColor = Color(0, 0, 0, 0.5f);
    Vector2 effectDistance = Vector2(1, -1);
    // The copy's alpha is multiplied by each vertex's own alpha.
    bool useGraphicAlpha = true;

    void ModifyMesh(VertexHelper& vh) override;

    REFLECT(Shadow, "engine.UI.Shadow", void, FIELD(useGraphicAlpha))

protected:
    // The mesh with a tinted copy of the graphic's vertices per offset in front of them (drawn
    // first, so behind), each copy keeping the graphic's triangles.
    void AddCopies(VertexHelper& vh, const std::vector<Vector2>& offsets) const;
};

}  // namespace engine::UI

#pragma once
// Outline: four shadows, one in each diagonal direction of effectDistance, so the graphic
// gets a border of effectColor.
#include "engine/reflect/Reflect.h"
#include "engine/ui/Shadow.h"

namespace engine::UI {

class Outline : public Shadow {
public:
    Outline() = default;
    Outline(const Outline&) = default;

    void ModifyMesh(VertexHelper& vh) override;

    REFLECT(Outline, "engine.UI.Outline", Shadow)
};

}  // namespace engine::UI

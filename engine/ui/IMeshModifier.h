#pragma once
// IMeshModifier: a component that rewrites the mesh of the graphic on its
// object each time that mesh is built (gradients, spacing, shaped images).
#include "engine/ui/VertexHelper.h"

namespace engine::UI {

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine::UI

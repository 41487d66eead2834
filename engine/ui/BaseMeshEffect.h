#pragma once
// BaseMeshEffect: the usual base of a mesh modifier: a behaviour that finds
// the graphic on its object and asks it to rebuild when switched on or off.
//
//   class Skew : public BaseMeshEffect {
//       void ModifyMesh(VertexHelper& vh) override { ... }
//   };
#include "engine/core/Behaviour.h"
#include "engine/ui/IMeshModifier.h"

namespace engine::UI {

class Graphic;

class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect&) = default;

    // The graphic on the same object, empty when there is none.
    Ref<Graphic> graphic() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::UI

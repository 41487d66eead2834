#pragma once
// ModleHint: puts hint point 1 on its `Canvas` object while it lives.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft {

class ModleHint : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Canvas;
    static constexpr int32_t HintId = 1;

    REFLECT_ROOT(ModleHint, "Proj_Gearloft.ModleHint")

    // A copy of a model hints on the copy's own element.
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Proj_Gearloft

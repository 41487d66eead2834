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

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Proj_Gearloft

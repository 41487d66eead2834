#pragma once
// SetLast: each time it is enabled, its object becomes the last child of its parent, so it
// draws above its siblings.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class SetLast : public engine::Behaviour {
public:
    SetLast() = default;
    SetLast(const SetLast&) = default;

    void OnEnable() override;

    REFLECT(SetLast, "GameFrame.SetLast", void)
};

}  // namespace GameFrame

#pragma once
// PhysicsUpdateRate: sets the fixed physics step to 1 / updatesPerSecond seconds when it starts.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class PhysicsUpdateRate : public engine::Behaviour {
public:
    int updatesPerSecond = 60;

    REFLECT(PhysicsUpdateRate, "GameFrame.PhysicsUpdateRate", void, FIELD(updatesPerSecond))

protected:
    // A rate below 1 is refused (logged) and the step stays as it was.
    void Start() override;
};

}  // namespace GameFrame

#pragma once
// Rotate: spins its object about the vertical axis at 100 degrees per second of game time.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class Rotate : public engine::Behaviour {
public:
    Rotate() = default;
    Rotate(const Rotate&) = default;

    void Start() override;
    void Update() override;

    REFLECT(Rotate, "GameFrame.Rotate", void)

private:
    // Never wrapped: y keeps growing.
    engine::Vector3 angle_;
};

}  // namespace GameFrame

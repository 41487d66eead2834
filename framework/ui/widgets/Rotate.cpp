/*
 * Reads the object's angles once in Start, then writes its own copy back every Update, overwriting
 * rotation set elsewhere in between.
 */
#include "framework/ui/widgets/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace GameFrame {

void Rotate::Start() { angle_ = transform()->eulerAngles(); }

void Rotate::Update() {
    angle_.y += engine::Time::deltaTime() * 100.0f;
    transform()->SetEulerAngles(angle_);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::Rotate)

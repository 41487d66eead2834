#pragma once
// ReleaseVerSwitch: keeps a debug-only scene object active in debug builds and hides it in
// release builds, once, when the object starts.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class ReleaseVerSwitch : public engine::Behaviour {
public:
    REFLECT(ReleaseVerSwitch, "GameFrame.ReleaseVerSwitch", void)

protected:
    void Start() override;
};

}  // namespace GameFrame

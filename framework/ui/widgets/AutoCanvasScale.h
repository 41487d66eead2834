#pragma once
// AutoCanvasScale: on creation lets its canvas scale with the screen's width when the screen
// is narrower than the reference, else with its height, and measures the cut-out insets.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class AutoCanvasScale : public engine::Behaviour {
public:
    AutoCanvasScale() = default;
    AutoCanvasScale(const AutoCanvasScale&) = default;

    void Awake() override { UpdateScreenInfo(); }
    void UpdateScreenInfo();

    // Never set by the program: the portrait rules apply unless a host sets it.
    static inline bool IsLandscape = false;
    static void ResetForTests() { IsLandscape = false; }

    REFLECT(AutoCanvasScale, "GameFrame.AutoCanvasScale", void)
};

}  // namespace GameFrame

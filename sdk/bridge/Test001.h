#pragma once
// Test001: a developer's scene component that exercises routines, logging and a movement tween
// from the keyboard: C starts one more five-second routine, G stops them all, Space swaps the
// running movement tween for a speed-based one back to x = 0. Every frame it logs the first
// step of a fresh routine.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tween.h"

namespace GameFrame {

class Test001 : public engine::Behaviour {
public:
    static constexpr const char* kManyRoutineName = "TestMany";

    Test001() = default;
    Test001(const Test001&) = default;

    int index = 0;
    engine::Tween cubeTween;

    engine::Routine TestSteps();
    engine::Routine TestMany(int id);
    engine::Routine LogRounds();
    void CubeCallBack();
    void CallBack();

    REFLECT(Test001, "GameFrame.Test001", void, FIELD(index))

protected:
    void Update() override;
};

}  // namespace GameFrame

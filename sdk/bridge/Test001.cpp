/*
 * Drives a small keyboard test bench from Update, once a frame. Each C press starts a named
 * routine that outlives the frame, and G stops those routines by that shared name. The other state
 * kept between frames is the id counter and the handle of the tween that Space replaces.
 */
#include "sdk/bridge/Test001.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/cs/Format.h"
#include "engine/input/Input.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {
const engine::Color kGreen(0, 1, 0, 1);
const engine::Color kWhite(1, 1, 1, 1);
const engine::Color kYellow(1, 235.0f / 255, 4.0f / 255, 1);
}  // namespace

void Test001::Update() {
    // Only the first step of a fresh routine: it starts and is stopped at once.
    engine::Coroutine steps = StartCoroutine(TestSteps());
    StopCoroutine(steps);
    // C is tested first, so a frame with both C and G pressed starts a routine and stops none.
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) {
        StartCoroutine(kManyRoutineName, TestMany(index));
        // The first press starts id 0, the second id 1, so the log lines tell overlapping routines
        // apart.
        ++index;
    } else if (engine::Input::GetKeyDown(engine::KeyCode::G)) {
        CLog::LogByColor(kWhite, "结束协程");
        StopCoroutine(kManyRoutineName);
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) && cubeTween.IsPlaying()) {
        CLog::LogByColor(kYellow, "换动画咯");
        // Pause comes before the assignment, because afterwards this handle refers to the new
        // tween and the old one can no longer be reached through it.
        cubeTween.Pause();
        // Speed-based means 5.0 is units per second, not a duration: from x = 10 the move takes
        // two seconds.
        cubeTween = engine::Tween::LocalMoveX(transform(), 0.0f, 5.0f)
                        .SetSpeedBased(true)
                        .SetAutoKill(false)
                        .OnComplete([this] { CubeCallBack(); });
    }
}

engine::Routine Test001::TestSteps() {
    CLog::LogByColor(kGreen, "协程开始");
    co_await nullptr;
    CLog::LogByColor(kGreen, "协程过 1");
    co_await nullptr;
    CLog::LogByColor(kGreen, "协程过 2");
}

engine::Routine Test001::TestMany(int id) {
    CLog::LogByColor(kWhite, "开始协程:" + std::to_string(id));
    co_await engine::WaitForSeconds{5.0f};
    CLog::LogByColor(kWhite, "完成协程:" + std::to_string(id));
}

engine::Routine Test001::LogRounds() {
    for (int i = 0; i < 5; ++i) {
        CLog::LogByColor(kWhite, "循环咯:" + engine::Box(engine::Time::time()).ToString());
        co_await nullptr;
    }
    co_await nullptr;
}

void Test001::CubeCallBack() {
    CLog::LogByColor(kYellow, engine::cs::Format("方块回调{0}", engine::Time::realtimeSinceStartup()));
}

void Test001::CallBack() { CLog::Log("回调"); }

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::Test001)

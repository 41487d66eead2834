/*
 * Gives developers hand tools that report through the log: a controller that pauses time and
 * removes timers by key, a data model that saves one string and logs what it reads back, and a
 * component that moves its object by a matrix each frame. The three do not use one another.
 */
#include "games/brov3d/game/DevTestPieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/cs/Format.h"
#include "engine/input/Input.h"
#include "engine/math/Matrix4x4.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

// The variable exists so that its initialiser runs DeclareModel during static initialisation;
// nothing reads it.
[[maybe_unused]] const bool testDataManagerDeclared =
    GameFrame::DataManagerPool::DeclareModel<TestDataManager>(TestDataManager::RegisteredGame);

std::string Text(const engine::Vector3& v) { return engine::cs::Format("({0}, {1}, {2})", v.x, v.y, v.z); }

std::string Text(const engine::Matrix4x4& m) {
    std::string out;
    for (int row = 0; row < 4; ++row) {
        out += engine::cs::Format("{0}\t{1}\t{2}\t{3}\n", m(row, 0), m(row, 1), m(row, 2), m(row, 3));
    }
    return out;
}

}  // namespace

void TesrC::OnInit() {
    CLog::Log("TesrC->OnInit");
    CLog::Log("开始计时器");
}

void TesrC::Updata(float, float) {
    // Any scale other than 0 goes to 0, and the next press gives 1: 0.5 becomes 0, then 1.
    if (engine::Input::GetKeyDown(engine::KeyCode::P))
        engine::Time::SetTimeScale(engine::Time::timeScale() == 0 ? 1.0f : 0.0f);
    // Fetched after the pause key is handled, so P works even when there is no timer module.
    auto timers = GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>();
    if (!timers) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) timers->RemoveVorixTimer(Timer1);
    if (engine::Input::GetKeyDown(engine::KeyCode::W)) timers->RemoveVorixTimer(Timer2);
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) timers->RemoveVorixTimer(Timer3);
}

void TesrC::OnDispose() {
    CLog::Log("TesrC->OnDispose");
    ClearInstance();
}

void TesrC::EverM() { CLog::Log("单独EverM"); }
void TesrC::EverySce() { CLog::Log("每秒回调"); }
void TesrC::EverSce() { CLog::Log("单独每秒"); }
void TesrC::Complete() { CLog::Log("倒计时结束"); }

void TestDataManager::OnInit() {
    CLog::Log("TestDataManager->OnInit");
    CLog::Log("str:" + ReadLocalData());
}

void TestDataManager::OnSave() {
    CLog::Log("TestDataManager->OnSave");
    SaveLocalData(tt);
}

void TestDataManager::OnRelease() { CLog::Log("TestDataManager->OnRelease"); }

void Test::Awake() { transform()->SetPosition(engine::Vector3(1, 1, 1)); }

void Test::Update() {
    auto t = transform();
    // The matrix rotates first and moves second, so the position turns about the world origin and
    // rises by the frame time. With no rotation and a frame of 0.02, (1, 1, 1) becomes (1, 1.02,
    // 1).
    const engine::Matrix4x4 m =
        engine::Matrix4x4::TRS(engine::Vector3(0, engine::Time::deltaTime(), 0), t->rotation(), engine::Vector3(1, 1, 1));
    CLog::Log(Text(m));
    const engine::Vector3 old = t->position();
    t->SetPosition(m.MultiplyPoint3x4(old));
    CLog::Log(engine::cs::Format("{0},,{1},,{2}", Text(t->position()), Text(old), Text(m)));
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::TestDataManager)
REFLECT_DEFINE(::Proj_Brov3D::Test)

#pragma once
// Fixture of the ball game's logic tests: a fresh engine and framework state, the shipped
// tables, the saved models of the data-manager pool in the test's data root, the controllers
// initialised as the logic module does, driven every frame by a small stand-in for the module,
// and the play scene built so the launcher brings the table up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/GamePath.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Skin.h"
#include "tests/support/EngineTest.h"

namespace Proj_pemto::testing {

using Ball::BallControl;
using Ball::BallType;
using Ball::BallView;
using engine::Ref;
using engine::Vector3;

// Updates the controllers each frame in registration order, as the logic module does.
class ControllerDriver : public engine::Behaviour {
public:
    void Update() override {
        float dt = engine::Time::deltaTime(), real = engine::Time::unscaledDeltaTime();
        if (BallControl::HasInstance()) BallControl::I().Updata(dt, real);
        if (LevelControl::HasInstance()) LevelControl::I().Updata(dt, real);
    }
};

class PemtoTest : public engine::testing::EngineTest {
protected:
    static constexpr float kStep = 0.02f;  // one fixed step per frame

    void SetUp() override {
        EngineTest::SetUp();
        ResetAll();
        SetUpFramework();
    }
    // The framework state, tables, saved models and controllers of a fresh visit.
    void SetUpFramework() {
        engine::Screen::SetResolution(720, 1280);
        GameFrame::AppSetting::IsIgnoreSDK = true;
        GameFrame::AppSetting::SetMineGameName("Proj_pemto");
        GameFrame::GlobalData::MineAppName = "Proj_pemto";
        GameFrame::UserDataPrefs::OnInit();
        GameFrame::GamePath::Instance().FindMineGamePath();
        ASSERT_TRUE(ConfigMgr::Instance().LoadFolder(PLAYBOX_SOURCE_DIR "/assets/Proj_pemto/Data/Config"));
        InitControllers();
    }
    void TearDown() override {
        Dispose();
        ResetAll();
        EngineTest::TearDown();
    }
    static void ResetAll() {
        GameFrame::MsgDispatcher::ClearEvent();
        GameFrame::DataManagerPool::ResetForTests();
        GameFrame::GameFrameEntry::ResetForTests();
        GameFrame::UpdateManager::ResetForTests();
        GameFrame::UserDataPrefs::ResetForTests();
        GameFrame::GamePath::ResetForTests();
        GameFrame::GlobalData::ResetForTests();
        GameFrame::AppSetting::ResetForTests();
        GameFrame::CLog::ResetForTests();
        BallControl::ResetInstance();
        LevelControl::ResetInstance();
        Skin::SkinControl::ResetInstance();
        ConfigMgr::Reset();
        PlayHost::Reset();
        PlayFx::ClearRecord();
    }
    // The saved models load and the controllers initialise in registration order.
    void InitControllers() {
        GameFrame::DataManagerPool::Instance().OnInit();
        BallControl::I().OnInit();
        LevelControl::I().OnInit();
        Skin::SkinControl::I().OnInit();
        if (!driver_) driver_ = engine::GameObject::Create("ControllerDriver")->AddComponent<ControllerDriver>();
    }
    // Saves every model (unless told not to) and disposes the controllers, as the game's exit does.
    void Dispose(bool save = true) {
        if (save && GameFrame::DataManagerPool::Instance().Models()) GameFrame::DataManagerPool::Instance().SaveData(true);
        if (BallControl::HasInstance()) BallControl::I().OnDispose();
        if (LevelControl::HasInstance()) LevelControl::I().OnDispose();
        if (Skin::SkinControl::HasInstance()) Skin::SkinControl::I().OnDispose();
        BallControl::ResetInstance();
        LevelControl::ResetInstance();
        Skin::SkinControl::ResetInstance();
        GameFrame::DataManagerPool::ResetForTests();
    }
    // The app started anew: everything saved and torn down, a new engine, the game brought up.
    void RestartApp() {
        Dispose();
        ResetAll();
        RestartEngine();
        driver_.Reset();
        SetUpFramework();
    }
    // A later visit to the game: everything saved, torn down, and brought up again.
    void Reopen(bool save = true) {
        Dispose(save);
        InitControllers();
    }
    static LocalPlayHost& H() { return *PlayHost::Local(); }
    // Builds the play scene with the given launch count and waits for the table to come up.
    BallControl& Start(int launches = 30) {
        H().launchCount = launches;
        H().levelLaunchCount = launches;
        Ball::BallScene::Build();
        for (int i = 0; i < 30 && !BallControl::I().activeUpdate; ++i) Steps(1);
        EXPECT_TRUE(BallControl::I().activeUpdate) << "the table never came up";
        return BallControl::I();
    }
    // A touch on the table in the middle of the screen, released at once; true when a ball left.
    bool Shoot(float dragPixels = 0) {
        auto& l = *BallControl::I().launcherView;
        size_t before = BallControl::I().tableBalls().size();
        float x = static_cast<float>(engine::Screen::width()) / 2, y = static_cast<float>(engine::Screen::height()) / 2;
        l.BeginTouch(x, y);
        if (!l.isTouch) return false;
        if (dragPixels != 0) l.HoldTouch(x + dragPixels, y);
        l.EndTouch(x + dragPixels, y);
        return BallControl::I().tableBalls().size() > before;
    }
    // A ball of `number` put on the table at `pos`.
    Ref<BallView> Place(int number, const Vector3& pos) {
        BallControl& c = BallControl::I();
        auto v = c.GetBall();
        v->Init(number, pos);
        c.tableBalls().push_back(v);
        return v;
    }
    // Listens to a message for the rest of the test.
    void Listen(const std::string& key, std::function<void(const engine::BoxArray*)> f) {
        GameFrame::MsgDispatcher::AddEventListener(key, GameFrame::MsgDispatcher::EventHandler(std::move(f)));
    }
    // Radius of a resting ball of that number.
    float Radius(int number) { return BallControl::I().GetBallScale(number) * 1.0f; }
    void Steps(int n) { StepFrames(n, kStep); }
    std::vector<int> Numbers() {
        std::vector<int> out;
        for (const auto& b : BallControl::I().tableBalls()) out.push_back(b->ballPointId);
        return out;
    }
    int Count(int number) {
        int n = 0;
        for (int v : Numbers()) n += v == number ? 1 : 0;
        return n;
    }
    static int Played(int audioId) {
        const auto& s = PlayFx::Sounds();
        return static_cast<int>(std::count(s.begin(), s.end(), audioId));
    }
    static int Shown(int effectId) {
        const auto& s = PlayFx::Effects();
        return static_cast<int>(std::count(s.begin(), s.end(), effectId));
    }

    Ref<ControllerDriver> driver_;
};

}  // namespace Proj_pemto::testing

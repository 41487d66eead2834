// The logic-test fixture's set-up, tear-down and helpers.
#include "tests/games/pemto/logic/PemtoTestScene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Box.h"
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
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/PlayHost.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/MineGameMain.h"

namespace Proj_pemto::testing {

// The game's root, only to apply its engine settings (the shared defaults, then the ball game's
// heavier gravity and lower sleep threshold) as its start does.
class RootSettings : public MineGameMain {
public:
    void Apply() {
        MineGameDefaultProjectSetting();
        ApplyProjectSettings();
    }
};

// Updates the controllers each frame in registration order, as the logic module does.
class ControllerDriver : public engine::Behaviour {
public:
    // Scaled and unscaled frame time both go to each controller. The HasInstance checks matter
    // because this object outlives the controllers: Dispose drops them, and a frame run before
    // InitControllers then skips the calls.
    void Update() override {
        float dt = engine::Time::deltaTime(), real = engine::Time::unscaledDeltaTime();
        if (BallControl::HasInstance()) BallControl::I().Updata(dt, real);
        if (LevelControl::HasInstance()) LevelControl::I().Updata(dt, real);
    }
};

void PemtoTest::SetUp() {
    EngineTest::SetUp();
    // Clears static state an earlier test in the same process may have left, before anything new
    // is built on it.
    ResetAll();
    SetUpFramework();
}

void PemtoTest::SetUpFramework() {
    engine::Screen::SetResolution(720, 1280);
    GameFrame::AppSetting::IsIgnoreSDK = true;
    GameFrame::AppSetting::SetMineGameName("Proj_pemto");
    GameFrame::GlobalData::MineAppName = "Proj_pemto";
    GameFrame::UserDataPrefs::OnInit();
    GameFrame::GamePath::Instance().FindMineGamePath();
    // A failed load returns from this method at once, so the controllers are not initialised
    // without their tables.
    ASSERT_TRUE(ConfigMgr::Instance().LoadFolder(PLAYBOX_SOURCE_DIR "/assets/Proj_pemto/Data/Config"));
    InitControllers();
}

// Saving comes first because it still needs the paths and settings that ResetAll clears; the
// engine goes last.
void PemtoTest::TearDown() {
    Dispose();
    ResetAll();
    EngineTest::TearDown();
}

void PemtoTest::ResetAll() {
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

void PemtoTest::InitControllers() {
    // The pool goes first so that the saved models are loaded before a controller's OnInit runs.
    GameFrame::DataManagerPool::Instance().OnInit();
    BallControl::I().OnInit();
    LevelControl::I().OnInit();
    Skin::SkinControl::I().OnInit();
    // Created once and kept across Reopen, since a second driver would update the controllers
    // twice per frame.
    if (!driver_) driver_ = engine::GameObject::Create("ControllerDriver")->AddComponent<ControllerDriver>();
}

// Models are saved while the controllers still exist, and not at all when the pool has none. Every
// OnDispose runs before the first instance is dropped, so a controller can still reach the others
// while it shuts down.
void PemtoTest::Dispose(bool save) {
    if (save && GameFrame::DataManagerPool::Instance().Models()) GameFrame::DataManagerPool::Instance().SaveData(true);
    if (BallControl::HasInstance()) BallControl::I().OnDispose();
    if (LevelControl::HasInstance()) LevelControl::I().OnDispose();
    if (Skin::SkinControl::HasInstance()) Skin::SkinControl::I().OnDispose();
    BallControl::ResetInstance();
    LevelControl::ResetInstance();
    Skin::SkinControl::ResetInstance();
    GameFrame::DataManagerPool::ResetForTests();
}

void PemtoTest::RestartApp() {
    Dispose();
    ResetAll();
    RestartEngine();
    // Belongs to the engine just replaced; if it stayed set, InitControllers would create no
    // driver in the new one.
    driver_.Reset();
    SetUpFramework();
}

// Framework state and loaded tables stay as they are. With save false the files on disk are left
// untouched, so a save damaged by a test is what the next load reads.
void PemtoTest::Reopen(bool save) {
    Dispose(save);
    InitControllers();
}

void PemtoTest::ApplyGameEngineSettings() { std::make_shared<RootSettings>()->Apply(); }

LocalPlayHost& PemtoTest::H() { return *PlayHost::Local(); }

BallControl& PemtoTest::Start(int launches) {
    H().launchCount = launches;
    H().levelLaunchCount = launches;
    Ball::BallScene::Build();
    // Waits at most 30 frames of 0.02 s, 0.6 s of game time. A timeout fails the test but still
    // returns the controller.
    for (int i = 0; i < 30 && !BallControl::I().activeUpdate; ++i) Steps(1);
    EXPECT_TRUE(BallControl::I().activeUpdate) << "the table never came up";
    return BallControl::I();
}

// Plays a whole touch without running a frame, so a larger table count can only come from the
// launch itself. A launcher that refuses the touch gives false.
bool PemtoTest::Shoot(float dragPixels) {
    auto& l = *BallControl::I().launcherView;
    size_t before = BallControl::I().tableBalls().size();
    float x = static_cast<float>(engine::Screen::width()) / 2, y = static_cast<float>(engine::Screen::height()) / 2;
    l.BeginTouch(x, y);
    if (!l.isTouch) return false;
    if (dragPixels != 0) l.HoldTouch(x + dragPixels, y);
    l.EndTouch(x + dragPixels, y);
    return BallControl::I().tableBalls().size() > before;
}

// Bypasses the launcher: the ball is set up first, then joins the table list that Numbers and
// Count read.
Ref<BallView> PemtoTest::Place(int number, const Vector3& pos) {
    BallControl& c = BallControl::I();
    auto v = c.GetBall();
    v->Init(number, pos);
    c.tableBalls().push_back(v);
    return v;
}

// ResetAll clears all listeners, so a test that calls RestartApp has to listen again afterwards.
void PemtoTest::Listen(const std::string& key, std::function<void(const engine::BoxArray*)> f) {
    GameFrame::MsgDispatcher::AddEventListener(key, GameFrame::MsgDispatcher::EventHandler(std::move(f)));
}

float PemtoTest::Radius(int number) { return BallControl::I().GetBallScale(number) * 1.0f; }

// Numbers come in table order; sort them before comparing with a fixed list.
std::vector<int> PemtoTest::Numbers() {
    std::vector<int> out;
    for (const auto& b : BallControl::I().tableBalls()) out.push_back(b->ballPointId);
    return out;
}

int PemtoTest::Count(int number) {
    int n = 0;
    for (int v : Numbers()) n += v == number ? 1 : 0;
    return n;
}

// Counts since the last ResetAll, which empties the record; Reopen does not.
int PemtoTest::Played(int audioId) {
    const auto& s = PlayFx::Sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), audioId));
}

int PemtoTest::Shown(int effectId) {
    const auto& s = PlayFx::Effects();
    return static_cast<int>(std::count(s.begin(), s.end(), effectId));
}

}  // namespace Proj_pemto::testing

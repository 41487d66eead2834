// The ball game's play fixture: the reset of its singletons, the start-up through the loader and
// the helpers that drive its table and windows.
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

#include "app/launch/AppSortingLayers.h"
#include "app/launch/FrameworkServices.h"
#include "app/launch/GameFrameLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector3.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/pemto/GameRegistration.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/PlayHost.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/RedDotControl.h"
#include "games/pemto/root/Report.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "native/NativeLayer.h"
#include "sdk/widgets/UIVideoBtn.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_pemto::testing {

// Starts, resets and drives the ball game for every test built on PemtoPlay. SetUp clears the
// game's state, registers the layers, the native layer, the game and its scene, and packs the
// assets; EnterGame then goes through the loader and leaves a settled table, so a test calls it
// before it touches a window or the record. The state lives in singletons and static flags that
// outlast a test, which is why the same reset runs before a test, after it and at the start of a
// relaunch.
void ResetGameState() {
    ConfigMgr::Reset();
    Process::ProcessControl::ResetInstance();
    BallControl::DestroyInstance();
    BallControl::ResetInstance();
    LevelControl::ResetInstance();
    Skin::SkinControl::ResetInstance();
    Player::PlayerControl::ResetInstance();
    BallTask::BallTaskControl::ResetInstance();
    RedDot::RedDotControl::ResetInstance();
    PlayHost::Reset();
    MineGameMain::EnterGame = false;
    NewReportManager::isreportstartlevel = false;
    GameFrame::DataManagerPool::ResetForTests();
}

void PemtoPlay::SetUp() {
    LaunchTest::SetUp();
    // The drawing layers the app's launcher registers before any game starts ("Top" over windows).
    GameFrame::AppSortingLayers::Register();
    ResetGameState();
    StartNative();
    games::pemto::RegisterGame();
    GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
    PackRealAssets();
}

void PemtoPlay::TearDown() {
    // The game's state goes before the launch fixture beneath it is torn down, the reverse of the
    // order in SetUp.
    ResetGameState();
    LaunchTest::TearDown();
    engine::SortingLayer::Reset();
}

void PemtoPlay::StartNative() {
    native_ = native::NativeLayer::Install();
    native_->SetAnswer("isDebugVersion", true);
}

std::shared_ptr<GameFrame::UIModule> PemtoPlay::Windows() {
    return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
}

void PemtoPlay::EnterGame() {
    GameFrame::GlobalData::MineAppName = "Proj_pemto";
    VisitLoader();
    // A failed ASSERT_TRUE leaves only this helper: the failure is recorded, but the calling
    // test's body goes on.
    ASSERT_TRUE(StepUntil([] { return Open<MainFunUI>() && !Open<LoadingUI>() && MineGameMain::EnterGame; }, 900))
        << "the main window never opened";
    // The first start lays out start balls; their merges and rewards settle first.
    StepFrames(400, 0.02f);
    // Another reward window may follow the one just closed, so this repeats until none is open.
    while (auto reward = Open<CompoundUI>()) {
        reward->CloseSelf();
        StepFrames(60);
    }
    // A reward still pending could open its window in the middle of a test, so the list is emptied
    // before the table is reset.
    Player::PlayerControl::I().pendingCompoundRewards.clear();
    BallControl::I().ballMgr->ResetTableBall();
}

void PemtoPlay::Relaunch() {
    // Repeats the registrations of SetUp around an engine restart, but does not pack the assets
    // again.
    ResetGameState();
    Reset();
    RestartEngine();
    GameFrame::FrameworkServices::Install();
    GameFrame::GameFrameLoad::RegisterScene();
    engine::SceneManager::RegisterScene("MineGameMain", [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("SampleScene", [this](engine::Scene&) { ++menuScenes; });
    StartNative();
    games::pemto::RegisterGame();
    GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
    EnterGame();
}

Player::PlayerUserData& PemtoPlay::Record() { return Player::PlayerControl::I().Data(); }

void PemtoPlay::PlacePair(int number, float z) {
    auto& c = BallControl::I();
    const float r = c.GetBallScale(number);
    // The centres lie slightly less than 2r apart: for r = 1 the offsets are 1.95 and 0.3, a
    // distance of about 1.97.
    for (const Vector3& p : {Vector3(0, r, z), Vector3(2 * r - 0.05f, r + 0.3f, z)}) {
        auto v = c.GetBall();
        v->Init(number, p);
        c.tableBalls().push_back(v);
    }
}

bool PemtoPlay::TapObject(const Ref<engine::GameObject>& go) {
    // True means only that a tap was sent, not that the button took it.
    if (!go || !go->activeInHierarchy()) return false;
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(go));
    return true;
}

void PemtoPlay::WatchVideoUnder(const Ref<engine::GameObject>& go, const std::string& name) {
    ASSERT_TRUE(go) << name;
    auto video = go->GetComponentInChildren<GameFrame::UIVideoBtn>(true);
    ASSERT_TRUE(video) << name;
    // Calls the callback directly, with no click, so a test can deliver the same result twice to
    // check that it pays once.
    video->VideoCallBack("", true);
}

}  // namespace Proj_pemto::testing

#pragma once
// The ball game entered through the loader with its packaged assets, for tests of its screens:
// a reset of every game singleton, the start-up to the main window, and taps, video results and
// placed ball pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "sdk/widgets/UIVideoBtn.h"
#include "framework/launch/GameRootRegistry.h"
#include "framework/ui/UIModule.h"
#include "games/pemto/GameRegistration.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/RedDotControl.h"
#include "games/pemto/root/Report.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "native/NativeLayer.h"
#include "tests/app/launch/LaunchTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_pemto::testing {

using Ball::BallControl;
using Ball::BallView;
using engine::Ref;
using engine::Vector3;
using namespace UI::MainMenu;

inline void ResetGameState() {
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
    MineGameMain::ConfigLoaded = false;
    NewReportManager::isreportstartlevel = false;
    GameFrame::DataManagerPool::ResetForTests();
}

class PemtoPlay : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        ResetGameState();
        StartNative();
        games::pemto::RegisterGame();
        GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
        PackRealAssets();
    }
    void TearDown() override {
        ResetGameState();
        LaunchTest::TearDown();
    }
    void StartNative() {
        native_ = native::NativeLayer::Install();
        native_->SetAnswer("isDebugVersion", true);
    }
    static std::shared_ptr<GameFrame::UIModule> Windows() {
        return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    }
    template <class T>
    static std::shared_ptr<T> Open() {
        auto ui = Windows();
        return ui ? ui->GetUI<T>() : nullptr;
    }
    // Enters the game from the loader until the main window is up and the loading window gone.
    void EnterGame() {
        GameFrame::GlobalData::MineAppName = "Proj_pemto";
        VisitLoader();
        ASSERT_TRUE(StepUntil([] { return Open<MainFunUI>() && !Open<LoadingUI>() && MineGameMain::EnterGame; }, 900))
            << "the main window never opened";
        // The first start lays out start balls; their merges and rewards settle first.
        StepFrames(400, 0.02f);
        while (auto reward = Open<CompoundUI>()) {
            reward->CloseSelf();
            StepFrames(60);
        }
        Player::PlayerControl::I().pendingCompoundRewards.clear();
        BallControl::I().ballMgr->ResetTableBall();
    }
    // A fresh start of the app on the same data folder.
    void Relaunch() {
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
    static Player::PlayerUserData& Record() { return Player::PlayerControl::I().Data(); }
    // Two balls of a number touching on the table.
    void PlacePair(int number, float z = 8) {
        auto& c = BallControl::I();
        const float r = c.GetBallScale(number);
        for (const Vector3& p : {Vector3(0, r, z), Vector3(2 * r - 0.05f, r + 0.3f, z)}) {
            auto v = c.GetBall();
            v->Init(number, p);
            c.tableBalls().push_back(v);
        }
    }
    // The outlet of an open window.
    template <class W>
    static Ref<engine::GameObject> Outlet(const std::shared_ptr<W>& w, const std::string& name) {
        auto it = w->objectList.find(name);
        return it == w->objectList.end() ? Ref<engine::GameObject>() : it->second;
    }
    // Presses a button outlet of a window through the event system (a tap on its centre).
    template <class W>
    bool Tap(const std::shared_ptr<W>& w, const std::string& name) {
        auto go = Outlet(w, name);
        if (!go || !go->activeInHierarchy()) return false;
        engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(go));
        return true;
    }
    // The video button's result, as the ad layer reports a video watched to the end.
    template <class W>
    static void WatchVideo(const std::shared_ptr<W>& w, const std::string& name) {
        auto go = Outlet(w, name);
        ASSERT_TRUE(go) << name;
        auto video = go->template GetComponentInChildren<GameFrame::UIVideoBtn>(true);
        ASSERT_TRUE(video) << name;
        video->VideoCallBack("", true);
    }
    std::shared_ptr<native::NativeLayer> native_;
};

}  // namespace Proj_pemto::testing

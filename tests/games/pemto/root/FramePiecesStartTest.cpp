// The framework's scene pieces as the ball game's own start-up places them: the frame-rate
// quality check and the physics rate on the game root, and the release switch on the developer
// buttons of the play scene, which a release build hides from their first frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/scene/QualitySettings.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/widgets/PhysicsUpdateRate.h"
#include "framework/kernel/widgets/QualityCheck.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/pemto/GameRegistration.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/root/ProcessControl.h"
#include "native/NativeLayer.h"
#include "tests/app/launch/LaunchTest.h"

namespace Proj_pemto::testing {
namespace {

void ResetGameState() {
    ConfigMgr::Reset();
    Process::ProcessControl::ResetInstance();
    MineGameMain::EnterGame = false;
    GameFrame::DataManagerPool::ResetForTests();
}

engine::Ref<engine::GameObject> SceneRoot(const std::string& name) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene) return {};
    for (const auto& go : scene->GetRootGameObjects()) {
        if (go && go->name() == name) return go;
    }
    return {};
}

class FramePiecesStart : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        ResetGameState();
        native_ = native::NativeLayer::Install();
        games::pemto::RegisterGame();
        GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
        PackRealAssets({"Proj_pemto"});
    }
    void TearDown() override {
        ResetGameState();
        LaunchTest::TearDown();
    }
    std::shared_ptr<native::NativeLayer> native_;

    // Starts the game as a debug or release build and checks the three pieces.
    void StartAndCheck(bool debugBuild) {
        native_->SetAnswer("isDebugVersion", debugBuild);
        // A step the game does not use, so the start's own setting shows.
        engine::Time::SetFixedDeltaTime(0.05f);
        GameFrame::GlobalData::MineAppName = "Proj_pemto";
        VisitLoader();
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(SceneRoot("objDebug")); }, 900))
            << "the play scene with its developer buttons was never built";
        StepFrames(100);

        auto root = engine::GameObject::Find("MineGameMain");
        ASSERT_TRUE(root);
        auto check = root->GetComponent<GameFrame::QualityCheck>();
        ASSERT_TRUE(check);
        // It measures from the start, on the level the game's settings chose.
        EXPECT_GT(check->realtimeFPS, 0.0f);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
        auto rate = root->GetComponent<GameFrame::PhysicsUpdateRate>();
        ASSERT_TRUE(rate);
        EXPECT_EQ(rate->updatesPerSecond, 50);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 50);

        EXPECT_EQ(SceneRoot("objDebug")->activeSelf(), debugBuild);
    }
};

TEST_F(FramePiecesStart, ADebugBuildKeepsTheDeveloperButtons) { StartAndCheck(true); }

TEST_F(FramePiecesStart, HalfAMinuteOfSlowFramesLowersTheQualityOneLevel) {
    StartAndCheck(false);
    ASSERT_FALSE(HasFatalFailure());
    StepSeconds(29.0f, 1.0f / 20);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    StepSeconds(4.0f, 1.0f / 20);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(FramePiecesStart, AReleaseBuildHidesTheDeveloperButtons) { StartAndCheck(false); }

}  // namespace
}  // namespace Proj_pemto::testing

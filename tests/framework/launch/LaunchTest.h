#pragma once
// LaunchTest: a fresh engine and a launch state with nothing left from an earlier test.
#include "engine/core/SceneManager.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/launch/FrameworkServices.h"
#include "framework/launch/GameFrameLoad.h"
#include "framework/ui/TransitionAnima.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {

class LaunchTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
        FrameworkServices::Install();
        GameFrameLoad::RegisterScene();
        engine::SceneManager::RegisterScene("MineGameMain", [this](engine::Scene&) { ++gameScenes; });
        engine::SceneManager::RegisterScene("SampleScene", [this](engine::Scene&) { ++menuScenes; });
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        GameFrameEntry::ResetForTests();
        GameFrameHooks::ResetForTests();
        MsgDispatcher::ClearEvent();
        UpdateManager::ResetForTests();
        AppSetting::ResetForTests();
        CLog::ResetForTests();
        GlobalData::ResetForTests();
        UserDataPrefs::ResetForTests();
        LangModule::ResetForTests();
        GameFrameLoad::ResetForTests();
        PLXSDKManager::ResetForTests();
        TransitionAnima::ResetForTests();
    }
    void VisitLoader() { engine::SceneManager::LoadScene("GameFrameLoad"); }

    int gameScenes = 0;
    int menuScenes = 0;
};

}  // namespace GameFrame::testing

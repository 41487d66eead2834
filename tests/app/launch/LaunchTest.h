/*
 * Gives the launch tests a common fixture that clears the framework's static state, installs its
 * services and registers the loader next to two scenes that only count their loads. A test starts
 * a flow, steps frames until a condition holds and reads the counters to see where the flow
 * arrived. A derived fixture calls this SetUp before its own set-up and this TearDown after its
 * own clean-up, because both run Reset.
 */
#pragma once
// LaunchTest: a fresh engine and a launch state with nothing left from an earlier test.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetPacker.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Paths.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "app/launch/FrameworkServices.h"
#include "app/launch/GameFrameLoad.h"
#include "framework/ui/TransitionAnima.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {

class LaunchTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Also runs ahead of the test, since the state is static and code outside this fixture may
        // have touched it; it precedes Install so that the fresh services are not reset.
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
    // Packs the app's own assets/ into this test's packaged folder, as the build does (only the
    // games named, when some are, with the app's own resources).
    void PackRealAssets(std::vector<std::string> games = {}) {
        engine::PackOptions o;
        o.games = std::move(games);
        o.assetsRoot = std::string(PLAYBOX_SOURCE_DIR) + "/assets";
        o.outputRoot = engine::Paths::streamingAssetsPath();
        std::string key = GameConst::PLXKey();
        // Holds its own copy of the key, and views the characters as bytes without copying them.
        o.encryptNameMap = [key](std::string_view plain) {
            return XXTEAHelper::Encrypt(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), key);
        };
        engine::PackReport report = engine::AssetPacker::Pack(o);
        // A failed ASSERT leaves only this function; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
    }
    // Steps frames until `done` holds, at most `maxFrames`; false when it never did.
    template <class Pred>
    bool StepUntil(Pred done, int maxFrames = 300) {
        // `done` is asked before each step, so no frame runs when it already holds, and once more
        // at the end. With maxFrames = 2 and no success it is called three times, so it should
        // have no side effects.
        for (int i = 0; i < maxFrames && !done(); ++i) StepFrames(1);
        return done();
    }

    // Both counters start at zero for each test, as GoogleTest builds a new fixture object every
    // time.
    int gameScenes = 0;
    int menuScenes = 0;
};

}  // namespace GameFrame::testing

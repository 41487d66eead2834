/*
 * Checks how SDKExtension answers whether an SDK function is open and how it ties buttons to that
 * answer. The fixture replaces the native query with one that counts its calls, so the tests can
 * tell a cached answer from a fresh one. Button tests go on through PLXSDKManager, which holds the
 * registered action and the list of bound buttons for each function.
 */
#include "sdk/widgets/SDKExtension.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/kernel/core/AppSetting.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::UI::Button;

class SDKExtensionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Indexing the maps creates missing entries, so a switch that no test has opened answers
        // false and its count starts from 0.
        PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) {
            ++asked[f];
            return open[f];
        };
    }
    void TearDown() override {
        AppSetting::ResetForTests();
        EngineTest::TearDown();
    }
    engine::Ref<Button> MakeButton(const std::string& name) {
        return engine::GameObject::CreateUI(name)->AddComponent<Button>();
    }

    // How often the native query ran for each function.
    std::map<SDKOpenFunction, int> asked;
    // The answer the native query gives for each function.
    std::map<SDKOpenFunction, bool> open;
};

// The first call asks and stores true. After the switch is turned off, a call without refresh
// still answers true and the count stays 1. Each of the two refreshing calls asks again, which
// makes 3.
TEST_F(SDKExtensionTest, CachedStateIsAskedOnceUnlessRefreshed) {
    open[SDKOpenFunction::ShowShare] = true;
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::ShowShare));
    open[SDKOpenFunction::ShowShare] = false;
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::ShowShare, false));
    EXPECT_EQ(asked[SDKOpenFunction::ShowShare], 1);
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::ShowShare, true));
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::ShowShare, true));
    EXPECT_EQ(asked[SDKOpenFunction::ShowShare], 3);
}

// The switch is open natively, yet both calls answer false and the count stays 0: the ignore
// setting is tested before the query, even when a refresh is demanded.
TEST_F(SDKExtensionTest, IgnoredSdkAnswersClosedWithoutAsking) {
    AppSetting::IsIgnoreSDK = true;
    open[SDKOpenFunction::DesignMode] = true;
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::DesignMode, true));
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::DesignMode));
    EXPECT_EQ(asked[SDKOpenFunction::DesignMode], 0);
}

TEST_F(SDKExtensionTest, WithoutANativeLayerEverySwitchIsClosed) {
    PLXSDKManager::nativeSwitchQuery = nullptr;
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, true));
}

TEST_F(SDKExtensionTest, BoundButtonsFollowTheSwitchAndRunItsAction) {
    open[SDKOpenFunction::ShowPolicy] = true;
    std::vector<std::string> runs;
    // Records the first argument, or "none" for a button bound without arguments, which shows what
    // each press passed on.
    PLXSDKManager::Instance()->RegisterFunctionAction(SDKOpenFunction::ShowPolicy, [&](const engine::BoxArray& args) {
        runs.push_back(args.empty() ? std::string("none") : args[0].Get<std::string>());
    });
    auto shown = MakeButton("policy");
    auto withArgs = MakeButton("policy2");
    auto hidden = MakeButton("banhao");
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowPolicy, {shown});
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowPolicy, withArgs, {std::string("tab")});
    // This function's switch was never opened, so binding hides the button.
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowGameBanHao, {hidden});
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_FALSE(hidden->gameObject()->activeSelf());

    shown->Press();
    withArgs->Press();
    EXPECT_EQ(runs, (std::vector<std::string>{"none", "tab"}));
    EXPECT_EQ(PLXSDKManager::Instance()->BoundButtons(SDKOpenFunction::ShowPolicy).size(), 2u);

    // Destroying one of the two bound buttons and binding a third leaves 2: the dead entry is
    // dropped, where keeping it would give 3.
    engine::Object::DestroyImmediate(shown->gameObject());
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowPolicy, {MakeButton("policy3")});
    EXPECT_EQ(PLXSDKManager::Instance()->BoundButtons(SDKOpenFunction::ShowPolicy).size(), 2u);
}

TEST_F(SDKExtensionTest, AnEmptyButtonIsLoggedAndSkipped) {
    // An empty reference in the list is logged as an error and never stored, so later passes over
    // the bound buttons do not meet it.
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowShare, {engine::Ref<Button>()});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "BindFunctionBtn"));
    EXPECT_TRUE(PLXSDKManager::Instance()->BoundButtons(SDKOpenFunction::ShowShare).empty());
}

}  // namespace
}  // namespace GameFrame

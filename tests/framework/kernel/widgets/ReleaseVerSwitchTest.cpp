/*
 * Checks that ReleaseVerSwitch leaves its object active only in a debug build that is not packaged
 * as a version. Both inputs are static, so each case sets them before it creates the object.
 */
#include "framework/kernel/widgets/ReleaseVerSwitch.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/GlobalData.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class ReleaseVerSwitchTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // These statics outlive the fixture; left set, they would decide the results of later
        // tests.
        GlobalData::isDebugBuildSource = nullptr;
        AppSetting::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(ReleaseVerSwitchTest, DebugObjectsShowOnlyInDebugBuilds) {
    struct Case {
        const char* name;
        bool debugBuild;
        bool versionPackage;
        bool active;
    };
    const Case cases[] = {
        {"debug build", true, false, true},
        {"release build", false, false, false},
        {"debug build packaged as a version", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Captures the case by value, since the static source can be called after the loop
        // variable is gone.
        GlobalData::isDebugBuildSource = [c] { return c.debugBuild; };
        AppSetting::IsVersionPackage = c.versionPackage;
        auto go = engine::GameObject::Create("Debug");
        go->AddComponent<ReleaseVerSwitch>();
        // Gives the component a frame to act before the object's state is read.
        StepFrames(1);
        EXPECT_EQ(go->activeSelf(), c.active);
    }
}

}  // namespace
}  // namespace GameFrame

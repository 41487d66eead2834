// The table camera and touch area follow the screen's shape; the developer buttons stay out of
// release builds.
#include <gtest/gtest.h>

#include "engine/debuggui/GUI.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/data/GlobalData.h"
#include "games/pemto/root/SceneAdapt.h"
#include "tests/support/EngineTest.h"

namespace Proj_pemto::testing {
namespace {

class SceneAdaptTest : public engine::testing::EngineTest {};

TEST_F(SceneAdaptTest, CameraAndTouchAreaFollowTheScreenRatio) {
    struct Case {
        int w, h;
        float fov, dz, scaleZ;
    } cases[] = {
        {1080, 1620, 50, 0, 1},                        // wider than 16:9: untouched
        {1080, 1920, 60, 0, 1},                        // exactly 16:9: t = 0
        {1080, 2340, 63, 1, 2340.0f / 1080 / 1.7777778f},  // beyond the largest ratio
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        engine::Screen::SetResolution(c.w, c.h);
        auto go = engine::GameObject::Create("tableCamera");
        go->SetActive(false);
        go->AddComponent<engine::Camera>()->fieldOfView = 50;
        go->AddComponent<SceneAdapt>()->IsAdaptCavans = true;
        go->AddComponent<TableTouchAdapt>();
        go->SetActive(true);
        EXPECT_NEAR(go->GetComponent<engine::Camera>()->fieldOfView, c.fov, 1e-3f);
        EXPECT_NEAR(go->transform()->position().z, c.dz, 1e-4f);
        EXPECT_NEAR(go->transform()->localScale().z, c.scaleZ, 1e-4f);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(SceneAdaptTest, DeveloperButtonsDrawOnlyOutsideReleaseBuilds) {
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug);
        GameFrame::GlobalData::isDebugBuildSource = [debug] { return debug; };
        engine::DebugGUI::GUI::ResetForTests();
        auto go = engine::GameObject::Create("TestDebug");
        go->AddComponent<TestDebug>();
        engine::DebugGUI::GUI::Pass();
        // Without the game's language module the buttons are captioned with their keys.
        EXPECT_EQ(engine::DebugGUI::GUI::Shows(engine::DebugGUI::ElementKind::Button, "RWM.Debug.GameOver"), debug);
        engine::Object::DestroyImmediate(go);
    }
    GameFrame::GlobalData::isDebugBuildSource = {};
}

}  // namespace
}  // namespace Proj_pemto::testing

/*
 * Checks which screen points count as being over UI, and how a model's click reacts to the answer.
 * The first fixture puts one image on each of two canvases, so a hit can be told apart by canvas;
 * its tests query the shared checker directly, or install the hook and call the model's mouse
 * handler by hand while a touch is held. The second fixture takes the whole path instead, from
 * injected mouse input through a camera to a collider.
 */
#include "framework/ui/ClickIsOverUI.h"

#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRuntime.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/ui/ModelClick.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

namespace ui = engine::testing::ui;

class ClickIsOverUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UI::UIRuntime::ResetForTests();
        GameFrameHooks::ResetForTests();
        first = ui::CreateCanvas("First");
        ui::CreateImage("Panel", first, {100, 100}, {100, 100});
        second = ui::CreateCanvas("Second");
        ui::CreateImage("Badge", second, {400, 400}, {50, 50});
        // The first test queries without stepping a frame, so the UI is updated here, once both
        // canvases stand.
        engine::UI::UIRuntime::UpdateNow();
    }
    void TearDown() override {
        GameFrameHooks::ResetForTests();
        EngineTest::TearDown();
    }
    engine::Ref<engine::GameObject> first, second;
};

TEST_F(ClickIsOverUITest, AnyRaycasterOrOnlyTheGivenCanvas) {
    auto& over = ClickIsOverUI::Instance();
    EXPECT_TRUE(over.IsPointerOverUIObject({100, 100}));
    EXPECT_TRUE(over.IsPointerOverUIObject({400, 400}));
    EXPECT_FALSE(over.IsPointerOverUIObject({700, 50}));
    auto firstCanvas = first->GetComponent<engine::UI::Canvas>();
    EXPECT_TRUE(over.IsPointerOverUIObject(firstCanvas, {100, 100}));
    EXPECT_FALSE(over.IsPointerOverUIObject(firstCanvas, {400, 400}));
    // An empty canvas reference gives false even at a point the panel covers; it does not fall
    // back to searching all canvases.
    EXPECT_FALSE(over.IsPointerOverUIObject(engine::Ref<engine::UI::Canvas>(), {100, 100}));
    EXPECT_EQ(&ClickIsOverUI::Instance(), &over);
}

TEST_F(ClickIsOverUITest, ModelClickIgnoresTouchesOverTheUIUnlessTold) {
    ClickIsOverUI::InstallHook();
    auto model = engine::GameObject::Create("Plane")->AddComponent<ModelClick>();
    int clicks = 0;
    model->clickEvent.push_back([&] { ++clicks; });
    // One action adds 1 and the other 10, so each full press adds exactly 11 and a skipped action
    // would show in the total.
    model->clickEvent.push_back([&] { clicks += 10; });
    model->MouseDown();
    EXPECT_EQ(clicks, 11);

    engine::InputInjector::TouchBegin(0, {100, 100});
    StepFrames(1);
    model->MouseDown();
    EXPECT_EQ(clicks, 11);
    // The same touch on the panel still rests there; with the check off the press counts and the
    // total goes from 11 to 22.
    model->needCheck = false;
    model->MouseDown();
    EXPECT_EQ(clicks, 22);
    engine::InputInjector::TouchEnd(0, {100, 100});
    StepFrames(1);

    model->needCheck = true;
    // The check is on again, but no image lies at this point, so the press counts and the total
    // reaches 33.
    engine::InputInjector::TouchBegin(0, {700, 50});
    StepFrames(1);
    model->MouseDown();
    EXPECT_EQ(clicks, 33);
}

}  // namespace
}  // namespace GameFrame

namespace GameFrame {
namespace {

class ModelClickPressTest : public engine::testing::EngineTest {};

// A press on the model's 3D collider, seen through the main camera, runs its actions.
TEST_F(ModelClickPressTest, APressOnTheModelsColliderRunsItsActions) {
    engine::Screen::SetResolution(1000, 1000);
    auto camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = true;
    // Half the view height is 5 units, so 1000 pixels span 10 units and the unit box covers pixels
    // 450 to 550. The press at (500, 500) hits it; the one at (900, 900) is 4 units off on both
    // axes.
    cam->orthographicSize = 5;
    auto model = engine::GameObject::Create("Plane");
    model->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 1, 1);
    auto click = model->AddComponent<ModelClick>();
    int clicks = 0;
    click->clickEvent.push_back([&] { ++clicks; });
    engine::InputInjector::MouseMove({500, 500});
    StepFrames(1);
    engine::InputInjector::MouseDown(0);
    StepFrames(1);
    // The button is released before the pointer moves, so the second MouseDown is a new press and
    // not a held one.
    engine::InputInjector::MouseUp(0);
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    engine::InputInjector::MouseMove({900, 900});
    StepFrames(1);
    engine::InputInjector::MouseDown(0);
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace GameFrame

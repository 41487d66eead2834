#include "engine/debuggui/GUI.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/debuggui/LogViewer.h"
#include "tests/support/EngineTest.h"

namespace engine::DebugGUI {
namespace {

class Counter : public Behaviour, public IGUIDrawer {
public:
    int presses = 0;
    std::string value = "start";
    void OnGUI() override {
        GUI::BeginArea(Rect(0, 0, 100, 100));
        value = GUI::TextField(value);
        if (GUI::Button("+")) ++presses;
        GUI::EndArea();
    }

protected:
    void OnEnable() override { GUI::AddDrawer(this); }
    void OnDisable() override { GUI::RemoveDrawer(this); }
};

class GUITest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GUI::ResetForTests();
    }
    void TearDown() override {
        GUI::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(GUITest, EachFrameRecordsWhatDrawersDrawAndAnswersQueuedInput) {
    auto counter = GameObject::Create("Panel")->AddComponent<Counter>();
    StepFrames(1);
    ASSERT_EQ(GUI::Drawn().size(), 4u);
    EXPECT_EQ(GUI::Drawn()[1].kind, ElementKind::TextField);
    EXPECT_EQ(GUI::Drawn()[1].text, "start");
    GUI::Click("+");
    GUI::Type("typed");
    StepFrames(1);
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(counter->value, "typed");
    EXPECT_TRUE(GUI::Drawn()[2].pressed);
    // Input is for one pass only.
    StepFrames(1);
    EXPECT_EQ(counter->presses, 1);
    counter->SetEnabled(false);
    StepFrames(1);
    EXPECT_TRUE(GUI::Drawn().empty());
}

TEST_F(GUITest, TheLogViewerKeepsLinesAndOpensFromItsButton) {
    auto viewer = LogViewer::Create();
    EXPECT_EQ(viewer->gameObject()->name(), LogViewer::kObjectName);
    Log::Error("broken save");
    StepFrames(1);
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Log"));
    EXPECT_FALSE(GUI::Shows(ElementKind::Label, "broken save"));
    GUI::Click("Log");
    StepFrames(2);
    EXPECT_TRUE(viewer->show);
    EXPECT_TRUE(GUI::Shows(ElementKind::Label, "broken save"));
    bool onCustom = true;
    viewer->customPageListener = [&](bool on) { onCustom = on; };
    StepFrames(1);
    EXPECT_FALSE(onCustom);
    GUI::Click("Custom");
    StepFrames(2);
    EXPECT_TRUE(onCustom);
    GUI::Click("Clear");
    StepFrames(1);
    EXPECT_TRUE(viewer->lines().empty());
}

}  // namespace
}  // namespace engine::DebugGUI

/*
 * Tests how toggles in one group keep a single one on, and in which order they report it. The
 * fixture makes three toggles, T0 to T2, with T0 on, and lets them write their changes to one
 * shared log. Tests tap a toggle or set it from code, then compare the log and the states.
 * Changing one toggle can change another through the group, so the tests look at both.
 */
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

using engine::testing::ui::CreateCanvas;
using engine::testing::ui::CreateImage;
using engine::testing::ui::TapAt;

class ToggleGroupTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
        canvas = CreateCanvas();
        group = canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The centres lie at x 200, 500 and 800, and the taps in the tests aim at these
            // points.
            auto go = CreateImage("T" + std::to_string(i), canvas, Vector2(200.0f + 300 * i, 960), {100, 100});
            auto t = go->AddComponent<Toggle>();
            // The starting state is set silently and before the listener is added, so the log is
            // empty when a test begins.
            t->SetIsOnWithoutNotify(i == 0);
            t->SetGroup(group);
            // Adds for instance "T2+" when T2 goes on and "T2-" when it goes off. With one log for
            // the three, the order between toggles can be checked too.
            t->onValueChanged += [this, i](bool on) { log.push_back("T" + std::to_string(i) + (on ? "+" : "-")); };
            toggles.push_back(t);
        }
    }

    Ref<GameObject> canvas;
    Ref<ToggleGroup> group;
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, TurningOneOnReportsTheOldOneOffFirst) {
    // Hits T2. T0 must report off before T2 reports on, so a listener does not hear of two toggles
    // being on.
    TapAt({800, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"T0-", "T2+"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    ASSERT_EQ(group->ActiveToggles().size(), 1u);
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
}

TEST_F(ToggleGroupTest, TheOnToggleStaysOnUnlessSwitchingOffIsAllowed) {
    // Taps the toggle that is already on. The group refuses to be left with none until
    // allowSwitchOff is set.
    TapAt({200, 960});
    EXPECT_TRUE(toggles[0]->isOn());
    group->allowSwitchOff = true;
    log.clear();
    TapAt({200, 960});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"T0-"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, WithoutNotifyChangesStateSilently) {
    // Silent concerns the callbacks only: the group still switches T0 off.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
}

TEST_F(ToggleGroupTest, CheckmarkFollowsTheState) {
    auto mark = GameObject::CreateUI("Mark", toggles[1]->transform());
    toggles[1]->graphic = mark->AddComponent<Image>();
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->graphic->enabled());
    // T1 is not touched here. It goes off through the group, and its mark must follow that as
    // well.
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[1]->graphic->enabled());
}

}  // namespace
}  // namespace engine::UI

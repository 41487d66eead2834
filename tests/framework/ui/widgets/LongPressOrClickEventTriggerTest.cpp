/*
 * Checks that one press ends in either a long press or a click, not both. One test taps through
 * the UI hierarchy, while the others call the pointer handlers directly in the order down, up,
 * click. The tests keep the trigger's own default threshold, so stepping one second must be enough
 * to pass it.
 */
#include "framework/ui/widgets/LongPressOrClickEventTrigger.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

namespace ui = engine::testing::ui;
using engine::UI::PointerEventData;

class LongPressOrClickEventTriggerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto canvas = ui::CreateCanvas("Main");
        trigger = ui::CreateImage("Hold", canvas, {100, 100}, {80, 80})->AddComponent<LongPressOrClickEventTrigger>();
        trigger->onLongPress += [this] { ++longPresses; };
        trigger->onClick += [this] { ++clicks; };
    }
    engine::Ref<LongPressOrClickEventTrigger> trigger;
    PointerEventData data;
    int longPresses = 0;
    int clicks = 0;
};

TEST_F(LongPressOrClickEventTriggerTest, ShortTapRaisesOnlyTheClick) {
    ASSERT_TRUE(ui::ClickPath("Main/Hold"));
    // The extra second shows that the tap really ended the press and that no long press follows
    // late.
    StepSeconds(1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longPresses, 0);
}

TEST_F(LongPressOrClickEventTriggerTest, ReleaseAfterLongPressRaisesNoClick) {
    trigger->OnPointerDown(data);
    StepSeconds(1.0f);
    trigger->OnPointerUp(data);
    // The click is delivered after the long press has fired, and the trigger has to swallow it.
    trigger->OnPointerClick(data);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(LongPressOrClickEventTriggerTest, MovingReleaseStillClicksWhenTheClickArrives) {
    trigger->OnPointerDown(data);
    PointerEventData up;
    // A release that moves by 20 does not cancel the click by itself; the click handler still
    // raises it, and the later second adds no long press.
    up.delta = {20, 0};
    trigger->OnPointerUp(up);
    trigger->OnPointerClick(up);
    StepSeconds(1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longPresses, 0);
}

}  // namespace
}  // namespace GameFrame

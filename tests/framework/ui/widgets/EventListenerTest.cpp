/*
 * Checks that Get gives an object one shared listener and that a tap reaches its callbacks in
 * order. Later calls to Get return the same component, whether they are given the object or its
 * transform, so callbacks added from different places end up on one listener.
 */
#include "framework/ui/widgets/EventListener.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

namespace ui = engine::testing::ui;
using engine::UI::PointerEventData;

class EventListenerTest : public engine::testing::EngineTest {};

TEST_F(EventListenerTest, GetAttachesOnceAndServesComponents) {
    auto canvas = ui::CreateCanvas("Main");
    auto icon = ui::CreateImage("Icon", canvas, {100, 100}, {50, 50});
    auto first = EventListener::Get(icon);
    ASSERT_TRUE(first);
    EXPECT_EQ(EventListener::Get(icon), first);
    EXPECT_EQ(EventListener::Get(icon->transform().get()), first);
    EXPECT_EQ(icon->GetComponents<EventListener>().size(), 1u);
    // An empty reference gives an empty result instead of an error, so callers have to test what
    // they get.
    EXPECT_FALSE(EventListener::Get(engine::Ref<engine::GameObject>()));
}

TEST_F(EventListenerTest, TapRaisesDownUpClickInOrder) {
    auto canvas = ui::CreateCanvas("Main");
    auto icon = ui::CreateImage("Icon", canvas, {100, 100}, {50, 50});
    auto listener = EventListener::Get(icon);
    std::vector<std::string> seen;
    listener->onDown += [&](PointerEventData&) { seen.push_back("down"); };
    listener->onUp += [&](PointerEventData&) { seen.push_back("up"); };
    listener->onClick += [&](PointerEventData& e) {
        seen.push_back("click");
        // ClickPath presses the middle of the icon, which lies at (100, 100).
        EXPECT_EQ(e.pressPosition, engine::Vector2(100, 100));
    };
    ASSERT_TRUE(ui::ClickPath("Main/Icon"));
    // Click comes after up, so a handler for up cannot assume that the click has already been
    // handled.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventListenerTest, EmptySlotsAreIgnored) {
    auto canvas = ui::CreateCanvas("Main");
    auto icon = ui::CreateImage("Icon", canvas, {100, 100}, {50, 50});
    EventListener::Get(icon);
    // The listener is attached but has no callbacks, and raising its events must still work.
    EXPECT_TRUE(ui::ClickPath("Main/Icon"));
}

}  // namespace
}  // namespace GameFrame

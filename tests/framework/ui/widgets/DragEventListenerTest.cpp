/*
 * Checks the drag listener both through simulated touches on a canvas and by calling its handlers
 * directly. A drag in progress suppresses clicks, and either the end of the drag or a drop lifts
 * that again. Get attaches a listener to an object or returns the one already there, with its
 * argument replaced.
 */
#include "framework/ui/widgets/DragEventListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

namespace ui = engine::testing::ui;
using engine::UI::PointerEventData;

class DragEventListenerTest : public engine::testing::EngineTest {};

TEST_F(DragEventListenerTest, GetOverwritesArgEveryCall) {
    auto canvas = ui::CreateCanvas("Main");
    auto card = ui::CreateImage("Card", canvas, {100, 100}, {50, 50});
    auto listener = DragEventListener::Get(card, 7);
    EXPECT_EQ(std::any_cast<int>(listener->arg), 7);
    // The argument is held in a std::any, and any_cast needs the exact type. The explicit
    // std::string matters, as a plain literal would be stored as const char*.
    EXPECT_EQ(DragEventListener::Get(card, std::string("b")), listener);
    EXPECT_EQ(std::any_cast<std::string>(listener->arg), "b");
}

TEST_F(DragEventListenerTest, DragEndsWithoutClickButTapClicks) {
    auto canvas = ui::CreateCanvas("Main");
    auto card = ui::CreateImage("Card", canvas, {200, 200}, {300, 300});
    auto listener = DragEventListener::Get(card, {});
    std::vector<std::string> seen;
    listener->onBeginDrag += [&](PointerEventData&) { seen.push_back("begin"); };
    listener->onEndDrag += [&](PointerEventData&) { seen.push_back("end"); };
    listener->onClick += [&](PointerEventData&) { seen.push_back("click"); };

    // The card is 300 wide around (200, 200), so both ends of the drag lie inside it. The pointer
    // is released over the same object, and still no click may follow.
    ui::DragTouch({150, 150}, {250, 250});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "begin");
    EXPECT_EQ(seen.back(), "end");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "click"), 0);

    seen.clear();
    // A tap after the finished drag clicks again, which shows that the dragging state does not
    // linger.
    ASSERT_TRUE(ui::ClickPath("Main/Card"));
    EXPECT_EQ(seen, std::vector<std::string>{"click"});
}

TEST_F(DragEventListenerTest, DropClearsDragging) {
    auto canvas = ui::CreateCanvas("Main");
    auto slot = ui::CreateImage("Slot", canvas, {100, 100}, {50, 50});
    auto listener = DragEventListener::Get(slot, {});
    int clicks = 0, drops = 0;
    listener->onClick += [&](PointerEventData&) { ++clicks; };
    listener->onDrop += [&](PointerEventData&) { ++drops; };
    PointerEventData data;
    listener->OnBeginDrag(data);
    listener->OnPointerClick(data);
    listener->OnDrop(data);
    // The first click falls between begin and drop and is swallowed. The drop clears the dragging
    // state without an OnEndDrag, so this second click is the one counted.
    listener->OnPointerClick(data);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace GameFrame

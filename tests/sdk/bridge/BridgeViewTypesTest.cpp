/*
 * Loads a small view from text, in which a TrackingEntryView names its buttons and tips by child
 * name, and checks that the names become references to the view's own children. It then copies the
 * view and checks the same for the copy.
 */
#include "sdk/bridge/BridgeViewTypes.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ViewLoader.h"
#include "sdk/bridge/TrackingEntryView.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class BridgeViewTypesTest : public engine::testing::EngineTest {};

TEST_F(BridgeViewTypesTest, ATrackingEntryInAViewFindsItsButtonsInEachCopy) {
    // Must come before the view is built: the text refers to the component by its type name, which
    // the loader can resolve once the type is registered.
    BridgeViewTypes::Register();
    auto canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::UI::Canvas>();
    auto view = engine::UI::ViewLoader::InstantiateText(R"({"name": "Entry", "active": false,
      "components": [{"type": "TrackingEntryView",
                      "fields": {"btnOpenIDFA": "open", "btnReceiveAward": "take", "objReceiveTips": "tips"}}],
      "children": [{"name": "open", "components": [{"type": "Image"}, {"type": "Button"}]},
                   {"name": "take", "components": [{"type": "Image"}, {"type": "Button"}]},
                   {"name": "tips"}]})",
                                                        canvas->transform());
    ASSERT_TRUE(view);
    // A returned view alone does not prove that its fields were bound, so the log is checked for
    // errors about this view too.
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "View 'Entry'"));
    auto entry = view->GetComponent<TrackingEntryView>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->btnOpenIDFA, view->transform()->Find("open")->gameObject()->GetComponent<engine::UI::Button>());
    EXPECT_EQ(entry->objReceiveTips, view->transform()->Find("tips")->gameObject());

    // References inside the copied tree have to move to the copy's children. If they kept pointing
    // at the original, showing tips in one window would change the other.
    auto copy = engine::GameObject::Instantiate(view, canvas->transform());
    auto copied = copy->GetComponent<TrackingEntryView>();
    EXPECT_EQ(copied->btnReceiveAward, copy->transform()->Find("take")->gameObject()->GetComponent<engine::UI::Button>());
    EXPECT_EQ(copied->objReceiveTips, copy->transform()->Find("tips")->gameObject());
}

}  // namespace
}  // namespace GameFrame

// A view loaded from JSON, its button clicked by path, and the tween its handler starts.
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/ViewHandlers.h"
#include "engine/ui/ViewLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine {
namespace {

// The handler entry ties the click of btnOk to the name OnClickOk, which must match the name
// registered in the test. The CanvasGroup sits on the root, so fading it fades the whole view.
constexpr const char* kPopup = R"({
  "name": "Popup",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
  "components": [ { "type": "CanvasGroup" } ],
  "children": [
    { "name": "btnOk",
      "rect": { "sizeDelta": [200, 80], "anchoredPosition": [0, -300] },
      "components": [ { "type": "Image" }, { "type": "Button" } ] }
  ],
  "handlers": [ { "object": "btnOk", "component": "Button", "event": "onClick", "handler": "OnClickOk" } ]
})";

class ViewTweenTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UI::UIRuntime::ResetForTests();
    }
};

TEST_F(ViewTweenTest, ClickedButtonFadesTheViewOut) {
    auto canvas = testing::ui::CreateCanvas("Canvas");
    Ref<GameObject> view;
    bool faded = false;
    UI::ViewHandlers handlers;
    // Captures view by reference while it is still empty. That works because the handler runs only
    // on the click, after the load below has filled it in.
    handlers.Register("OnClickOk", [&] {
        Tween::Fade(view->GetComponent<UI::CanvasGroup>(), 0.0f, 0.3f).OnComplete([&] { faded = true; });
    });
    view = UI::ViewLoader::InstantiateText(kPopup, canvas->transform(), {&handlers, {}});
    ASSERT_TRUE(view);

    ASSERT_TRUE(testing::ui::ClickPath("Canvas/Popup/btnOk"));
    // The click has started the fade but no frame has run, so it cannot be over.
    EXPECT_FALSE(faded);
    // Half of the 0.3 s. No ease is set, so the test asks only for a value between the two ends.
    StepSeconds(0.15f);
    float mid = view->GetComponent<UI::CanvasGroup>()->alpha();
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    // 0.35 s in total, a little more than the fade needs.
    StepSeconds(0.2f);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(view->GetComponent<UI::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace engine

#include "engine/debuggui/GUI.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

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
        SortingLayer::Reset();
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

// A panel like the games' test panel: a field, then a scroll view of buttons.
class ListPanel : public Behaviour, public IGUIDrawer {
public:
    std::string value = "1";
    Vector2 scroll;
    std::vector<std::string> pressed;
    void OnGUI() override {
        GUI::BeginArea(Rect(0, 100, 400, 150));
        value = GUI::TextField(value);
        scroll = GUI::BeginScrollView(scroll);
        for (int i = 0; i < 10; ++i) {
            const std::string label = "fn" + std::to_string(i);
            if (GUI::Button(label)) pressed.push_back(label + ":" + value);
        }
        GUI::EndScrollView();
        GUI::EndArea();
    }

protected:
    void OnEnable() override { GUI::AddDrawer(this); }
    void OnDisable() override { GUI::RemoveDrawer(this); }
};

// A tap where an element was laid out, in the engine's screen pixels (origin bottom left).
Vector2 ScreenPointOf(const Element& e) {
    return Vector2(e.rect.center().x, static_cast<float>(Screen::height()) - e.rect.center().y);
}

TEST_F(GUITest, ElementsAreLaidOutDownTheirAreaAndSideBySideInARow) {
    Screen::SetResolution(720, 1280);
    auto viewer = LogViewer::Create();
    StepFrames(1);
    // Hidden: one small button in the top left corner, as wide as its word with room around it.
    const Element* log = GUI::Find(ElementKind::Button, "Log");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->rect, Rect(0, 0, 3 * 16 + 32, 48));
    viewer->show = true;
    StepFrames(1);
    // The toolbar's buttons stand in one row at the top.
    float x = 0;
    for (const char* label : {"Logs", "Custom", "Clear", "Close"}) {
        SCOPED_TRACE(label);
        const Element* button = GUI::Find(ElementKind::Button, label);
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->rect.y, 0);
        EXPECT_FLOAT_EQ(button->rect.x, x);
        EXPECT_GT(button->rect.width, 0);
        x = button->rect.xMax();
    }
    // Lines go down the page below the toolbar, each as wide as the screen.
    Log::Info("first");
    Log::Info("second");
    StepFrames(1);
    const Element* first = GUI::Find(ElementKind::Label, "first");
    const Element* second = GUI::Find(ElementKind::Label, "second");
    ASSERT_TRUE(first && second);
    EXPECT_GE(first->rect.y, 64);
    EXPECT_FLOAT_EQ(second->rect.y, first->rect.yMax());
    EXPECT_FLOAT_EQ(first->rect.width, 720);
}

TEST_F(GUITest, TapsPressButtonsFocusFieldsAndDragsScrollTheList) {
    Screen::SetResolution(720, 1280);
    auto viewer = LogViewer::Create();
    StepFrames(1);
    // A tap on the drawn "Log" button opens the log page.
    InputInjector::Tap(0, ScreenPointOf(*GUI::Find(ElementKind::Button, "Log")));
    StepFrames(3);
    EXPECT_TRUE(viewer->show);
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Close"));
    // A tap beside every element presses nothing.
    InputInjector::Tap(0, Vector2(700, 10));
    StepFrames(2);
    EXPECT_TRUE(viewer->show);
    InputInjector::Tap(0, ScreenPointOf(*GUI::Find(ElementKind::Button, "Close")));
    StepFrames(2);
    EXPECT_FALSE(viewer->show);
    viewer->SetEnabled(false);

    auto panel = GameObject::Create("Panel")->AddComponent<ListPanel>();
    StepFrames(1);
    // The scroll view fills the area below the field and clips its buttons to it.
    // (Copies: each pass replaces what Drawn holds.)
    std::optional<Element> view;
    for (const Element& e : GUI::Drawn()) {
        if (e.kind == ElementKind::BeginScrollView) view = e;
    }
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->rect.yMax(), 250);
    ASSERT_NE(GUI::Find(ElementKind::Button, "fn9"), nullptr);
    Element last = *GUI::Find(ElementKind::Button, "fn9");
    EXPECT_GT(last.rect.y, last.clip.yMax());
    // Typing goes into the field once a tap focuses it; a backspace takes a character back.
    GUI::TypeText("ignored");
    InputInjector::Tap(0, ScreenPointOf(*GUI::Find(ElementKind::TextField, "1")));
    StepFrames(2);
    GUI::Backspace();
    GUI::TypeText("3 7");
    StepFrames(1);
    EXPECT_EQ(panel->value, "3 7");
    // A button out of sight cannot be tapped; dragging the list up brings it in.
    const Vector2 hidden = ScreenPointOf(last);
    InputInjector::Tap(0, hidden);
    StepFrames(2);
    EXPECT_TRUE(panel->pressed.empty()) << ::testing::PrintToString(panel->pressed);
    const Vector2 inList(200, static_cast<float>(Screen::height()) - view->rect.center().y);
    InputInjector::TouchBegin(0, inList);
    StepFrames(1);
    InputInjector::TouchMove(0, inList + Vector2(0, 400));
    StepFrames(1);
    InputInjector::TouchEnd(0, inList + Vector2(0, 400));
    StepFrames(2);
    // As far as the list goes, and no further; the drag pressed nothing on its way.
    EXPECT_FLOAT_EQ(panel->scroll.y, 10 * 24 - view->rect.height);
    EXPECT_TRUE(panel->pressed.empty());
    last = *GUI::Find(ElementKind::Button, "fn9");
    ASSERT_TRUE(last.rect.yMax() <= last.clip.yMax() && last.rect.y >= last.clip.y);
    InputInjector::Tap(0, ScreenPointOf(last));
    StepFrames(2);
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{"fn9:3 7"}));
}

// A canvas that draws over the GUI (the front layer, an order above the GUI's) takes a tap on a
// GUI button it covers: the canvas's own button gets the click and the GUI's is not pressed,
// with fingers, drags and the wheel alike. Anything drawn below the GUI leaves the tap to it, and
// once the covering canvas is gone the GUI's button works again.
TEST_F(GUITest, ACanvasDrawnOverTheGuiTakesTapsOnTheButtonsItCovers) {
    Screen::SetResolution(720, 1280);
    SortingLayer::SetLayers({"Default", "Top"});
    struct Case {
        const char* what;
        const char* layer;
        int order;
        bool raycaster;
        bool takesTap;
    };
    const Case cases[] = {
        {"front layer, above the GUI", "Top", GUI::kSortingOrder + 1, true, true},
        {"front layer, the GUI's own order", "Top", GUI::kSortingOrder, true, false},
        {"front layer, below the GUI", "Top", GUI::kSortingOrder - 1000, true, false},
        {"earlier layer, a high order", "Default", GUI::kSortingOrder + 1, true, false},
        {"above the GUI, taking no pointers", "Top", GUI::kSortingOrder + 1, false, false},
    };
    auto counter = GameObject::Create("Panel")->AddComponent<Counter>();
    auto panel = GameObject::Create("List")->AddComponent<ListPanel>();
    StepFrames(1);
    const Vector2 plus = ScreenPointOf(*GUI::Find(ElementKind::Button, "+"));
    const Vector2 field = ScreenPointOf(*GUI::Find(ElementKind::TextField, "start"));
    std::optional<Element> view;
    for (const Element& e : GUI::Drawn()) {
        if (e.kind == ElementKind::BeginScrollView) view = e;
    }
    ASSERT_TRUE(view);
    const Vector2 inList(200, static_cast<float>(Screen::height()) - view->rect.center().y);
    const Vector2 empty(600, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ui::TapAt(field);
        StepFrames(2);
        ASSERT_TRUE(GUI::Find(ElementKind::TextField, counter->value)->focused);
        auto cover = testing::ui::CreateCanvas("Cover", c.order);
        cover->GetComponent<UI::Canvas>()->SetSortingLayerName(c.layer);
        cover->GetComponent<UI::GraphicRaycaster>()->SetEnabled(c.raycaster);
        int coverClicks = 0;
        auto sheet = testing::ui::CreateImage("Sheet", cover, Vector2(360, 640), Vector2(720, 1280));
        sheet->AddComponent<UI::Button>()->onClick += [&] { ++coverClicks; };
        StepFrames(1);
        const int before = counter->presses;
        testing::ui::TapAt(plus);
        StepFrames(2);
        EXPECT_EQ(counter->presses - before, c.takesTap ? 0 : 1);
        EXPECT_EQ(coverClicks, c.takesTap ? 1 : 0);
        // A tap beside every element takes the focus from the field only when the GUI gets it.
        testing::ui::TapAt(empty);
        StepFrames(2);
        EXPECT_EQ(GUI::Find(ElementKind::TextField, counter->value)->focused, c.takesTap);
        // A drag over the list and the mouse wheel scroll it only when the GUI gets them.
        panel->scroll = Vector2::zero();
        testing::ui::DragTouch(inList, inList + Vector2(0, 60));
        StepFrames(2);
        EXPECT_EQ(panel->scroll.y > 0, !c.takesTap);
        panel->scroll = Vector2::zero();
        InputInjector::MouseMove(inList);
        InputInjector::Scroll(Vector2(0, -1));
        StepFrames(2);
        EXPECT_EQ(panel->scroll.y > 0, !c.takesTap);
        EXPECT_TRUE(panel->pressed.empty()) << ::testing::PrintToString(panel->pressed);

        Object::DestroyImmediate(cover);
        StepFrames(1);
        testing::ui::TapAt(plus);
        StepFrames(2);
        EXPECT_EQ(counter->presses - before, c.takesTap ? 1 : 2) << "the button works once the cover is gone";
    }
}

}  // namespace
}  // namespace engine::DebugGUI

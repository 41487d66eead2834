// The debug tools' immediate-mode GUI drawn over the scene's UI: its elements land where its
// layout puts them, a tap on what is drawn reaches it, and the scene-change curtain covers it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "framework/ui/TransitionAnima.h"
#include "app/launch/AppSortingLayers.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::testing {
namespace {

using DebugGUI::Element;
using DebugGUI::ElementKind;
using DebugGUI::GUI;
using DebugGUI::LogViewer;

class DebugGuiRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GUI::ResetForTests();
    }
    void TearDown() override {
        GUI::ResetForTests();
        RenderTest::TearDown();
    }
};

// Pixels of `shot` inside `r` (GUI coordinates: from the top left) that are near `rgb`, and those
// that are bright (glyphs of white text).
struct Counted {
    int near = 0;
    int bright = 0;
};
Counted CountIn(const Render::PixelImage& shot, const Rect& r, uint32_t rgb) {
    Counted c;
    for (int y = static_cast<int>(r.yMin()) + 1; y < static_cast<int>(r.yMax()) - 1; ++y) {
        for (int x = static_cast<int>(r.xMin()) + 1; x < static_cast<int>(r.xMax()) - 1; ++x) {
            if (Near(shot, x, y, rgb, 6)) ++c.near;
            if ((Rgb(shot, x, y) & 0xFF) > 0xC0 && ((Rgb(shot, x, y) >> 8) & 0xFF) > 0xC0) ++c.bright;
        }
    }
    return c;
}

TEST_F(DebugGuiRenderTest, TheDrawnLogButtonOpensTheLogPageOverTheSceneUi) {
    MakeRenderer(360, 640);
    // Scene UI beneath, covering the whole screen in blue.
    auto canvas = ui::CreateCanvas();
    ui::CreateImage("Backdrop", canvas, Vector2(180, 320), Vector2(360, 640))
        ->GetComponent<UI::Image>()
        ->SetColor(Color(0, 0, 1, 1));
    auto viewer = LogViewer::Create();
    Log::Info("a line to read");
    Shoot();
    const Render::PixelImage shot = Shoot();
    const Element* log = GUI::Find(ElementKind::Button, "Log");
    ASSERT_NE(log, nullptr);
    const Rect button = log->rect;
    // The button is drawn where it was laid out, in the toolbar's grey (nine tenths over the blue
    // scene), with its word on it; past it the scene shows.
    const Counted inButton = CountIn(shot, button, 0x2E2E47);
    EXPECT_GT(inButton.near, button.width * button.height / 2);
    EXPECT_GT(inButton.bright, 10);
    EXPECT_TRUE(Near(shot, static_cast<int>(button.xMax()) + 20, 20, 0x0000FF, 6)) << std::hex << Rgb(shot, 120, 20);
    // A tap on it, in the screen's pixels from the bottom left.
    InputInjector::Tap(0, Vector2(button.center().x, static_cast<float>(Screen::height()) - button.center().y));
    Shoot();
    Shoot();
    const Render::PixelImage page = Shoot();
    EXPECT_TRUE(viewer->show);
    const Element* line = GUI::Find(ElementKind::Label, "a line to read");
    ASSERT_NE(line, nullptr);
    const Element* close = GUI::Find(ElementKind::Button, "Close");
    ASSERT_NE(close, nullptr);
    // The page's first line stands on the light row background (nine tenths over the blue).
    const Counted onRow = CountIn(page, line->rect, 0xCECEE8);
    EXPECT_GT(onRow.near, line->rect.width * line->rect.height / 2);
    EXPECT_GT(CountIn(page, close->rect, 0x333333).near, 0);
}

TEST_F(DebugGuiRenderTest, TheLogButtonDrawsOverEveryWindowAndUnderTheCurtain) {
    GameFrame::AppSortingLayers::Register();
    MakeRenderer(360, 640);
    auto viewer = LogViewer::Create();
    Shoot();
    const Element* log = GUI::Find(ElementKind::Button, "Log");
    ASSERT_NE(log, nullptr);
    const Rect button = log->rect;
    const auto grey = [&](const Render::PixelImage& shot) { return CountIn(shot, button, 0x2E2E47).near; };
    const int most = static_cast<int>(button.width * button.height / 2);
    // Windows on each layer, however high their order, in blue under the button.
    struct Case {
        const char* layer;
        int order;
    };
    for (const Case& c : {Case{"Default", 0}, Case{"UIWindow", 30}, Case{"Top", 1000}, Case{"Top", 5000}}) {
        SCOPED_TRACE(::testing::Message() << c.layer << " " << c.order);
        auto canvas = ui::CreateCanvas("Window", c.order);
        canvas->GetComponent<UI::Canvas>()->SetSortingLayerName(c.layer);
        ui::CreateImage("Backdrop", canvas, Vector2(180, 320), Vector2(360, 640))
            ->GetComponent<UI::Image>()
            ->SetColor(Color(0, 0, 1, 1));
        Shoot();
        EXPECT_GT(grey(Shoot()), most) << "a window covers the log button";
        Object::DestroyImmediate(canvas);
    }
    // The curtain drawn over the screen as a scene changes hides the button with the rest.
    auto window = ui::CreateCanvas("Window", 1000);
    window->GetComponent<UI::Canvas>()->SetSortingLayerName("Top");
    ui::CreateImage("Backdrop", window, Vector2(180, 320), Vector2(360, 640))
        ->GetComponent<UI::Image>()
        ->SetColor(Color(0, 0, 1, 1));
    bool covered = false;
    GameFrame::TransitionAnima::I()->Hide([&] { covered = true; });
    StepSeconds(0.6f);
    ASSERT_TRUE(covered);
    const Render::PixelImage shot = Shoot();
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Log")) << "the button is still laid out, only covered";
    const Counted onButton = CountIn(shot, button, 0x000000);
    EXPECT_GT(onButton.near, most) << "the log button draws over the curtain: " << std::hex << Rgb(shot, 10, 10);
    EXPECT_EQ(onButton.bright, 0);
    EXPECT_EQ(grey(shot), 0);
    // Uncovered, the button is over the window again.
    GameFrame::TransitionAnima::I()->Show({});
    StepSeconds(0.6f);
    EXPECT_GT(grey(Shoot()), most);
}

}  // namespace
}  // namespace engine::testing

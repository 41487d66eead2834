// A debug version's log viewer, drawn over Gearloft's screen from the shipped assets and used by
// taps on what is drawn: its "Log" button opens it, its "Custom" page shows the game's test
// functions, and the item grant typed into the panel's field reaches the player. The panel's
// picture goes under the build folder ("screens/gearloft_debug_panel.png").
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::DebugGUI::Element;
using engine::DebugGUI::ElementKind;
using engine::DebugGUI::GUI;
using engine::DebugGUI::LogViewer;

class DebugPanelScreenTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        GUI::ResetForTests();
        engine::Screen::SetResolution(720, 1280);
        renderer = engine::Render::Renderer::CreateOffscreen(720, 1280);
        if (!renderer) GTEST_SKIP() << "no EGL device could be made: " << engine::Render::GpuContext::lastError();
    }
    void TearDown() override {
        renderer.reset();
        GUI::ResetForTests();
        GearloftGameTest::TearDown();
    }
    engine::Render::PixelImage Shoot() {
        StepFrames(1);
        renderer->DrawFrame();
        return renderer->ReadPixels();
    }
    // Taps the drawn element of that kind and text, where the GUI laid it out; false when the
    // last frame did not draw it.
    bool TapOn(ElementKind kind, const std::string& text) {
        const Element* e = GUI::Find(kind, text);
        if (!e) return false;
        const engine::Vector2 at(e->rect.center().x,
                                 static_cast<float>(engine::Screen::height()) - e->rect.center().y);
        engine::InputInjector::Tap(0, at);
        for (int i = 0; i < 3; ++i) Shoot();
        return true;
    }
    std::unique_ptr<engine::Render::Renderer> renderer;
};

TEST_F(DebugPanelScreenTest, TheDrawnLogButtonOpensThePanelWhoseItemGrantReachesThePlayer) {
    // A debug version's SDK start makes the log viewer the test panel draws on.
    ReportExtensionGameCustom::CreateLogViewer();
    EnterGearloft();
    const auto shot = Shoot();
    const Element* log = GUI::Find(ElementKind::Button, "Log");
    ASSERT_NE(log, nullptr);
    // The button is drawn over the game: its middle is the toolbar's dark grey, not the game's art.
    const uint32_t middle = shot.At(static_cast<int>(log->rect.x + 4), static_cast<int>(log->rect.center().y));
    EXPECT_LT(middle >> 24, 0x50u) << std::hex << middle;
    EXPECT_LT((middle >> 16) & 0xFF, 0x50u) << std::hex << middle;

    ASSERT_TRUE(TapOn(ElementKind::Button, "Log"));
    auto viewer = ReportExtensionGameCustom::reporter->GetComponent<LogViewer>();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->show);
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Close"));
    // The game's four test functions are on the custom page.
    ASSERT_TRUE(TapOn(ElementKind::Button, "Custom"));
    const std::string grant = "加道具 格式: xxx(道具id) xxx(数量)";
    for (const char* name : {"隐藏广告", "跳过广告", "关闭打印"}) EXPECT_TRUE(GUI::Shows(ElementKind::Button, name)) << name;
    ASSERT_TRUE(GUI::Shows(ElementKind::Button, grant));
    // Item 3 is the diamond: "3 7" in the field grants seven.
    ASSERT_TRUE(TapOn(ElementKind::TextField, "1"));
    GUI::Backspace();
    GUI::TypeText("3 7");
    const auto panel = Shoot();
    // Written under the build folder ("screens/"), as the other screens are.
    const auto dir = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(panel.SavePng((dir / "gearloft_debug_panel.png").string()));
    EXPECT_TRUE(GUI::Shows(ElementKind::TextField, "3 7"));
    const int64_t diamonds = Player::PlayerControl::I().Diamond();
    ASSERT_TRUE(TapOn(ElementKind::Button, grant));
    EXPECT_EQ(Player::PlayerControl::I().Diamond(), diamonds + 7);
    // Once per press: the frames after it grant nothing more.
    StepFrames(10);
    EXPECT_EQ(Player::PlayerControl::I().Diamond(), diamonds + 7);
}

}  // namespace
}  // namespace Proj_Gearloft::testing

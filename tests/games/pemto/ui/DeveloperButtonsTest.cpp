// The ball game's developer buttons in a debug version, entered through the loader as the app
// does: captioned in the device's language, side by side on the screen at both sizes; the "log"
// button, tapped where the debug GUI drew it, switches the app's log viewer off and on again.
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Screen.h"
#include "engine/cs/Strings.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "native/NativeLayer.h"
#include "games/pemto/root/SceneAdapt.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"

namespace Proj_pemto::testing {
namespace {

using engine::DebugGUI::Element;
using engine::DebugGUI::ElementKind;
using engine::DebugGUI::GUI;
using engine::DebugGUI::LogViewer;

class DeveloperButtonsTest : public PemtoPlay {
protected:
    void SetUp() override {
        GUI::ResetForTests();
        GameFrame::ReportExtensionGameCustom::ResetForTests();
        PemtoPlay::SetUp();
    }
    void TearDown() override {
        PemtoPlay::TearDown();
        GameFrame::ReportExtensionGameCustom::ResetForTests();
        GUI::ResetForTests();
    }
    // Puts a finger down on the drawn button of that caption and lifts it a frame later, as a
    // player does; false when the last pass did not draw it.
    bool TapButton(const std::string& caption) {
        const Element* e = GUI::Find(ElementKind::Button, caption);
        if (!e) return false;
        // The GUI lays out from the top left; the screen's pixels go up.
        const engine::Vector2 at(e->rect.center().x, static_cast<float>(engine::Screen::height()) - e->rect.center().y);
        engine::InputInjector::TouchBegin(0, at);
        StepFrames(1);
        engine::InputInjector::TouchEnd(0, at);
        StepFrames(3);
        return true;
    }
    // The caption the game's language table gives the key on this device.
    static std::string Caption(const std::string& key) {
        auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
        return lang ? lang->Get(key) : key;
    }
    static std::string LogCaption(bool on) { return Caption(TestDebug::kLogKey[on ? 1 : 0]); }
    static engine::Ref<LogViewer> AppViewer() {
        auto reporter = engine::GameObject::Find(LogViewer::kObjectName);
        return reporter ? reporter->GetComponent<LogViewer>() : engine::Ref<LogViewer>();
    }
};

TEST_F(DeveloperButtonsTest, TheLogButtonSwitchesTheAppsLogViewerOffAndOn) {
    EnterGame();
    StepFrames(2);
    // A debug version's SDK start made the viewer; its own button shows in the corner.
    auto viewer = AppViewer();
    ASSERT_TRUE(viewer) << "the SDK's start made no log viewer in a debug version";
    ASSERT_TRUE(TestDebug::I);
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Log"));
    ASSERT_TRUE(GUI::Shows(ElementKind::Button, LogCaption(true)));

    ASSERT_TRUE(TapButton(LogCaption(true)));
    EXPECT_FALSE(TestDebug::I->isShowLog);
    EXPECT_FALSE(viewer->enabled());
    EXPECT_FALSE(GUI::Shows(ElementKind::Button, "Log")) << "a viewer switched off still draws";
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, LogCaption(false)));

    ASSERT_TRUE(TapButton(LogCaption(false)));
    EXPECT_TRUE(TestDebug::I->isShowLog);
    EXPECT_TRUE(viewer->enabled());
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Log"));
}

TEST_F(DeveloperButtonsTest, LeavingTheGameWithTheViewerOffSwitchesItBackOn) {
    EnterGame();
    StepFrames(2);
    auto viewer = AppViewer();
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(TapButton(LogCaption(true)));
    ASSERT_FALSE(viewer->enabled());
    // Home from the pause window, back to the menu. The app's viewer outlives the game; the
    // next game finds it on.
    ASSERT_TRUE(Tap(Open<MainFunUI>(), "btnPause"));
    StepFrames(40);
    auto pause = Open<PauseUI>();
    ASSERT_TRUE(pause);
    GameFrame::GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    GameFrame::GameFrameEntry::SetGameMenuSceneName("SampleScene");
    pause->btnHome_Click();
    ASSERT_TRUE(StepUntil([this] { return menuScenes > 0; }, 600)) << "never returned to the menu";
    EXPECT_EQ(TestDebug::I, nullptr) << "the developer buttons outlived the game";
    EXPECT_TRUE(AppViewer());
    EXPECT_TRUE(viewer->enabled());
    StepFrames(1);
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Log"));
}

// Every developer button, on a Chinese and on an English phone at both sizes: captioned from the
// language table in the device's language, wholly on the screen, none over another.
struct Device {
    int w, h;
    bool english;
};

class DeveloperButtonRow : public DeveloperButtonsTest, public ::testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        DeveloperButtonsTest::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        if (GetParam().english) {
            native_->SetAnswer("getSystemLanguage", 0);
            using GameFrame::LocalELangLibrary;
            GameFrame::LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW |
                                                      LocalELangLibrary::EN | LocalELangLibrary::JA |
                                                      LocalELangLibrary::KO,
                                                  GameFrame::ELangType::ZH_CN);
        }
    }
    void TearDown() override {
        engine::Screen::Reset();
        DeveloperButtonsTest::TearDown();
    }
};

TEST_P(DeveloperButtonRow, CaptionsInTheDevicesLanguageSideBySideOnTheScreen) {
    EnterGame();
    StepFrames(2);
    const char* keys[] = {"RWM.Debug.NextLevel", "RWM.Debug.GameOver", "RWM.Debug.BallUp", "RWM.Debug.Merge",
                          "RWM.Debug.SkipVideo", TestDebug::kLogKey[1]};
    std::vector<const engine::DebugGUI::Element*> row;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        const std::string caption = Caption(key);
        EXPECT_NE(caption, key) << "the language table has no text for it";
        EXPECT_EQ(engine::cs::HasCjk(caption), !GetParam().english) << caption;
        const engine::DebugGUI::Element* e = GUI::Find(ElementKind::Button, caption);
        ASSERT_TRUE(e) << "no button \"" << caption << "\" drawn";
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        EXPECT_TRUE(e->rect.xMin() >= 0 && e->rect.yMin() >= 0 && e->rect.xMax() <= w && e->rect.yMax() <= h)
            << caption << " lies off the screen";
        // The button is wide enough for its caption at its font (the debug GUI clips nothing, a
        // neighbour drawn over the rest would hide it).
        EXPECT_GE(e->rect.width, TestDebug::CaptionWidth(caption, e->style.fontSize)) << caption;
        for (const auto* other : row) EXPECT_FALSE(e->rect.Overlaps(other->rect)) << caption << " lies over " << other->text;
        row.push_back(e);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, DeveloperButtonRow,
                         ::testing::Values(Device{720, 1280, false}, Device{720, 1280, true}, Device{1080, 2160, false},
                                           Device{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "_zh");
                         });

}  // namespace
}  // namespace Proj_pemto::testing

/*
 * Exercises the debug panel, the log viewer, the item grant hook and a keyboard-driven test
 * component. Functions added to ReportExtensionGameCustom are drawn as buttons on the viewer's
 * Custom page, get the typed text when pressed, and are dropped by the ExitGame message. The GUI
 * is drawn pass by pass: Click and Type leave input that the following Pass handles, and Shows and
 * Drawn look at what was drawn. Panel, GUI, message bus and hook are static, so the fixture resets
 * them on both sides of a test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/DebugWindow.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "sdk/bridge/Test001.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::DebugGUI::ElementKind;
using engine::DebugGUI::GUI;
using engine::DebugGUI::LogViewer;

class DebugToolsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        ReportExtensionGameCustom::ResetForTests();
        GUI::ResetForTests();
        MsgDispatcher::ClearEvent();
        // A test sets this hook to a lambda that refers to its own local vector, so it must not
        // outlive that test.
        DebugWindow::itemGrant = nullptr;
        CLog::ResetForTests();
    }
    // A debug version's viewer, shown on the panel's page.
    engine::Ref<LogViewer> ShowPanel() {
        ReportExtensionGameCustom::CreateLogViewer();
        auto viewer = engine::GameObject::Find(LogViewer::kObjectName)->GetComponent<LogViewer>();
        viewer->show = true;
        viewer->currentPage = LogViewer::Page::Custom;
        return viewer;
    }
    std::vector<std::string> got;
    // The callback holds a pointer to the fixture and writes "tag:text" into got, so one vector
    // shows which function ran, with what text and in what order. It must be dropped before the
    // fixture goes, which Reset in TearDown does.
    engine::Action<std::string> Recorder(std::string tag) {
        return engine::Action<std::string>([this, tag](std::string v) { got.push_back(tag + ":" + v); });
    }
};

TEST_F(DebugToolsTest, PressingAFunctionButtonPassesTheTypedText) {
    ShowPanel();
    ReportExtensionGameCustom::AddFunction("加金币", Recorder("gold"));
    ReportExtensionGameCustom::AddFunction("过关", Recorder("level"));
    GUI::Pass();
    EXPECT_TRUE(GUI::Shows(ElementKind::Label, "选择测试功能"));
    EXPECT_TRUE(GUI::Shows(ElementKind::TextField, "1"));
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "过关"));
    GUI::Click("加金币");
    // This pass handles the click while the field still holds its initial "1", giving "gold:1".
    // Typing before it would change what the first function receives.
    GUI::Pass();
    GUI::Type("7 8");
    GUI::Click("过关");
    GUI::Pass();
    // The text reaches the function whole, blank included, and stays in the field after the press.
    EXPECT_EQ(got, (std::vector<std::string>{"gold:1", "level:7 8"}));
    EXPECT_EQ(ReportExtensionGameCustom::text, "7 8");
}

TEST_F(DebugToolsTest, FunctionsAreGoneAfterTheGameExitsAndRenamesNeedARegisteredCallback) {
    ShowPanel();
    auto gold = Recorder("gold");
    ReportExtensionGameCustom::AddFunction("加金币", gold);
    // This callback was not registered, so the rename finds no match; it neither changes the
    // existing entry nor adds a new one, and the size stays 1. The next line passes the very
    // callback that was added, kept in a variable for that purpose.
    ReportExtensionGameCustom::SetFunName(Recorder("other"), "改名");
    ReportExtensionGameCustom::SetFunName(gold, "金币");
    ASSERT_EQ(ReportExtensionGameCustom::Functions()->size(), 1u);
    EXPECT_EQ(ReportExtensionGameCustom::Functions()->front().functionName, "金币");
    MsgDispatcher::SendMessage("ExitGame");
    EXPECT_TRUE(ReportExtensionGameCustom::Functions()->empty());
    GUI::Pass();
    // The exit takes the functions away but not the page: the text field is still drawn.
    EXPECT_TRUE(GUI::Shows(ElementKind::TextField, "1"));
    EXPECT_FALSE(GUI::Shows(ElementKind::Button, "金币"));
}

// A game's exit drops every listener of the bus; a game entered again registers its functions
// again, and they must go at that exit too, or they pile up and call into the gone game.
TEST_F(DebugToolsTest, EachEntrysFunctionsGoAtItsExit) {
    ShowPanel();
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        ReportExtensionGameCustom::AddFunction("加金币", Recorder("gold"));
        ReportExtensionGameCustom::AddFunction("过关", Recorder("level"));
        ASSERT_EQ(ReportExtensionGameCustom::Functions()->size(), 2u);
        // Two functions share one exit listener; a count of 2 would mean that AddFunction
        // subscribes once per function.
        EXPECT_EQ(MsgDispatcher::ListenerCounts()["ExitGame"], 1u);
        MsgDispatcher::SendMessage("ExitGame");
        EXPECT_TRUE(ReportExtensionGameCustom::Functions()->empty());
        // The root's exit.
        MsgDispatcher::ClearEvent();
    }
}

TEST_F(DebugToolsTest, NothingIsDrawnOffThePanelsPageOrWithoutAViewer) {
    auto viewer = ShowPanel();
    ReportExtensionGameCustom::AddFunction("加金币", Recorder("gold"));
    viewer->currentPage = LogViewer::Page::Logs;
    engine::Log::Info("a line for the log page");
    StepFrames(1);
    EXPECT_FALSE(GUI::Shows(ElementKind::Button, "加金币"));
    EXPECT_TRUE(GUI::Shows(ElementKind::Label, "a line for the log page"));
    viewer->show = false;
    StepFrames(1);
    // A viewer with show off still draws its small "Log" button, while the panel page counts as
    // not in use.
    EXPECT_TRUE(GUI::Shows(ElementKind::Button, "Log"));
    EXPECT_FALSE(ReportExtensionGameCustom::I()->isUse);
    // A viewer switched off while it shows the panel's page takes the page with it.
    viewer->show = true;
    viewer->currentPage = LogViewer::Page::Custom;
    StepFrames(1);
    ASSERT_TRUE(GUI::Shows(ElementKind::Button, "加金币"));
    viewer->SetEnabled(false);
    StepFrames(1);
    EXPECT_FALSE(GUI::Shows(ElementKind::Button, "加金币"));
    // Disabling the component goes further than show = false: not even the "Log" button is left.
    EXPECT_TRUE(GUI::Drawn().empty());
    viewer->SetEnabled(true);

    ReportExtensionGameCustom::ResetForTests();
    engine::Object::DestroyImmediate(viewer->gameObject());
    ReportExtensionGameCustom::AddFunction("加金币", Recorder("gold"));
    // Without a viewer the list is null, whereas after ExitGame it exists and is empty; code that
    // reads Functions() has to handle both. The panel object itself still exists.
    EXPECT_EQ(ReportExtensionGameCustom::Functions(), nullptr);
    ASSERT_NE(ReportExtensionGameCustom::I(), nullptr);
}

TEST_F(DebugToolsTest, TheMouseWheelOverTheListScrollsTheFunctions) {
    engine::Screen::SetResolution(720, 1280);
    ShowPanel();
    // Forty buttons are meant to overfill the list, because a list that fits has nothing to
    // scroll.
    for (int i = 0; i < 40; ++i) ReportExtensionGameCustom::AddFunction("fn" + std::to_string(i), Recorder("fn"));
    StepFrames(1);
    std::optional<engine::DebugGUI::Element> list;
    for (const auto& e : GUI::Drawn()) {
        if (e.kind == ElementKind::BeginScrollView) list = e;
    }
    ASSERT_TRUE(list);
    // The point is given in GUI coordinates and FromScreen turns it into the position the injector
    // expects. The mouse has to be moved before the wheel turns, since the position decides who
    // gets the scroll. Negative notches scroll down.
    auto wheelAt = [&](const engine::Vector2& guiPoint, float notches) {
        engine::InputInjector::MouseMove(GUI::FromScreen(guiPoint));
        engine::InputInjector::Scroll(engine::Vector2(0, notches));
        StepFrames(2);
    };
    // Over the toolbar the wheel moves nothing; over the list a notch down shows three lines
    // further down, and the panel keeps where it stands.
    wheelAt(engine::Vector2(100, 10), -1);
    EXPECT_FLOAT_EQ(ReportExtensionGameCustom::I()->scrollPosition.y, 0);
    const engine::Vector2 inList(100, list->rect.y + 50);
    wheelAt(inList, -1);
    // A line counts as the font size plus half of it, and a notch moves three lines. With a font
    // size of 14, for example, that is 3 * (14 + 7) = 63.
    const float notch = 3.0f * (GUI::kDefaultFontSize + GUI::kDefaultFontSize / 2);
    EXPECT_FLOAT_EQ(ReportExtensionGameCustom::I()->scrollPosition.y, notch);
    // Up past the top stops at the top.
    wheelAt(inList, 5);
    EXPECT_FLOAT_EQ(ReportExtensionGameCustom::I()->scrollPosition.y, 0);
}

TEST_F(DebugToolsTest, TheLogPageTurnsPages) {
    auto viewer = ShowPanel();
    viewer->currentPage = LogViewer::Page::Logs;
    // The number of lines goes with the viewer's page size: 45 lines fill three pages, and
    // changing either one changes the expected "1/3".
    for (int i = 0; i < 45; ++i) engine::Log::Info("line " + std::to_string(i));
    GUI::Pass();
    EXPECT_TRUE(GUI::Shows(ElementKind::Label, "1/3"));
    GUI::Click(">");
    GUI::Pass();
    // The first pass handles the click and may already have drawn the old number; the second draws
    // the label for the new page.
    GUI::Pass();
    EXPECT_TRUE(GUI::Shows(ElementKind::Label, "2/3"));
}

TEST_F(DebugToolsTest, DebugWindowGrantsFromIdAndParameterText) {
    std::vector<std::string> grants;
    DebugWindow::itemGrant = [&](int id, const std::string& p) { grants.push_back(std::to_string(id) + "/" + p); };
    // The text is split at semicolons into a numeric id and a parameter that stays text. "7;5"
    // grants 7 with "5"; "x;5" has no numeric id and "7" has no parameter, so neither grants;
    // "12;a;b" grants 12 with "a" and drops the third piece.
    for (const char* text : {"7;5", "x;5", "7", "12;a;b"}) DebugWindow::AddItem(text);
    EXPECT_EQ(grants, (std::vector<std::string>{"7/5", "12/a"}));
    // With no game running the grant is empty: the attempt grants nothing and names the hook.
    DebugWindow::itemGrant = nullptr;
    DebugWindow::AddItem("7;5");
    EXPECT_EQ(grants.size(), 2u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "hook DebugWindow::itemGrant (RunningGame) is empty"));
}

TEST_F(DebugToolsTest, Test001StartsAndStopsItsRoutinesFromTheKeyboard) {
    auto go = engine::GameObject::Create("Tester");
    auto tester = go->AddComponent<Test001>();
    // The key is released and a frame stepped between presses, so that each round counts as a new
    // press. Three rounds bring index to 3 while the last start is logged with 2: the number is
    // the index before it is raised.
    for (int i = 0; i < 3; ++i) {
        engine::InputInjector::KeyDown(engine::KeyCode::C);
        StepFrames(1);
        engine::InputInjector::KeyUp(engine::KeyCode::C);
        StepFrames(1);
    }
    EXPECT_EQ(tester->index, 3);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "开始协程:2"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "协程开始"));
    // The routines have begun, but the few frames so far are too short for their first wait to
    // end.
    EXPECT_FALSE(log().Contains(engine::LogLevel::Info, "协程过 1"));
    engine::InputInjector::KeyDown(engine::KeyCode::G);
    StepFrames(1);
    // Stopping has to be proved by absence: the clock runs on for six seconds, and a routine that
    // survived the G key would use that time to log its completion.
    StepSeconds(6.0f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "结束协程"));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Info, "完成协程"));
}

}  // namespace
}  // namespace GameFrame

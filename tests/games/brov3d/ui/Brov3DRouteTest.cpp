// Brov3DRouteTest: the routes' steps and presses.
#include "tests/games/brov3d/ui/Brov3DRouteTest.h"

#include <filesystem>

#include "app/launch/FrameworkServices.h"
#include "app/launch/GameFrameLoad.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/brov3d/GameRegistration.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/game/GameEnums.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_BattleUI.h"
#include "games/brov3d/ui/Brov3D_RewardUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "native/NativeLayer.h"
#include "tests/games/brov3d/Brov3DReset.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Brov3D::testing {

// Uses the same path notation as FindPath, so a path listed by ButtonsOf can be handed to PressIn
// later, even after a relaunch has built new objects.
std::string Brov3DRouteTest::PathOf(const engine::Ref<engine::GameObject>& go,
                                    const engine::Ref<engine::GameObject>& root) {
    return engine::testing::ui::RankedPathOf(go, root);
}

engine::Ref<engine::GameObject> Brov3DRouteTest::FindPath(const engine::Ref<engine::GameObject>& root,
                                                          const std::string& path) {
    return engine::testing::ui::FindRankedPath(root, path);
}

// Keys in the window list may carry a qualifier, so only the part after the last dot is compared.
// The window returned may have no view yet, which callers have to check.
std::shared_ptr<GameFrame::BaseUI> Brov3DRouteTest::Find(const std::string& name) {
    for (const auto& [key, window] : UI()->UIList()) {
        if (ShortName(key) == name) return window;
    }
    return nullptr;
}

std::string Brov3DRouteTest::ShortName(const std::string& full) {
    const size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

// Gives each replay a fresh start: game and framework state are reset, the saved data is deleted
// and the engine restarted before services, scene and the native layer are installed again. Saved
// data left in place would carry stars, props or tickets from one route into the next.
void Brov3DRouteTest::Relaunch() {
    ResetBrov3D();
    Reset();
    std::error_code ignored;
    // The error_code form does not throw, so a folder that cannot be removed does not stop the
    // relaunch.
    std::filesystem::remove_all(engine::Paths::persistentDataPath(), ignored);
    RestartEngine();
    GameFrame::FrameworkServices::Install();
    GameFrame::GameFrameLoad::RegisterScene();
    native_ = native::NativeLayer::Install();
    native_->SetAnswer("isDebugVersion", true);
    // This has to come after the native layer is installed, which supplies the answer, and before
    // the game is registered and started.
    if (english_) {
        // An English phone: the launcher settles the app's language before the game starts.
        native_->SetAnswer("getSystemLanguage", 0);
        using GameFrame::LocalELangLibrary;
        GameFrame::LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW |
                                                  LocalELangLibrary::EN | LocalELangLibrary::JA |
                                                  LocalELangLibrary::KO,
                                              GameFrame::ELangType::ZH_CN);
    }
    games::brov3d::RegisterGame();
    GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
    // The set holds plain addresses, and a new window may be given the address of an old one.
    // Without the clearing, such a window would count as opened before its clicks are wired.
    opened_.clear();
    GameFrame::MsgDispatcher::AddEventListener(
        "OpenUI", GameFrame::MsgDispatcher::EventHandler([this](const engine::BoxArray* args) {
            if (!args || args->empty()) return;
            if (const auto* ui = (*args)[0].TryGet<std::shared_ptr<GameFrame::BaseUI>>()) opened_.insert(ui->get());
        }));
    StartToHome();
}

// Text for failure messages. Each name has a space before it, as in " Brov3D_StartUI
// Brov3D_GameUI(hidden)", and windows without a view are left out.
std::string Brov3DRouteTest::OpenWindows() {
    std::string out;
    if (!UI()) return "no window module";
    for (const auto& [name, window] : UI()->UIList()) {
        if (window && window->viewObject)
            out += " " + ShortName(name) + (window->viewObject->activeInHierarchy() ? "" : "(hidden)");
    }
    return out;
}

// A step shares the pair type of a press and is told apart by its empty path, which Replay tests.
// A real press must therefore never have an empty path.
std::pair<std::string, std::string> Brov3DRouteTest::Step(const std::string& step) { return {step, ""}; }

// Carries out one named step and returns whether the state it leads to was reached. An unknown
// name also fails the test, so a misspelt step in a route does not go unnoticed.
bool Brov3DRouteTest::RunStep(const std::string& step) {
    if (step == "guide") {
        FollowGuide();
        StepFrames(60);
        return true;
    }
    if (step == "pass") {
        // The board played to its end, as the solver would.
        PlayToPass();
        return StepUntil([] { return Window<Brov3D_PassUI>() != nullptr; }, 300);
    }
    if (step == "fill") {
        // Tiles picked so that no triple forms, until the tray is full.
        FillTray();
        return StepUntil([] { return Window<Brov3D_ReviveUI>() || Window<Brov3D_FailUI>(); }, 300);
    }
    if (step == "played") {
        // A player back after seven levels, three stars each (past the first star box), at a
        // level with no prop guide.
        PlayedUpTo(8);
        // The record changed while the start window was already open, so the window is refreshed
        // to show it.
        if (auto start = Window<Brov3D_StartUI>()) start->Refresh();
        StepFrames(10);
        return true;
    }
    if (step == "propsSpent") {
        // The three props of the in-game window, unlocked by now, all used up.
        auto game = Window<Brov3D_GameUI>();
        // The step needs the game window, so a route has to enter a level before using it.
        if (!game) return false;
        for (auto prop : {GameProps::UnDo, GameProps::Answer, GameProps::Refresh}) {
            // The enum value is the slot in PropsNum. The view is refreshed for each prop, because
            // writing the count alone does not go through the window.
            PlayerDataCtr::I().PropsNum()[static_cast<size_t>(prop)] = 0;
            game->RefreshViewPlayerData(prop);
        }
        return true;
    }
    if (step == "ticketsSpent") {
        PlayerDataCtr::I().SetBattleTicket(0);
        return true;
    }
    if (step == "quickTimeUp") {
        // The run's clock starts with the first tile taken; then it runs out.
        StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600);
        StepFrames(30);
        // One tile is enough to start the clock, so the loop stops at the first one that can be
        // selected.
        for (const auto& block : Blocks()) {
            if (block->OnBoard() && block->IsCanBeSelected()) {
                TapTile(block);
                break;
            }
        }
        StepFrames(30);
        if (Window<Brov3D_GuideUI>()) FollowGuide();
        // Frames of a third of a second (the longest frame the engine takes), 130 s at most.
        for (int i = 0; i < 400 && !Window<Brov3D_QuickModeSettleUI>(); ++i) StepFrames(1, 1.0f / 3.0f);
        if (Window<Brov3D_QuickModeSettleUI>()) return true;
        auto& quick = QuickModeMgr::I();
        // Reports the clock's state to show whether the run never started, stopped or was still
        // going. A clock of -1 means there was no tweener at all.
        ADD_FAILURE() << "the quick run did not end: quick mode " << quick.IsQuickMode << ", clock "
                      << (quick.QuickModeTweener ? quick.QuickModeTweener->elapsed : -1.0f) << " s, running "
                      << (quick.QuickModeTweener && quick.QuickModeTweener->playing);
        return false;
    }
    if (step == "matched") {
        // Matching ends, the battle board is dealt and the ready countdown runs out.
        if (!StepUntil([] { return GameBattleMgr::I().IsBattleMode && !UI()->GetUI<Brov3D_MatchUI>(); }, 600))
            return false;
        if (!StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600))
            return false;
        StepFrames(240);
        return true;
    }
    ADD_FAILURE() << "no route step " << step;
    return false;
}

// Stops at the first step or press that fails, which leaves the game standing there for
// OpenWindows to describe. A route without presses succeeds on the home page.
bool Brov3DRouteTest::Replay(const Route& route) {
    Relaunch();
    for (const auto& [window, path] : route.presses) {
        if (path.empty()) {
            if (!RunStep(window)) return false;
            continue;
        }
        if (!PressIn(window, path)) return false;
    }
    return true;
}

// Brings up the start window's page that holds the target, so routes need not list tab presses. It
// uses PressRaw on purpose: through PressIn, a press on Tab0 would first ask for Tab1, which would
// ask for Tab0 again, without end.
bool Brov3DRouteTest::ShowPageFor(const std::string& windowName, const std::string& path) {
    if (windowName != "Brov3D_StartUI") return true;
    static const char* kPages[] = {"Brov3D_StoreViewItem", "Brov3D_ActivityViewItem", "Brov3D_HomeViewItem",
                                   "Brov3D_BattleViewItem", "Brov3D_MoreViewItem"};
    for (int i = 0; i < 5; ++i) {
        // The place in kPages is also the tab's number, so a path in Brov3D_BattleViewItem presses
        // Tab3. Index 2, the home page, needs no press because a relaunch ends there. Reordering
        // the array would open the wrong pages.
        if (path.find(kPages[i]) != std::string::npos && i != 2)
            return PressRaw(windowName, "Node_Bottom/Tab" + std::to_string(i));
    }
    // When the target is a tab itself, another tab is chosen first, so that the press that follows
    // changes the page: Tab1 before Tab0, and Tab0 before any other.
    if (path.rfind("Node_Bottom/Tab", 0) == 0)
        return PressRaw(windowName, path == "Node_Bottom/Tab0" ? "Node_Bottom/Tab1" : "Node_Bottom/Tab0");
    return true;
}

bool Brov3DRouteTest::ShowTabFor(const std::string& windowName, const std::string& path) {
    if (windowName == "Brov3D_SkinUI" && path == "Node_Tabs/Btn_Skin")
        return PressRaw(windowName, "Node_Tabs/Btn_Theme");
    return true;
}

bool Brov3DRouteTest::PressIn(const std::string& windowName, const std::string& path) {
    if (!UI()) return false;
    if (!ShowPageFor(windowName, path)) return false;
    return PressRaw(windowName, path);
}

// Presses exactly the object named, without changing pages. False means the window, its view or an
// active object at that path was not found, or the press could not be made.
bool Brov3DRouteTest::PressRaw(const std::string& windowName, const std::string& path) {
    if (!UI()) return false;
    auto window = Find(windowName);
    if (!window || !window->viewObject) return false;
    // The clicks are wired once the window has finished opening, so an earlier press could be
    // lost.
    StepUntil([&] { return opened_.count(window.get()) > 0; }, 120);
    auto go = FindPath(window->viewObject, path);
    if (!go || !go->activeInHierarchy()) return false;
    // A button scrolled out of the screen is pressed as a tap after scrolling to it would.
    const engine::Vector2 centre = engine::testing::ui::ScreenCenterOf(go);
    // The upper edges are exclusive: on a screen 1080 wide, a centre at x 1079 is tapped and one
    // at 1080 is not.
    if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(engine::Screen::width()) ||
        centre.y >= static_cast<float>(engine::Screen::height())) {
        auto button = go->GetComponent<engine::UI::Button>();
        if (!button) return false;
        button->Press();
        StepFrames(2);
    } else if (!Press(go)) {
        return false;
    }
    // Leaves time for what the press sets off, such as a window opening, before the next press of
    // the route looks for it.
    StepFrames(40);
    return true;
}

// Lists the active, interactable buttons as paths from the window's view, the same root PressRaw
// searches from. An empty list can mean either a missing window or one without such buttons.
std::vector<std::string> Brov3DRouteTest::ButtonsOf(const std::string& windowName) {
    std::vector<std::string> out;
    if (!UI()) return out;
    auto window = Find(windowName);
    if (!window || !window->viewObject) return out;
    for (const auto& button : window->viewObject->template GetComponentsInChildren<engine::UI::Button>(false)) {
        if (button && button->gameObject()->activeInHierarchy() && button->interactable())
            out.push_back(PathOf(button->gameObject(), window->viewObject));
    }
    return out;
}

// Pairs each window with the way to reach it from a fresh start; the last entry of a route is what
// brings the window up. Longer routes are copies of level or played with more entries added, so a
// change to either of those also changes the routes built on it.
std::vector<std::pair<std::string, Brov3DRouteTest::Route>> Brov3DRouteTest::WindowRoutes() const {
    const std::string home = "mScrollView/Node_MainUI/Brov3D_HomeViewItem(Clone)/";
    const std::string start = home + "Btn_Start";
    const Route level{{{"Brov3D_StartUI", start}, Step("guide")}};
    const Route played{{Step("played")}};
    Route pass = level;
    pass.presses.push_back(Step("pass"));
    Route revive = played;
    // Starts from played so that no prop guide interrupts the filling of the tray.
    revive.presses.insert(revive.presses.end(), {{"Brov3D_StartUI", start}, Step("fill")});
    Route buy = played;
    // propsSpent comes after the start button because it needs the game window, and before
    // Btn_Answer because the buy window is wanted for a prop with none left.
    buy.presses.insert(buy.presses.end(), {{"Brov3D_StartUI", start}, Step("propsSpent"),
                                           {"Brov3D_GameUI", "Node_NormalMode_Bottom/Btn_Answer"}});
    // The box has to be open to claiming: played gives seven levels three stars each, 21 in all,
    // which is above the 15 that the first star box asks for.
    Route box = played;
    box.presses.insert(box.presses.end(), {{"Brov3D_StartUI", home + "Btn_Chapter"},
                                           {"Brov3D_ChapterLevelUI", "Node_StarBar/Btn_StarBox"}});
    const std::string quickButton = "mScrollView/Node_MainUI/Brov3D_ActivityViewItem(Clone)/Btn_QuickActivity";
    const Route quick{{{"Brov3D_StartUI", quickButton}, Step("quickTimeUp")}};
    const std::string battleButton = "mScrollView/Node_MainUI/Brov3D_BattleViewItem(Clone)/Btn_Battle";
    // The tickets are taken away before the battle button is pressed, so the press leads to the
    // ticket window instead of a match.
    const Route ticket{{Step("ticketsSpent"), {"Brov3D_StartUI", battleButton}}};
    const Route surrender{{{"Brov3D_StartUI", battleButton}, Step("matched"),
                           {"Brov3D_GameUI", "Node_Surrender/Btn_Surrender"}}};
    // The start window's route is empty because the relaunch in Replay already ends on it.
    return {{"Brov3D_StartUI", {}},       {"Brov3D_GameUI", level},       {"Brov3D_PassUI", pass},
            {"Brov3D_ReviveUI", revive},  {"Brov3D_BuyUI", buy},          {"Brov3D_BoxUI", box},
            {"Brov3D_QuickModeSettleUI", quick}, {"Brov3D_BattleTicketUI", ticket},
            {"Brov3D_SurrenderUI", surrender}};
}

}  // namespace Proj_Brov3D::testing

// Every button of every window the player can reach, pressed through the event system: from the
// home page (each of its pages) and from a level in play, each window a press opens is explored
// in turn. Each press must change something a player or a listener sees: a window opened,
// closed or shown, the page shown, the player record, a tip, a board built or cleared, a call
// to the native layer (adverts, analytics, purchases). A sound alone does not count.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/launch/FrameworkServices.h"
#include "app/launch/GameFrameLoad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "framework/resources/json/Json.h"
#include "games/brov3d/game/BrovWindows.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"

namespace Proj_Brov3D::testing {
namespace {

// Buttons with nothing to do on purpose, by window and object path.
const std::set<std::string> kDecorative = {
    // The skin in use, already chosen and highlighted: choosing it again changes nothing.
    "Brov3D_SkinUI/ScrollView_Skin/Content_Skin/Page_Skin/SkinItem(Clone)",
};

class EveryButton : public Brov3DFlowTest {
protected:
    // The path of `go` below `root`: names joined by "/", a name shared with earlier siblings
    // followed by "#" and its rank among them ("Node_Goods/Item#2/Btn_Buy").
    static std::string PathOf(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::GameObject>& root) {
        std::vector<std::string> parts;
        for (auto t = go->transform(); t && t->gameObject() != root; t = t->parent()) {
            std::string part = t->gameObject()->name();
            int rank = 0;
            if (auto parent = t->parent()) {
                for (int i = 0; i < parent->childCount(); ++i) {
                    auto sibling = parent->GetChild(i);
                    if (sibling == t) break;
                    if (sibling->gameObject()->name() == part) ++rank;
                }
            }
            if (rank > 0) part += "#" + std::to_string(rank);
            parts.push_back(part);
        }
        std::string path;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
        return path;
    }
    static engine::Ref<engine::GameObject> FindPath(const engine::Ref<engine::GameObject>& root, const std::string& path) {
        if (!root) return {};
        auto t = root->transform();
        size_t at = 0;
        while (t && at <= path.size()) {
            const size_t slash = path.find('/', at);
            std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
            int rank = 0;
            if (const size_t hash = part.find('#'); hash != std::string::npos) {
                rank = std::stoi(part.substr(hash + 1));
                part = part.substr(0, hash);
            }
            engine::Ref<engine::Transform> next;
            for (int i = 0; i < t->childCount() && !next; ++i) {
                auto child = t->GetChild(i);
                if (child->gameObject()->name() == part && rank-- == 0) next = child;
            }
            t = next;
            if (slash == std::string::npos) break;
            at = slash + 1;
        }
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    // The open window of that class name, whatever key the window module files it under.
    static std::shared_ptr<GameFrame::BaseUI> Find(const std::string& name) {
        for (const auto& [key, window] : UI()->UIList()) {
            if (ShortName(key) == name) return window;
        }
        return nullptr;
    }
    static std::string ShortName(const std::string& full) {
        const size_t dot = full.rfind('.');
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }
    // What a player or a listener could notice, sounds left out.
    std::string Signature() {
        std::ostringstream s;
        // Left the game (for the menu): the window module is gone.
        if (!UI() || !PlayerDataCtr::HasInstance()) return "left the game";
        for (const auto& [name, window] : UI()->UIList()) {
            if (!window || !window->viewObject) continue;
            // Objects shown inside it: pages switched, marks shown or hidden.
            int shown = 0;
            for (const auto& t : window->viewObject->GetComponentsInChildren<engine::Transform>(false)) shown += t ? 1 : 0;
            s << ShortName(name) << (window->viewObject->activeInHierarchy() ? "+" : "-") << shown << ";";
        }
        if (auto start = Window<Brov3D_StartUI>()) s << "view" << static_cast<int>(start->mNowView) << start->IsOpen;
        s << "|" << GameFrame::Json::ToJson(PlayerDataCtr::I().Model());
        s << "|tips" << GameUIMgr::I().tips.size() << "|wins" << GameUIMgr::I().openedWindows.size();
        s << "|board" << LevelMgr::I().BlockItems.size() << LevelMgr::I().IsCreatingMap;
        if (GameStateCtr::HasInstance() && GameStateCtr::I().PlayState()) s << "|tray" << Play().blockBoxSum;
        s << "|native" << native_->Calls().size() << "|ads" << ADCtr::I().sent.size();
        s << "|voice" << GameUIMgr::I().IsVoice << GameUIMgr::I().IsVibration;
        return s.str();
    }
    // A fresh start of the app on the same data folder, as after leaving the game.
    void Relaunch() {
        ResetBrov3D();
        Reset();
        RestartEngine();
        GameFrame::FrameworkServices::Install();
        GameFrame::GameFrameLoad::RegisterScene();
        native_ = native::NativeLayer::Install();
        native_->SetAnswer("isDebugVersion", true);
        games::brov3d::RegisterGame();
        GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
        opened_.clear();
        GameFrame::MsgDispatcher::AddEventListener(
            "OpenUI", GameFrame::MsgDispatcher::EventHandler([this](const engine::BoxArray* args) {
                if (!args || args->empty()) return;
                if (const auto* ui = (*args)[0].TryGet<std::shared_ptr<GameFrame::BaseUI>>()) opened_.insert(ui->get());
            }));
        StartToHome();
    }
    // Back to the home page with nothing else open and no board.
    void BackHome() {
        if (!UI() || !Window<Brov3D_StartUI>()) Relaunch();
        for (int guard = 0; guard < 10; ++guard) {
            std::vector<std::string> others;
            for (const auto& [name, window] : UI()->UIList()) {
                const std::string shortName = ShortName(name);
                if (window && shortName != "Brov3D_StartUI" && shortName != "Brov3D_GameUI") others.push_back(shortName);
            }
            if (others.empty()) break;
            for (const auto& name : others) BrovWindows::Close(name);
            StepFrames(20);
        }
        if (QuickModeMgr::I().IsQuickMode) GameUIMgr::I().BreakQuitQuickMode();
        if (!LevelMgr::I().BlockItems.empty()) LevelMgr::I().PassAndUnSpawnItems();
        StepUntil([] { return !LevelMgr::I().IsCreatingMap; }, 600);
        if (auto start = Window<Brov3D_StartUI>()) {
            start->Open();
            start->ChangeView(EHomeViewItem::HomeView);
            start->DisableViewClick(false);
        }
        StepFrames(30);
    }
    // A way to a window: the presses that lead there from the home page.
    struct Route {
        std::vector<std::pair<std::string, std::string>> presses;  // (window, button path)
    };
    bool Replay(const Route& route) {
        Relaunch();
        for (const auto& [window, path] : route.presses) {
            if (window == "guide") {
                FollowGuide();
                StepFrames(60);
                continue;
            }
            if (!PressIn(window, path)) return false;
        }
        return true;
    }
    // A home-page button lies on one of the pages, reached by its tab first; a tab is pressed
    // from another page.
    bool ShowPageFor(const std::string& windowName, const std::string& path) {
        if (windowName != "Brov3D_StartUI") return true;
        static const char* kPages[] = {"Brov3D_StoreViewItem", "Brov3D_ActivityViewItem", "Brov3D_HomeViewItem",
                                       "Brov3D_BattleViewItem", "Brov3D_MoreViewItem"};
        for (int i = 0; i < 5; ++i) {
            if (path.find(kPages[i]) != std::string::npos && i != 2) return PressRaw(windowName, "Node_Bottom/Tab" + std::to_string(i));
        }
        if (path.rfind("Node_Bottom/Tab", 0) == 0) return PressRaw(windowName, path == "Node_Bottom/Tab0" ? "Node_Bottom/Tab1" : "Node_Bottom/Tab0");
        return true;
    }
    // The skin window's tab in use is pressed from the other tab.
    bool ShowTabFor(const std::string& windowName, const std::string& path) {
        if (windowName == "Brov3D_SkinUI" && path == "Node_Tabs/Btn_Skin") return PressRaw(windowName, "Node_Tabs/Btn_Theme");
        return true;
    }
    bool PressIn(const std::string& windowName, const std::string& path) {
        if (!UI()) return false;
        if (!ShowPageFor(windowName, path)) return false;
        return PressRaw(windowName, path);
    }
    bool PressRaw(const std::string& windowName, const std::string& path) {
        if (!UI()) return false;
        auto window = Find(windowName);
        if (!window || !window->viewObject) return false;
        StepUntil([&] { return opened_.count(window.get()) > 0; }, 120);
        auto go = FindPath(window->viewObject, path);
        if (!go || !go->activeInHierarchy()) return false;
        // A button scrolled out of the screen is pressed as a tap after scrolling to it would.
        const engine::Vector2 centre = engine::testing::ui::ScreenCenterOf(go);
        if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(engine::Screen::width()) ||
            centre.y >= static_cast<float>(engine::Screen::height())) {
            auto button = go->GetComponent<engine::UI::Button>();
            if (!button) return false;
            button->Press();
            StepFrames(2);
        } else if (!Press(go)) {
            return false;
        }
        StepFrames(40);
        return true;
    }
    std::vector<std::string> ButtonsOf(const std::string& windowName) {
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
};

TEST_F(EveryButton, EachButtonOfEachReachableWindowHasAnEffect) {
    // The home page, and the in-game screen of level 1 (its guide followed first).
    Route level{{{"Brov3D_StartUI", "mScrollView/Node_MainUI/Brov3D_HomeViewItem(Clone)/Btn_Start"}, {"guide", ""}}};
    std::deque<std::pair<std::string, Route>> windows{{"Brov3D_StartUI", {}}, {"Brov3D_GameUI", level}};
    std::set<std::string> explored;
    std::vector<std::string> dead;
    int pressed = 0;
    while (!windows.empty() && explored.size() < 24) {
        auto [name, route] = windows.front();
        windows.pop_front();
        if (!explored.insert(name).second) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(Replay(route)) << "the way to " << name << " is gone";
        const std::vector<std::string> buttons = ButtonsOf(name);
        for (const std::string& path : buttons) {
            SCOPED_TRACE(path);
            if (!Replay(route)) continue;
            if (!ShowPageFor(name, path) || !ShowTabFor(name, path)) continue;
            std::set<std::string> before;
            for (const auto& [full, w] : UI()->UIList()) before.insert(ShortName(full));
            if (!UI()) continue;
            const std::string was = Signature();
            // A tile is a board target, not a button: only a tile the rules let the player pick
            // takes a tap (covered ones ignore it by design; the play tests cover tiles).
            if (path.find("/BlockItem") != std::string::npos) {
                auto window = Find(name);
                auto tile = window ? FindPath(window->viewObject, path) : engine::Ref<engine::GameObject>();
                auto item = tile ? tile->GetComponent<BlockItem>() : engine::Ref<BlockItem>();
                if (!item || !item->GetBlock() || !item->GetBlock()->IsCanBeSelected()) continue;
            }
            if (!PressRaw(name, path)) continue;
            ++pressed;
            StepFrames(30);
            const std::string now = Signature();
            if (now == was && !kDecorative.count(name + "/" + path)) dead.push_back(name + "/" + path);
            if (!UI()) continue;
            for (const auto& [full, w] : UI()->UIList()) {
                const std::string opened = ShortName(full);
                if (before.count(opened) || explored.count(opened) || !w || !w->viewObject) continue;
                Route next = route;
                next.presses.push_back({name, path});
                windows.push_back({opened, next});
            }
        }
    }
    EXPECT_GE(explored.size(), 5u);
    EXPECT_GT(pressed, 20);
    std::string list;
    for (const auto& d : dead) list += "\n  " + d;
    EXPECT_TRUE(dead.empty()) << "buttons with no effect:" << list;
    std::string seen;
    for (const auto& e : explored) seen += " " + e;
    RecordProperty("windows", seen);
}

}  // namespace
}  // namespace Proj_Brov3D::testing

// Every button of the ball game pressed as a player would: the main play screen, every window
// the game opens (and every window a press opens in turn), and the three 3D buttons on the
// table, each tapped through the event system or the table camera's collider pick. Each press
// must change something a player or a listener sees: a window opened, closed or shown, an
// element of the screen, the saved records, the launcher's ball, a call to the native layer
// (adverts, purchases, analytics), a sound other than the plain click and close sounds.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioTrace.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/resources/json/Json.h"
#include "framework/ui/widgets/EventListener.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "games/pemto/ui/SkinUI.h"
#include "games/pemto/ui/TaskWindows.h"
#include "native/NativeLayer.h"
#include "tests/games/pemto/ui/PemtoPlayFixture.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_pemto::testing {
namespace {

using GameFrame::BaseUI;

// Presses with nothing to do on purpose, by window and object path.
const std::set<std::string> kDecorative = {
    // The skin in use (the first cell of the tab shown), already chosen and marked: choosing it
    // again changes nothing.
    "SkinUI/objSKin/scvSkin/ContentSkin/SkinItem(Clone)",
    // The tab shown: pressing it again keeps the list as it is.
    "SkinUI/objSKin/btnBall",
    // The level and target-ball conditions of a locked skin: buttons that only carry the
    // condition's text.
    "SkinUI/objSKin/objPayLevel/btnPayLevel",
    "SkinUI/objSKin/objTargetId/btnTargetId",
};

class EveryButton : public PemtoPlay {
protected:
    struct Opener {
        std::string window;
        // Presses (window, path) that lead there from the play screen after `start`.
        std::function<void(EveryButton&)> start;
        std::vector<std::pair<std::string, std::string>> presses;
        // How long the window is left before its buttons are gathered and each press.
        float wait = 2.5f;
        // Names a second look at a window in another state ("SkinUI, a locked skin chosen").
        std::string label;
    };
    static Opener O(std::string window, std::function<void(EveryButton&)> start,
                    std::vector<std::pair<std::string, std::string>> presses = {}, std::string label = {}) {
        Opener o;
        o.window = std::move(window);
        o.start = std::move(start);
        o.presses = std::move(presses);
        o.label = std::move(label);
        return o;
    }

    static std::string ShortName(const std::string& full) {
        const size_t dot = full.rfind('.');
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }
    static std::shared_ptr<BaseUI> Find(const std::string& name) {
        auto ui = Windows();
        if (!ui) return nullptr;
        for (const auto& [key, window] : ui->UIList()) {
            if (ShortName(key) == name && window && window->viewObject) return window;
        }
        return nullptr;
    }
    // The path of `go` below `root`; a name shared with earlier siblings gets "#" and its rank.
    static std::string PathOf(const Ref<engine::GameObject>& go, const Ref<engine::GameObject>& root) {
        return engine::testing::ui::RankedPathOf(go, root);
    }
    static Ref<engine::GameObject> FindPath(const Ref<engine::GameObject>& root, const std::string& path) {
        return engine::testing::ui::FindRankedPath(root, path);
    }
    // What a press can reach: active buttons and switches that take input, and objects with a
    // click handler of their own.
    static std::vector<std::string> PressablesOf(const std::shared_ptr<BaseUI>& window) {
        std::vector<std::string> out;
        auto add = [&](const Ref<engine::GameObject>& go) {
            const std::string path = PathOf(go, window->viewObject);
            for (const auto& p : out) {
                if (p == path) return;
            }
            out.push_back(path);
        };
        for (const auto& button : window->viewObject->GetComponentsInChildren<engine::UI::Button>(false)) {
            if (button && button->interactable()) add(button->gameObject());
        }
        for (const auto& toggle : window->viewObject->GetComponentsInChildren<engine::UI::Toggle>(false)) {
            if (toggle && toggle->interactable()) add(toggle->gameObject());
        }
        for (const auto& listener : window->viewObject->GetComponentsInChildren<GameFrame::EventListener>(false)) {
            if (listener && listener->onClick) add(listener->gameObject());
        }
        return out;
    }
    // What a player or a listener can notice, by key.
    std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> out;
        std::map<std::string, int> counts;
        auto ui = Windows();
        if (!ui || !MineGameMain::EnterGame || !Open<MainFunUI>()) {
            out["game"] = "left";
            return out;
        }
        for (const auto& [name, window] : ui->UIList()) {
            if (window && window->viewObject) out["window " + ShortName(name)] = window->IsVisible() ? "shown" : "hidden";
        }
        if (ui->UIRoot) Walk(ui->UIRoot->gameObject(), "", out);
        out["record"] = GameFrame::Json::ToJson(Record());
        auto& skins = Skin::SkinControl::I();
        out["skins in use"] = std::to_string(skins.BallSkinId()) + "," + std::to_string(skins.TopciSkinId()) + "," +
                              std::to_string(skins.PictureSkinId()) + "," + std::to_string(skins.SuperBallSkinId());
        std::string locks;
        for (const auto& [id, lock] : skins.skinMgr->playerSkinData)
            locks += std::to_string(id) + (lock.isUnlock ? "+" : "-") + std::to_string(lock.lockParam) + ";";
        out["skin locks"] = locks;
        auto& balls = BallControl::I().ballMgr->GetUserBallData();
        out["tools"] = std::to_string(balls.tool_colorBall) + "," + std::to_string(balls.tool_brekeBall);
        if (auto* launcher = BallControl::I().launcherView.get()) {
            out["launcher ball"] = std::to_string(static_cast<int>(launcher->launchBallType));
            const auto p = launcher->tableCamera ? launcher->tableCamera->transform()->position() : Vector3();
            out["table camera"] = std::to_string(static_cast<int>(p.z * 10));
        }
        out["table balls"] = std::to_string(BallControl::I().tableBalls().size());
        // Calls to the native layer by method, counted from the last mark: a call that also
        // comes by itself (the banner, the readiness polls) shows up as moving.
        const auto& calls = native_->Calls();
        for (size_t i = std::min(callMark_, calls.size()); i < calls.size(); ++i) ++counts["native " + calls[i].method];
        int sounds = 0;
        for (const auto& r : engine::AudioTrace::Records()) {
            // The plain click and close sounds every button plays tell nothing.
            if (r.clip.find("1001") == std::string::npos && r.clip.find("1002") == std::string::npos) ++sounds;
        }
        out["sounds"] = std::to_string(sounds);
        for (const auto& [key, n] : counts) out[key] = std::to_string(n);
        return out;
    }
    static void Walk(const Ref<engine::GameObject>& go, const std::string& parent, std::map<std::string, std::string>& out) {
        const std::string path = parent + "/" + go->name();
        std::string state = go->activeInHierarchy() ? "on" : "off";
        if (auto text = go->GetComponent<engine::UI::Text>()) state += "|" + text->text();
        if (auto image = go->GetComponent<engine::UI::Image>()) {
            state += "|" + (image->sprite() ? image->sprite()->name() : std::string()) + "|" +
                     std::to_string(static_cast<int>(image->fillAmount() * 100));
        }
        if (auto toggle = go->GetComponent<engine::UI::Toggle>()) state += toggle->isOn() ? "|1" : "|0";
        out[path] += state;
        for (int i = 0; i < go->transform()->childCount(); ++i) Walk(go->transform()->GetChild(i)->gameObject(), path, out);
    }
    // Back to the play screen with no other window open.
    void BackToPlay() {
        if (!Windows() || !MineGameMain::EnterGame || !Open<MainFunUI>()) Relaunch();
        auto ui = Windows();
        for (int guard = 0; guard < 10; ++guard) {
            std::vector<std::string> others;
            for (const auto& [name, window] : ui->UIList()) {
                if (window && ShortName(name) != "MainFunUI") others.push_back(name);
            }
            if (others.empty()) break;
            for (const auto& name : others) ui->CloseForName(name);
            StepFrames(30);
        }
        auto& balls = BallControl::I();
        if (balls.IsGameOverPending() || Record().gameOver) balls.ballMgr->ResetTableBall();
        StepFrames(20);
    }
    // Presses the object at `path` of an open window: a tap on its centre.
    bool Press(const std::string& windowName, const std::string& path) {
        auto window = Find(windowName);
        auto go = window ? FindPath(window->viewObject, path) : Ref<engine::GameObject>();
        if (!go || !go->activeInHierarchy()) return false;
        const engine::Vector2 c = engine::testing::ui::ScreenCenterOf(go);
        if (c.x < 0 || c.y < 0 || c.x >= static_cast<float>(engine::Screen::width()) ||
            c.y >= static_cast<float>(engine::Screen::height()))
            return false;
        engine::testing::ui::TapAt(c);
        return true;
    }
    bool Reach(const Opener& o) {
        BackToPlay();
        if (o.start) o.start(*this);
        // Long enough for buttons a window shows after a delay (the task reward's plain button).
        StepSeconds(o.presses.empty() ? o.wait : 1.0f);
        for (size_t i = 0; i < o.presses.size(); ++i) {
            const auto& [window, path] = o.presses[i];
            if (!Press(window, path)) return false;
            StepSeconds(i + 1 == o.presses.size() ? o.wait : 1.5f);
        }
        return Find(o.window) != nullptr;
    }
    // True when a key shows a change between `idle` and `after` that did not move on its own
    // between `before` and `idle`.
    static bool Changed(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& idle,
                        const std::map<std::string, std::string>& after) {
        for (const auto& [key, value] : after) {
            auto was = idle.find(key);
            if (was == idle.end()) return true;
            auto earlier = before.find(key);
            const bool moving = earlier == before.end() || earlier->second != was->second;
            if (!moving && was->second != value) return true;
        }
        for (const auto& [key, value] : idle) {
            if (!after.contains(key) && key.starts_with("window ")) return true;
        }
        return false;
    }
    void MarkCalls() { callMark_ = native_->Calls().size(); }
    size_t callMark_ = 0;
};

TEST_F(EveryButton, EachButtonOfEveryWindowAndScreenHasAnEffect) {
    engine::AudioTrace::Enable();
    EnterGame();
    // The windows the game opens by itself, through the entries its controllers call; the
    // rest are reached by presses from these.
    std::deque<Opener> openers = {
        O("MainFunUI", nullptr),
        O("GameSettleUI", [](EveryButton&) { PemtoWindows::openSettleUI(); }),
        O("PassLevelUI", [](EveryButton&) { PemtoWindows::openPassLevelUI(0, 0); }),
        O("CompoundUI", [](EveryButton&) { PemtoWindows::openCompoundUI(5); }),
        O("NeltStartUI", [](EveryButton&) { PemtoWindows::openNeltStartUI(); }),
        O("SkinUI", [](EveryButton&) { PemtoWindows::openSkinUI(); }),
        O("TaskSucUI", [](EveryButton&) { PemtoWindows::openTaskSucUI(); }),
        O("TaskFailUI", [](EveryButton&) { PemtoWindows::openTaskFailUI(); }),
        O("RescueUI", [](EveryButton&) { Windows()->Show<RescueUI>(); }),
        O("OpenPropUI", [](EveryButton&) { Windows()->Show<OpenPropUI>(); }),
        O("TaskPublishUI", [](EveryButton&) { Windows()->Show<TaskPublishUI>({engine::Box(false)}); }),
        O("TaskInfoUI", [](EveryButton&) { Windows()->Show<TaskInfoUI>(); }),
        O("HomeUI", [](EveryButton&) { Windows()->Show<HomeUI>(); }),
        // The skin window's unlock blocks show for a locked skin once it is chosen.
        O("SkinUI", [](EveryButton&) { PemtoWindows::openSkinUI(); }, {{"SkinUI", "objSKin/scvSkin/ContentSkin/SkinItem(Clone)#1"}},
          "SkinUI, a locked ball set chosen"),
        O("SkinUI", [](EveryButton&) { PemtoWindows::openSkinUI(); },
          {{"SkinUI", "objSKin/btnTable"}, {"SkinUI", "objSKin/scvSkin/ContentSkin/SkinItem(Clone)#1"}}, "SkinUI, a locked table chosen"),
    };
    // Every window is looked at again later, for the buttons it shows after a while.
    for (size_t i = 0, n = openers.size(); i < n; ++i) {
        if (!openers[i].label.empty()) continue;
        Opener later = openers[i];
        later.wait = 6.0f;
        later.label = later.window + ", later";
        openers.push_back(later);
    }
    std::set<std::string> done;
    std::set<std::string> explored;
    std::vector<std::string> dead, unreachable, seen;
    int pressed = 0;
    while (!openers.empty()) {
        Opener opener = openers.front();
        openers.pop_front();
        const std::string label = opener.label.empty() ? opener.window : opener.label;
        if (!explored.insert(label).second) continue;
        SCOPED_TRACE(label);
        if (!Reach(opener)) {
            // A later look finds a window that closes by itself (the revive countdown) gone.
            EXPECT_FALSE(opener.label.empty()) << "the way to " << label << " is gone";
            continue;
        }
        const std::vector<std::string> paths = PressablesOf(Find(opener.window));
        for (const std::string& path : paths) {
            const std::string name = opener.window + "/" + path;
            if (!done.insert(name).second) continue;
            SCOPED_TRACE(name);
            if (!Reach(opener)) {
                ADD_FAILURE() << "the window does not open again";
                continue;
            }
            std::set<std::string> before;
            for (const auto& [full, w] : Windows()->UIList()) before.insert(ShortName(full));
            MarkCalls();
            const auto first = Snapshot();
            StepSeconds(1.2f);
            const auto idle = Snapshot();
            if (!Press(opener.window, path)) {
                if (!kDecorative.contains(name)) unreachable.push_back(name);
                continue;
            }
            ++pressed;
            StepSeconds(1.2f);
            const auto after = Snapshot();
            const bool effect = Changed(first, idle, after);
            if (!effect && !kDecorative.contains(name)) dead.push_back(name);
            if (effect) seen.push_back(name);
            if (!Windows() || !MineGameMain::EnterGame) continue;
            for (const auto& [full, w] : Windows()->UIList()) {
                const std::string opened = ShortName(full);
                if (before.contains(opened) || explored.contains(opened) || !w || !w->viewObject) continue;
                Opener next = opener;
                next.window = opened;
                next.label.clear();
                next.presses.push_back({opener.window, path});
                openers.push_back(next);
            }
        }
    }
    std::string list;
    for (const auto& d : dead) list += "\n  " + d;
    EXPECT_TRUE(dead.empty()) << "presses with no effect:" << list;
    list.clear();
    for (const auto& d : unreachable) list += "\n  " + d;
    EXPECT_TRUE(unreachable.empty()) << "buttons a tap cannot reach:" << list;
    for (const char* window : {"MainFunUI", "PauseUI", "GameSettleUI", "PassLevelUI", "RewardUI", "CompoundUI", "BallToolUI",
                               "SkinUI", "HomeUI", "RescueUI", "OpenPropUI"}) {
        EXPECT_TRUE(explored.contains(window)) << window << " was never reached";
    }
    std::string all;
    for (const auto& e : explored) all += " " + e;
    EXPECT_GT(pressed, 50) << "windows explored:" << all;
    RecordProperty("windows", all);
    RecordProperty("presses", static_cast<int>(seen.size()));
}

// The three 3D buttons on the table, tapped where the table camera draws them.
TEST_F(EveryButton, EachButtonOnTheTableHasAnEffect) {
    engine::AudioTrace::Enable();
    EnterGame();
    auto* launcher = BallControl::I().launcherView.get();
    ASSERT_TRUE(launcher && launcher->tableCamera);
    auto tapOnTable = [&](const Ref<engine::GameObject>& go) {
        const Vector3 p = launcher->tableCamera->WorldToScreenPoint(go->transform()->position());
        if (p.z <= 0) return false;
        engine::testing::ui::TapAt(engine::Vector2(p.x, p.y));
        return true;
    };
    using Button3D = Ref<engine::GameObject> Ball::BallLauncherView::*;
    struct Case {
        const char* name;
        Button3D button;
        int level;  // the tool buttons open at their levels
    } cases[] = {{"skin", &Ball::BallLauncherView::objToolSkin, 1},
                 {"colour ball", &Ball::BallLauncherView::objToolColor, 5},
                 {"explode ball", &Ball::BallLauncherView::objToolBrake, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launcher = BallControl::I().launcherView.get();
        ASSERT_TRUE(launcher && launcher->*c.button);
        Record().levelId = c.level;
        GameFrame::MsgDispatcher::SendMessage(GlobalEventType::RefreshToolStatus);
        StepSeconds(1.0f);
        MarkCalls();
        const auto first = Snapshot();
        StepSeconds(1.0f);
        const auto idle = Snapshot();
        ASSERT_TRUE(tapOnTable(launcher->*c.button));
        StepSeconds(1.0f);
        const auto after = Snapshot();
        std::string changes;
        for (const auto& [key, value] : after) {
            auto was = idle.find(key);
            if (was == idle.end() || was->second != value) changes += "\n  " + key + ": " + (was == idle.end() ? "" : was->second) + " -> " + value;
        }
        EXPECT_TRUE(Changed(first, idle, after)) << "a tap on the table's " << c.name << " button changes nothing" << changes;
        BackToPlay();
    }
}

}  // namespace
}  // namespace Proj_pemto::testing

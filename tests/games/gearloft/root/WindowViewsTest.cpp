// Every window of the game opened in the running game: its view binds each element the window
// asks for by name (a missing outlet leaves the window blank and logs an error), and each of its
// buttons and switches, pressed on the screen, does something a player or a listener sees.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioTrace.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

// The toast window: once a tip has opened it, it stays open for the rest of the game (its
// controller opens it only once); each toast goes by itself a few seconds after it was shown.
constexpr const char* kToasts = "TipTextUI";

class WindowViewsTest : public GearloftGameTest {
protected:
    // The game's own windows: every reflected window class, without the bases several share.
    static std::vector<const engine::TypeInfo*> Windows() {
        std::vector<const engine::TypeInfo*> windows;
        for (const engine::TypeInfo* type : engine::TypeRegistry::DerivedFrom(engine::TypeOf<BaseUI>())) {
            if (type->FullName().starts_with("Proj_Gearloft.") &&
                engine::TypeRegistry::DerivedFrom(*type).empty()) {
                windows.push_back(type);
            }
        }
        return windows;
    }
    std::shared_ptr<BaseUI> OpenView(const engine::TypeInfo* type) {
        auto ui = GameFrameEntry::GetModule<UIModule>();
        auto window = ui->Open(std::string(type->Namespace()), std::string(type->Name()));
        if (!window) return nullptr;
        StepUntil([&] { return window->viewObject || !ui->GetUI(std::string(type->Name())); }, 300);
        StepFrames(5);
        return window->viewObject ? window : nullptr;
    }
    static std::string PathBelow(const engine::Ref<engine::GameObject>& root,
                                 const engine::Ref<engine::GameObject>& go) {
        std::string path;
        for (auto t = go->transform(); t && t->gameObject() != root; t = t->parent()) {
            path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
        }
        return path;
    }
    // What a player can see of the windows: the open windows and where each stands, each element's
    // visibility, text, picture, fill and switch, the toasts, and the currencies.
    std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> out;
        auto ui = GameFrameEntry::GetModule<UIModule>();
        for (const auto& [name, window] : ui->UIList()) {
            out["window " + name] = "open";
            // Where the window stands: a window that slides away leaves the screen without closing.
            if (window && window->viewObject) {
                const engine::Vector3 at = window->viewObject->transform()->position();
                out["place " + name] = std::to_string(static_cast<int>(std::lround(at.x))) + "," +
                                       std::to_string(static_cast<int>(std::lround(at.y)));
            }
        }
        if (ui->UIRoot) Walk(ui->UIRoot->gameObject(), "", out);
        out["toasts"] = Toasts();
        auto& player = Player::PlayerControl::I();
        out["gold"] = player.glods().ToString();
        out["stock"] = player.stock().ToString();
        out["diamonds"] = std::to_string(player.Diamond());
        return out;
    }
    // The texts of the toasts on screen (the toast window keeps one hidden template).
    std::string Toasts() {
        auto ui = GameFrameEntry::GetModule<UIModule>();
        auto window = ui ? ui->GetUI(kToasts) : nullptr;
        if (!window || !window->viewObject) return "";
        std::string texts;
        for (const auto& text : window->viewObject->GetComponentsInChildren<engine::UI::Text>(false))
            texts += text->text() + "|";
        return texts;
    }
    static void Walk(const engine::Ref<engine::GameObject>& go, const std::string& parent,
                     std::map<std::string, std::string>& out) {
        const std::string path = parent + "/" + go->name();
        std::string state = go->activeInHierarchy() ? "on" : "off";
        if (auto text = go->GetComponent<engine::UI::Text>()) state += "|" + text->text();
        if (auto image = go->GetComponent<engine::UI::Image>()) {
            state += "|" + (image->sprite() ? image->sprite()->name() : std::string()) + "|" +
                     std::to_string(image->fillAmount());
        }
        if (auto toggle = go->GetComponent<engine::UI::Toggle>()) state += toggle->isOn() ? "|1" : "|0";
        out[path] += state;
        for (int i = 0; i < go->transform()->childCount(); ++i)
            Walk(go->transform()->GetChild(i)->gameObject(), path, out);
    }
    static std::string PathOf(const engine::Ref<engine::GameObject>& go) {
        std::string path;
        for (auto t = go->transform(); t; t = t->parent())
            path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
        return path;
    }
    // Whether a tap at the screen point reaches the element (it or one of its children is topmost).
    static bool Reaches(const engine::Ref<engine::GameObject>& go, const engine::Vector2& point) {
        auto* events = engine::UI::EventSystem::current();
        if (!events) return false;
        std::vector<engine::UI::RaycastResult> hits;
        events->RaycastAll(point, hits);
        if (hits.empty()) return false;
        for (auto t = hits.front().gameObject->transform(); t; t = t->parent()) {
            if (t->gameObject() == go) return true;
        }
        return false;
    }
    // A point of the element that a finger reaches: its centre, or else the first point of a grid
    // over its rect that nothing covers (a picture may lie over the middle of a backdrop button).
    static engine::Vector2 TapPoint(const engine::Ref<engine::GameObject>& go) {
        const engine::Vector2 centre = engine::testing::ui::ScreenCenterOf(go);
        auto rect = go->transform().As<engine::RectTransform>();
        if (!rect || Reaches(go, centre)) return centre;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        constexpr int kSteps = 12;
        for (int i = 1; i < kSteps; ++i) {
            for (int j = 1; j < kSteps; ++j) {
                const float u = static_cast<float>(i) / kSteps;
                const float v = static_cast<float>(j) / kSteps;
                const engine::Vector2 point(corners[0].x + (corners[2].x - corners[0].x) * u,
                                            corners[0].y + (corners[2].y - corners[0].y) * v);
                if (Reaches(go, point)) return point;
            }
        }
        return centre;
    }
    // A list cell scrolled out of its view is brought to the middle of the view first, as a player
    // drags the list to it.
    void ScrollIntoView(const engine::Ref<engine::GameObject>& go) {
        if (Reaches(go, TapPoint(go))) return;
        auto scroll = go->GetComponentInParent<engine::UI::ScrollRect>();
        auto view = scroll ? scroll->viewRect() : nullptr;
        if (!scroll || !scroll->content || !view) return;
        const engine::Vector2 delta =
            engine::testing::ui::ScreenCenterOf(view->gameObject()) - engine::testing::ui::ScreenCenterOf(go);
        const engine::Vector3 scale = scroll->content->lossyScale();
        engine::Vector2 at = scroll->content->anchoredPosition();
        if (scroll->horizontal && scale.x != 0) at.x += delta.x / scale.x;
        if (scroll->vertical && scale.y != 0) at.y += delta.y / scale.y;
        scroll->content->SetAnchoredPosition(at);
        scroll->StopMovement();
        StepFrames(30);
    }
    static bool Tap(const engine::Ref<engine::GameObject>& go) {
        if (!go || !go->activeInHierarchy()) return false;
        engine::testing::ui::TapAt(TapPoint(go));
        return true;
    }
    // What a tap on the element reaches: the topmost object under its tap point, for the message
    // of a press that shows nothing.
    static std::string TopHit(const engine::Ref<engine::GameObject>& go) {
        if (!go) return "no such element";
        if (!go->activeInHierarchy()) return "inactive";
        auto* events = engine::UI::EventSystem::current();
        if (!events) return "no event system";
        std::vector<engine::UI::RaycastResult> hits;
        events->RaycastAll(TapPoint(go), hits);
        if (hits.empty()) return "nothing under it";
        return "top: " + PathOf(hits.front().gameObject);
    }
    int AnalyticsLines() {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find("--label[") != std::string::npos;
        return n;
    }
    // Calls that reached the phone's layer (purchases, restores, ads, sharing).
    int NativeCalls() {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find("调用安卓") != std::string::npos;
        return n;
    }
    // Sounds started since `from`, other than the plain button click every press plays.
    static int SoundsSince(size_t from) {
        const auto& records = engine::AudioTrace::Records();
        int n = 0;
        for (size_t i = from; i < records.size(); ++i) n += records[i].clip != "btn";
        return n;
    }
};

// Presses that show nothing by design.
const std::set<std::string> kDecorative = {
    // The outlet-only supply window: it binds its buttons and has no behaviour; nothing opens it.
    "AirborneSupplyUI/objAirborneSupplyArea/btnAirborneSupply",
    "AirborneSupplyUI/objAirborneSupplyArea/btnAirborneSupplyBack",
    // The currency bar's diamond button has no action of its own.
    "MainSceneTopUI/objMainInfoArea/btnAddDiamond",
    // The quality list's help button has no action of its own.
    "AutoTypeDrawQualityUI/objATDQArea/helpBtn",
    // The seventh day lists several rewards, each described from its own reward cell; the day's
    // info button gets its listener only on the one-reward days.
    "SevenDaysInUI/Panel/layout/SevenDayItemSeven(Clone)/infoBtn",
};
// Presses that change nothing in the state this test opens the window in.
const std::set<std::string> kNothingToDo = {
    // Switches of one group that act when they turn on: the first is on when the window opens.
    "StallUpdateUI/objUpdateArea/objUpdateListGroup/toggleUp1",
    "RankUI/panel/tabs/ToggleGold",
    // The page shown, pressed again: the same multiplier line.
    "RebuildListUI/objMapArea/btnNormal",
};
// Presses checked by their own tests, which this loop cannot make: the home button leaves the
// game for the app's menu (GearloftStartTest.LeavingReturnsToTheMenu...).
// The gold-unit cells call their owner's click handler, which the gold window leaves unset
// (FloorWindowsTest.GoldInfoMagnitudeUsesTheLabelsOwnKeyAndTheCellClickIsBound).
const std::set<std::string> kElsewhere = {
    "MainSceneTopUI/objMainInfoArea/btnHome",
    "GoldInfoUI/objGoldInfo/scvGlodInfo/contentGoldInfo/GoldInfoItem(Clone)"};

TEST_F(WindowViewsTest, EveryWindowFindsTheElementsItBinds) {
    EnterGearloft();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    ASSERT_TRUE(ui);
    const std::vector<const engine::TypeInfo*> windows = Windows();
    ASSERT_GT(windows.size(), 30u);
    for (const engine::TypeInfo* type : windows) {
        const size_t before = log().lines().size();
        auto window = ui->Open(std::string(type->Namespace()), std::string(type->Name()));
        ASSERT_TRUE(window) << type->FullName();
        EXPECT_TRUE(
            StepUntil([&] { return window->viewObject || !ui->GetUI(std::string(type->Name())); }, 300))
            << type->FullName();
        StepFrames(5);
        const auto& lines = log().lines();
        for (size_t i = before; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text.find("未找到对象"), std::string::npos)
                << type->FullName() << ": " << lines[i].text;
        }
        ui->CloseAllNow();
        StepFrames(2);
    }
}

// Every button and switch of every window, pressed through the event system at its place on the
// screen, changes something the player sees or hears, or reaches the analytics service.
TEST_F(WindowViewsTest, EveryButtonOfEveryWindowDoesSomething) {
    engine::AudioTrace::Enable();
    EnterGearloft();
    FinishTutorial();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    ASSERT_TRUE(ui);
    // The treasure window shows a running treasure: started as a supply-plane claim starts it,
    // by a player with the stalls it asks for.
    {
        const auto unlocked = GearloftHooks::unlockStallNum.function();
        GearloftHooks::unlockStallNum = [] { return 9; };
        MsgDispatcher::SendMessage("StartActivity");
        GearloftHooks::unlockStallNum = unlocked;
        ASSERT_TRUE(StepUntil([&] { return ui->GetUI("UnlockTreasureUI") != nullptr; }, 300));
        ui->CloseForName("UnlockTreasureUI");
        StepUntil([&] { return !ui->GetUI("UnlockTreasureUI"); }, 300);
    }
    // The main screen's own windows stay open throughout; every other window is opened for each
    // press and everything a press opened is closed after it.
    std::map<std::string, std::string> screen;
    for (const auto& [name, window] : ui->UIList()) {
        for (const engine::TypeInfo* type : Windows()) {
            if (type->Name() == name && name != kToasts) screen[name] = std::string(type->Namespace());
        }
    }
    auto closeExtra = [&] {
        std::vector<std::string> extra;
        std::vector<engine::Ref<engine::GameObject>> views;
        for (const auto& [name, window] : ui->UIList()) {
            if (screen.contains(name) || name == kToasts) continue;
            extra.push_back(name);
            if (window && window->viewObject) views.push_back(window->viewObject);
        }
        for (const auto& name : extra) ui->CloseForName(name);
        // Until the closed windows are gone from the screen too (a close animation runs first).
        StepUntil(
            [&] {
                for (const auto& name : extra) {
                    if (ui->GetUI(name)) return false;
                }
                for (const auto& view : views) {
                    if (view) return false;
                }
                return Toasts().empty();
            },
            900);
        return !extra.empty();
    };
    // Everything a press opened is closed, also what opens a moment later (a reward shown after its
    // animation), and the ad service's guard between two video requests has passed.
    auto restore = [&] {
        for (int round = 0; round < 5; ++round) {
            closeExtra();
            StepFrames(110);
            if (!closeExtra()) break;
        }
    };
    int pressed = 0;
    // Per cell path, the presses that took their cell off the list (a one-time claim).
    std::map<std::string, int> claimed;
    for (const engine::TypeInfo* type : Windows()) {
        const std::string windowName(type->Name());
        // Every switch and button a player can press, as (path, which of the elements with that
        // path): list cells repeat their paths.
        auto buttonsOf = [&](const std::shared_ptr<BaseUI>& window) {
            std::vector<engine::Ref<engine::GameObject>> elements;
            for (const auto& button :
                 window->viewObject->GetComponentsInChildren<engine::UI::Button>(false)) {
                if (button->interactable()) elements.push_back(button->gameObject());
            }
            for (const auto& toggle :
                 window->viewObject->GetComponentsInChildren<engine::UI::Toggle>(false)) {
                if (toggle->interactable()) elements.push_back(toggle->gameObject());
            }
            std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> out;
            for (const auto& go : elements) out.emplace_back(PathBelow(window->viewObject, go), go);
            return out;
        };
        std::vector<std::pair<std::string, int>> presses;
        if (auto window = OpenView(type)) {
            std::map<std::string, int> seen;
            for (const auto& [path, go] : buttonsOf(window)) presses.emplace_back(path, seen[path]++);
        }
        restore();
        for (const auto& [path, nth] : presses) {
            const std::string name = windowName + "/" + path;
            if (kElsewhere.contains(name)) continue;
            const std::string shown = nth == 0 ? name : name + " #" + std::to_string(nth + 1);
            SCOPED_TRACE(shown);
            auto window = OpenView(type);
            if (!window) {
                ADD_FAILURE() << "the window does not open again";
                continue;
            }
            engine::Ref<engine::GameObject> target;
            int found = 0;
            for (const auto& [elementPath, go] : buttonsOf(window)) {
                if (elementPath == path && found++ == nth) target = go;
            }
            // A claim pressed before (a finished task's receive button) is no longer offered: the
            // cells of the same path after it moved up by one, and the last one is gone.
            if (!target && found > 0 && found <= nth && claimed[path] >= nth - found + 1) continue;
            // As long as the press is given to show its effect, so countdowns that tick by
            // themselves show up as moving.
            constexpr int kSettle = 30;
            if (target && target->activeInHierarchy()) ScrollIntoView(target);
            const auto before = Snapshot();
            StepFrames(kSettle);
            const auto idle = Snapshot();
            const size_t sounds = engine::AudioTrace::Records().size();
            const int reports = AnalyticsLines();
            const int nativeCalls = NativeCalls();
            const bool tapped = Tap(target);
            StepFrames(kSettle);
            const auto after = Snapshot();
            bool effect =
                SoundsSince(sounds) > 0 || AnalyticsLines() > reports || NativeCalls() > nativeCalls;
            for (const auto& [key, value] : after) {
                auto was = idle.find(key);
                // Keys that change by themselves (countdowns, tweens) tell nothing.
                auto earlier = before.find(key);
                const bool moving =
                    earlier == before.end() || was == idle.end() || earlier->second != was->second;
                if (!moving && was->second != value) effect = true;
                if (key.starts_with("window ") && was == idle.end()) effect = true;
            }
            for (const auto& [key, value] : idle)
                effect = effect || (key.starts_with("window ") && !after.contains(key));
            if (tapped) ++pressed;
            if (tapped && window->viewObject) {
                int left = 0;
                for (const auto& [elementPath, go] : buttonsOf(window)) left += elementPath == path ? 1 : 0;
                if (left < found) ++claimed[path];
            }
            if (!kDecorative.contains(name)) {
                EXPECT_TRUE(tapped) << "not reachable by a tap (" << TopHit(target) << ")";
                if (!kNothingToDo.contains(name)) {
                    EXPECT_TRUE(effect) << "a press changes nothing (" << TopHit(target) << ")";
                }
            }
            restore();
            // A press may have closed a window of the main screen: it comes back for the next one.
            for (const auto& [base, nameSpace] : screen) {
                if (!ui->GetUI(base)) ui->Open(nameSpace, base);
            }
            StepFrames(2);
        }
    }
    EXPECT_GT(pressed, 60);
}

}  // namespace
}  // namespace Proj_Gearloft::testing

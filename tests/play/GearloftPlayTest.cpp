// The car-factory tycoon played in the app's window loop by taps where things are drawn: the
// title's start, the tutorial followed where its guide points (a window element where the
// window draws it, a stall or a map entry where the camera shows it) with what the first minutes
// pay, the first car of a stall bought from the car choice, the floor's scene hints, and each
// window of the function bar opened and closed. Also: time away with the window's focus lost
// (with and without the game still running), and gift bags the store hands over together.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>
#include <cstdio>
#include <string>
#include <tuple>

#include "framework/kernel/core/ExtensionMethods.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/root/MineGameMain.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "native/NativeLayer.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/meta/hint/HitPointControl.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Ray.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/SortingLayer.h"
#include "games/gearloft/meta/task/TaskManager.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/stall/StallData.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/LangModule.h"
#include "tests/play/AppPlay.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace play {
namespace {

using namespace Proj_Gearloft;
using GameFrame::GameFrameEntry;
using GameFrame::UIModule;

class GearloftPlay : public AppPlay {
protected:
    // The window of `name` while its view is shown (some windows only hide theirs on closing:
    // down to a scale of zero, or moved off the screen).
    static std::shared_ptr<GameFrame::BaseUI> Window(const std::string& name) {
        auto ui = UI();
        auto w = ui ? ui->GetUI(name) : nullptr;
        if (!w || !w->viewObject || !w->viewObject->activeInHierarchy() || !GameFrame::ExtensionMethods::IsVisible(w->viewObject))
            return nullptr;
        const engine::Vector2 at = ScreenCenterOf(w->viewObject);
        const bool onScreen = at.x >= 0 && at.x <= static_cast<float>(engine::Screen::width()) && at.y >= 0 &&
                              at.y <= static_cast<float>(engine::Screen::height());
        return onScreen ? w : nullptr;
    }
    static engine::Ref<engine::GameObject> In(const std::shared_ptr<GameFrame::BaseUI>& w, const std::string& path) {
        if (!w || !w->viewObject) return {};
        auto t = w->viewObject->transform()->Find(path);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    static std::shared_ptr<StallManager> Stalls() { return GameFrame::DataManagerPool::Instance().GetModel<StallManager>(); }
    static engine::Ref<engine::GameObject> StallAt(int id) {
        auto stall = StallGroup::I().GetStall(id);
        return stall ? stall->gameObject() : engine::Ref<engine::GameObject>();
    }
    static const engine::BigInteger& Gold() { return Player::PlayerControl::I().glods(); }
    static std::shared_ptr<GuideData> Running() {
        if (!GuideSystem::I().dataManager) return nullptr;
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            if (step->state == EGuideState::Runing) return step;
        }
        return nullptr;
    }
    // Every step of every group played.
    static bool TutorialOver() {
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            if (step->state != EGuideState::Over) return false;
        }
        return true;
    }
    static EGuideState State(int id) { return GuideSystem::I().dataManager->Get(id)->state; }

    // A window's element, once the window has been shown a moment (its opening played).
    // A window's element, once it is shown and its window has settled: the element stands in
    // the same place for a few frames (a window slides or grows in before it takes taps, and on a
    // loaded machine its opening spans few frames or many).
    bool Press(const std::string& window, const std::string& path) {
        engine::Vector2 last{-1e9f, -1e9f};
        int still = 0;
        const bool settled = RunUntil([&] {
            auto go = In(Window(window), path);
            if (!go || !go->activeInHierarchy()) {
                still = 0;
                return false;
            }
            const engine::Vector2 at = ScreenCenterOf(go);
            still = std::abs(at.x - last.x) < 0.5f && std::abs(at.y - last.y) < 0.5f ? still + 1 : 0;
            last = at;
            return still >= 3;
        }, 10);
        if (!settled) {
            ADD_FAILURE() << window << "/" << path << " never showed and settled";
            return false;
        }
        RunSeconds(0.2f);
        return Tap(In(Window(window), path));
    }
    bool Closes(const std::string& window) {
        // A closed window fades out before its objects go; until then it covers the screen.
        const bool closed = RunUntil([&] { return !Window(window); }, 10);
        RunSeconds(0.5f);
        return closed;
    }

    void StartToFloor() {
        StartApp("Proj_Gearloft");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Press("MainPanelUI", "btnStartGame")) << "no start button on the title";
        ASSERT_TRUE(RunUntil([] { return MineGameMain::EnterGame && UI() && !UI()->GetUI("LoadingUI"); }, 60, 8000))
            << "the floor never came up after the start button";
        RunSeconds(0.5f);
    }

    // The car choice offered for a tapped stall: its first car.
    void ChooseFirstCar() {
        const std::string list = "objSelectAutoType/scrollViewCarTypes/Viewport/contentCarTypes/CarTypeItem(Clone)";
        ASSERT_TRUE(Press("SelectAutoTypeUI", list));
        ASSERT_TRUE(Closes("SelectAutoTypeUI")) << "the car choice stayed";
    }

    // Waits for a batch at stall `id` and collects it with a tap on the stall.
    bool CollectFrom(int id) {
        if (!RunUntil([&] { return !Stalls()->GetAddUpMoneyById(id).IsZero(); }, 30)) return false;
        const engine::BigInteger before = Gold();
        if (!Tap(StallAt(id))) return false;
        ++collections_;
        return RunUntil([&] { return Gold() > before; }, 5);
    }
    int collections_ = 0;

    // Stall 1 raised one level as a player does it with the gold at hand: short of the price, the
    // level-up window goes by its back button and the stall's batches are collected; with the
    // price, the bar's level-up button and a tap on the stall.
    void LevelStallOne() {
        if (Gold() < Stalls()->GetLevelUpPrice(1, 1)) {
            if (Window("StallUpdateUI")) {
                ASSERT_TRUE(Press("StallUpdateUI", "objUpdateArea/btnAutoUpdateBack"));
                Closes("StallUpdateUI");
                return;
            }
            ASSERT_TRUE(CollectFrom(1)) << "no batch to collect for the next level";
            return;
        }
        if (!Window("StallUpdateUI")) {
            auto bar = UI()->GetUI<UI::MainSceneFunUI>();
            ASSERT_TRUE(bar && Tap(bar->btnLevelUp));
            RunUntil([] { return Window("StallUpdateUI") != nullptr; }, 5);
            RunSeconds(0.6f);
            return;
        }
        const int32_t level = Stalls()->GetStallItemDataById(1)->level;
        ASSERT_TRUE(Tap(StallAt(1)));
        if (Stalls()->GetStallItemDataById(1)->level > level) ++levelUps_;
    }
    int levelUps_ = 0;

    static constexpr int kBoxButtonStep = 14;
    static constexpr int kOpenBoxStep = 15;
    // The game's time the tutorial may take at most, the supply plane's steps included (they
    // start when the plane lands, whenever the floor is free of the guide's window).
    static constexpr double kLongest = 900;
    static constexpr std::pair<const char*, const char*> kBackButtons[] = {
        {"AutoTypeDrawUI", "objAutoTypeDrawArea/btnAutoTypeDrawBack"},
        {"InvestUI", "objInvestArea/btnInvestBack"},
        {"StallUpdateUI", "objUpdateArea/btnAutoUpdateBack"},
        {"SellUI", "objSellArea/btnSellBack"},
        {"GlobalTravelUI", "objGlobalTravelArea/btnGlobalTravelBack"},
        {"HarborOpenUI", "objHarborOpenArea/btnHarborOpenBack"},
        {"RebuildUI", "objRebuildArea/btnClose"},
        {"RebuildListUI", "objMapArea/btnClose"},
        {"AutoShowUI", "objAutoShow/btnAutoShowBack"},
    };

    static bool Open(int32_t module) {
        auto data = Module::ModuleOpenControl::I().GetModuleData(module);
        return data && data->state == Module::ModuleState::Open;
    }
    static int Working() {
        int n = 0;
        for (int id = 1; id <= 9; ++id) {
            auto record = Stalls()->GetStallItemDataById(id);
            n += record && record->stallState == StallState::Selected;
        }
        return n;
    }
    // One round of a growing floor: every batch waiting is collected; the next seat is bought
    // once the gold pays for it (a tap on the seat, a tap on its first car).
    void Grow(bool closeWindows = true) {
        const std::shared_ptr<GuideData> running = Running();
        // A reward shown is claimed by its button (it answers once every cell has come in).
        if (Window("PubRewardPopUI")) {
            std::printf("play: reward claimed at %.1f s\n", playedSeconds());
            RunSeconds(0.5f);
            for (int i = 0; i < 10 && Window("PubRewardPopUI"); ++i) {
                ASSERT_TRUE(Press("PubRewardPopUI", "btnAirborneSupply"));
                RunSeconds(0.5f);
            }
            ASSERT_TRUE(Closes("PubRewardPopUI")) << "the reward stayed";
            return;
        }
        // A treasure hunt announced (the supply plane's reward starts one): its start button
        // puts the hunt's button on the main screen.
        if (Window("UnlockTreasureUI")) {
            std::printf("play: treasure hunt started at %.1f s\n", playedSeconds());
            ASSERT_TRUE(Press("UnlockTreasureUI", "StartBtn"));
            Closes("UnlockTreasureUI");
            return;
        }
        // A window left open by the tutorial goes by its back button.
        for (const auto& [name, back] : kBackButtons) {
            if (closeWindows && Window(name)) {
                std::printf("play: %s closed at %.1f s\n", name, playedSeconds());
                ASSERT_TRUE(Press(name, back));
                // What the window started may come up over it first (a reward); the next round
                // takes that.
                Closes(name);
                return;
            }
        }
        // A done task is claimed from the task bar.
        auto task = TaskSystemControl::I().ActiveTask();
        auto bar = UI()->GetUI<UI::MainSceneFunUI>();
        if (task && task->taskState == TaskState::Over && bar && Shown(bar->btnTaskInfo)) {
            std::printf("play: task %d claimed at %.1f s\n", task->id, playedSeconds());
            ASSERT_TRUE(Tap(bar->btnTaskInfo));
            RunSeconds(1.0f);
            return;
        }
        // The car show once it is open: a tap on its building, its start button.
        auto show = engine::GameObject::Find("CarShow");
        if (!carShowHeld_ && show && Shown(show) && Open(Module::ModuleOpenConst::CarShow)) {
            std::printf("play: car show at %.1f s\n", playedSeconds());
            ASSERT_TRUE(Tap(show));
            ASSERT_TRUE(Press("AutoShowUI", "objAutoShow/btnTimeCountDown"));
            carShowHeld_ = true;
            RunUntil([] { return Window("PubRewardPopUI") != nullptr; }, 40);
            return;
        }
        const int next = Working() + 1;
        auto* map = MapControl::I().mapData();
        ASSERT_TRUE(map);
        if (next <= 9 && static_cast<size_t>(next) <= map->stallUnLockPrice.size() &&
            Gold() >= map->stallUnLockPrice[static_cast<size_t>(next - 1)]) {
            std::printf("play: seat %d bought at %.1f s\n", next, playedSeconds());
            const engine::BigInteger before = Gold();
            const engine::BigInteger price = map->stallUnLockPrice[static_cast<size_t>(next - 1)];
            ASSERT_TRUE(Tap(StallAt(next)));
            ASSERT_NO_FATAL_FAILURE(ChooseFirstCar());
            // The seat's first car bought: the seat works, paid once at its price.
            EXPECT_EQ(Stalls()->GetStallItemDataById(next)->stallState, StallState::Selected) << "seat " << next;
            EXPECT_EQ(before - Gold(), price) << "seat " << next;
            return;
        }
        bool collected = false;
        for (int id = 1; id < next; ++id) {
            // A step that comes up meanwhile (the supply plane's, when it lands) is read first:
            // the next tap would be taken as the touch that ends it.
            if (Running() != running) return;
            if (Stalls()->GetAddUpMoneyById(id).IsZero()) continue;
            ASSERT_TRUE(Tap(StallAt(id)));
            collected = true;
        }
        if (!collected) RunSeconds(0.5f);
    }

    // The harbour's run as its overlay asks: a touch starts it (a first run shows its guide
    // dialog first, which a touch completes and a second dismisses); its end shows the earnings.
    void HarbourRun() {
        if (auto earn = Window("HarborEarnUI")) {
            ASSERT_TRUE(Press("HarborEarnUI", "objHarborEarnArea/btnHarborEarn"));
            return;
        }
        auto overlay = Window("UtilityUI");
        if (!overlay) {
            RunSeconds(0.5f);
            return;
        }
        auto mask = In(overlay, "GuideDialog/imgMask");
        if (mask && Shown(mask)) {
            ASSERT_TRUE(Tap(mask));
        } else if (!harbourTouched_) {
            harbourTouched_ = true;
            TapAt(engine::Vector2(static_cast<float>(width()) / 2, static_cast<float>(height()) / 2));
        } else {
            RunSeconds(1.0f);
        }
    }
    bool harbourTouched_ = false;
    bool carShowHeld_ = false;

    // The hint of template `dot` on the floor's element `element` (its part `drawn`, or the hint
    // itself) while it is drawn on the screen.
    static engine::Ref<engine::GameObject> HintOn(int nodeId, const std::string& dot, const std::string& drawn) {
        auto go = Element(nodeId);
        auto hint = go ? go->transform()->Find(dot) : engine::Ref<engine::Transform>();
        auto part = hint ? (drawn.empty() ? hint : hint->Find(drawn)) : engine::Ref<engine::Transform>();
        if (!part || !AppPlay::Shown(part->gameObject())) return {};
        const engine::Vector2 at = WorldOnScreen(part->gameObject());
        const bool onScreen = at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(engine::Screen::width()) &&
                              at.y <= static_cast<float>(engine::Screen::height());
        return onScreen ? part->gameObject() : engine::Ref<engine::GameObject>();
    }
    // The element of a scene hint node (its hint id 1, as the map model's entries attach theirs).
    static engine::Ref<engine::GameObject> Element(int nodeId) {
        const auto& buttons = HitPointControl::I().buttonDic;
        auto found = buttons.find(std::to_string(nodeId) + "_1");
        return found == buttons.end() ? engine::Ref<engine::GameObject>() : found->second;
    }
    // Where an object of the floor's world-space canvases is drawn, through the main camera.
    static engine::Vector2 WorldOnScreen(const engine::Ref<engine::GameObject>& go) {
        auto camera = engine::Camera::main();
        if (!camera || !go) return engine::Vector2(-1, -1);
        const engine::Vector3 at = camera->WorldToScreenPoint(go->transform()->position());
        return engine::Vector2(at.x, at.y);
    }
    // The speech bubble the floor shows now, over the sales building, the car show or the
    // relocation sign (nodes 20, 22, 23; one at a time, changed at random).
    static engine::Ref<engine::GameObject> Bubble() {
        for (int node : {20, 22, 23}) {
            if (auto bubble = HintOn(node, "bubbleItem(Clone)", "bubbleBG")) return bubble;
        }
        return {};
    }
    // Whether the drawn frame shows the dot's red within a few pixels of a screen point (origin
    // bottom left).
    bool RedDrawnNear(const engine::Vector2& at) {
        const auto frame = DrawnFrame();
        for (int dy = -6; dy <= 6; ++dy) {
            for (int dx = -6; dx <= 6; ++dx) {
                const uint32_t p = frame.At(static_cast<int>(at.x) + dx, frame.height - 1 - static_cast<int>(at.y) + dy);
                const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF), b = static_cast<int>((p >> 8) & 0xFF);
                if (r > 180 && g < 120 && b < 120) return true;
            }
        }
        return false;
    }
    // Where the floor's hint elements are and what they hold, for a failed look.
    static std::string Describe() {
        std::string out;
        for (int node : {20, 21, 22, 23}) {
            auto go = Element(node);
            out += std::to_string(node) + ":";
            if (!go) {
                out += "none ";
                continue;
            }
            const engine::Vector2 at = WorldOnScreen(go);
            out += (go->activeInHierarchy() ? "on@" : "off@") + std::to_string(static_cast<int>(at.x)) + "," +
                   std::to_string(static_cast<int>(at.y)) + "[";
            for (int i = 0; i < go->transform()->childCount(); ++i) {
                auto child = go->transform()->GetChild(i)->gameObject();
                out += child->name() + (child->activeInHierarchy() ? "+" : "-") + " ";
            }
            out += "] ";
        }
        return out;
    }
    // With the floor's entries open, a speech bubble over one of them and the harbour's red dot
    // are drawn. The dot shows while the harbour cools down after its run, closed, with the
    // stalls holding at least a second's income: from each check of the stalls' money (about
    // once a second) to the function bar's next tick.
    void ExpectFloorHints() {
        engine::Ref<engine::GameObject> bubble, dot;
        bool drawn = false;
        ASSERT_TRUE(RunUntil([&] {
            bubble = Bubble();
            dot = HintOn(21, "hintPointScene(Clone)", "");
            drawn = bubble && dot && RedDrawnNear(WorldOnScreen(dot));
            return drawn;
        }, 60)) << (!bubble ? "no speech bubble" : !dot ? "no harbour dot" : "the dot is not drawn red where it sits") << "; "
                << Describe();
        auto text = bubble->GetComponentInChildren<engine::UI::Text>();
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->text().empty()) << "the bubble says nothing";
    }

    // A button of the function bar whose feature is not open now (its tap only says when it opens).
    static bool Shut(const engine::Ref<engine::GameObject>& target) {
        auto bar = UI() ? UI()->GetUI<UI::MainSceneFunUI>() : nullptr;
        if (!bar || !target) return false;
        const std::pair<engine::Ref<engine::GameObject>, int32_t> buttons[] = {
            {bar->btnTreasureBox, Module::ModuleOpenConst::Box},
            {bar->btnInvest, Module::ModuleOpenConst::invest},
            {bar->btnGlobalTravel, Module::ModuleOpenConst::World}};
        for (const auto& [button, module] : buttons) {
            if (button == target) return !Open(module);
        }
        return false;
    }

    // Where the step's guide points.
    static engine::Ref<engine::GameObject> Target(const std::shared_ptr<GuideData>& step) {
        const auto arrows = step->ArrowId();
        if (arrows.empty()) return {};
        IArrowTargetMono* mono = GuideSystem::I().GetArrowMono(arrows.back());
        return mono ? mono->Target() : nullptr;
    }

    // The finger of a step that points (its target's own place, not a tap anywhere) has its tip,
    // the finger's pivot, on what the step points at: inside a window element, on a floor object.
    void ExpectFingerOnTarget(const std::shared_ptr<GuideData>& step) {
        if (step->SID == UI::GuideUI::kStallFingerStep || step->OverType() == static_cast<int32_t>(EGuideOver::ClickEveryWhere)) return;
        auto guide = UI()->GetUI<UI::GuideUI>();
        const auto arrows = step->ArrowId();
        if (!guide || !guide->ImgFocus || !guide->ImgFocus->gameObject()->activeInHierarchy() || arrows.empty()) return;
        IArrowTargetMono* mono = GuideSystem::I().GetArrowMono(arrows.front());
        auto target = mono ? mono->Target() : engine::Ref<engine::GameObject>();
        if (!target || !Shown(target)) return;
        const engine::Vector3 tip3 = guide->ImgFocus->position();
        const engine::Vector2 tip(tip3.x, tip3.y);
        const engine::Vector2 at = ScreenCenterOf(target);
        if (auto rect = target->transform().As<engine::RectTransform>(); rect && target->GetComponentInParent<engine::UI::Canvas>()) {
            EXPECT_TRUE(engine::UI::RectTransformUtility::RectangleContainsScreenPoint(*rect, tip))
                << "step " << step->SID << ": the finger points at " << tip.x << "," << tip.y << ", away from "
                << target->name() << " around " << at.x << "," << at.y;
        } else {
            // On the floor object's picture, as the camera shows it.
            const ScreenRect drawn = DrawnRect(target);
            EXPECT_TRUE(!drawn.empty() && drawn.Contains(tip.x, tip.y))
                << "step " << step->SID << ": the finger points at " << tip.x << "," << tip.y << ", away from "
                << target->name() << " drawn at " << drawn.Text();
        }
    }

    struct ScreenRect {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool any = false;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        bool Contains(float x, float y) const { return !empty() && x >= x0 && x <= x1 && y >= y0 && y <= y1; }
        void Add(float x, float y) {
            if (!any) {
                x0 = x1 = x;
                y0 = y1 = y;
                any = true;
                return;
            }
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        std::string Text() const {
            if (empty()) return "nowhere (no picture)";
            char out[96];
            std::snprintf(out, sizeof out, "%.0f,%.0f to %.0f,%.0f", x0, y0, x1, y1);
            return out;
        }
    };
    // Where `go` is drawn on the screen (pixels, origin bottom left): a window element's rect, or
    // the bounds of the pictures of a floor object and its children as the main camera shows
    // them, empty when the floor object draws no picture.
    static ScreenRect DrawnRect(const engine::Ref<engine::GameObject>& go) {
        ScreenRect r;
        if (!go) return r;
        if (auto rect = go->transform().As<engine::RectTransform>(); rect && go->GetComponentInParent<engine::UI::Canvas>()) {
            engine::Vector3 corners[4];
            rect->GetWorldCorners(corners);
            for (const auto& c : corners) r.Add(c.x, c.y);
            return r;
        }
        auto camera = engine::Camera::main();
        if (!camera) return r;
        for (const auto& picture : go->GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (!picture->isVisible()) continue;
            const engine::Bounds b = picture->bounds();
            const engine::Vector3 lo = b.min(), hi = b.max();
            for (int i = 0; i < 8; ++i) {
                const engine::Vector3 p = camera->WorldToScreenPoint(
                    engine::Vector3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z));
                r.Add(p.x, p.y);
            }
        }
        return r;
    }

    // The object's path from its scene root, each part marked "-" when it is inactive itself.
    static std::string PathOf(const engine::Ref<engine::GameObject>& go) {
        std::string path;
        for (auto t = go ? go->transform() : engine::Ref<engine::Transform>(); t; t = t->parent()) {
            path = t->gameObject()->name() + (t->gameObject()->activeSelf() ? "" : "-") + (path.empty() ? "" : "/") + path;
        }
        return path;
    }

    // The colour the topmost of `pictures` gives a screen point (pixels, origin bottom left): its
    // texel under the point, tinted; nothing where none is, or where the topmost is see-through.
    static std::optional<engine::Color> PictureAt(const std::vector<engine::Ref<engine::SpriteRenderer>>& pictures, float x, float y) {
        auto camera = engine::Camera::main();
        if (!camera) return std::nullopt;
        const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(x, y, 0));
        std::optional<engine::Color> found;
        bool any = false;
        std::pair<int, int> top{0, 0};
        for (const auto& sr : pictures) {
            if (!sr || !sr->isVisible() || !sr->sprite || !sr->sprite->texture() || !sr->sprite->texture()->isReadable()) continue;
            const auto t = sr->transform();
            const engine::Vector3 normal = t->forward();
            const float facing = engine::Vector3::Dot(ray.direction, normal);
            if (std::abs(facing) < 1e-4f) continue;
            const engine::Vector3 hit = ray.GetPoint(engine::Vector3::Dot(t->position() - ray.origin, normal) / facing);
            const engine::Vector3 local = t->InverseTransformPoint(hit);
            const engine::Vector2 size = sr->drawnSize(), pivot = sr->sprite->pivot();
            if (size.x <= 0 || size.y <= 0) continue;
            const float u = ((sr->flipX ? -local.x : local.x) + pivot.x * size.x) / size.x;
            const float v = ((sr->flipY ? -local.y : local.y) + pivot.y * size.y) / size.y;
            if (u < 0 || u > 1 || v < 0 || v > 1) continue;
            const std::pair<int, int> order{engine::SortingLayer::GetLayerValueFromID(sr->sortingLayerID), sr->sortingOrder};
            if (any && order < top) continue;
            const engine::Rect r = sr->sprite->rect();
            const engine::Color32 texel = sr->sprite->texture()->GetPixel32(static_cast<int>(r.x + u * (r.width - 1)),
                                                                            static_cast<int>(r.y + v * (r.height - 1)));
            const engine::Color c(texel.r / 255.0f * sr->color.r, texel.g / 255.0f * sr->color.g, texel.b / 255.0f * sr->color.b,
                                  texel.a / 255.0f * sr->color.a);
            any = true;
            top = order;
            found = c.a >= 0.7f ? std::optional<engine::Color>(c) : std::nullopt;
        }
        return found;
    }

    // Under the step's target the frame shows the object's own picture, not the background.
    // A floor object: of the points where its sprites are opaque, at least half differ from what
    // the floor's other pictures show there (as drawn, or dimmed by the guide's shade). A window
    // element (lifted above the guide's window): at least half the points inside it differ from
    // every point of a ring just outside it. The guide's hand and continue text, drawn over
    // everything, are left out; so are, from the ring, other objects the step names.
    void ExpectTargetDrawn(const std::shared_ptr<GuideData>& step) {
        const int sid = step->SID;
        const auto arrows = step->ArrowId();
        auto targetOf = [](int32_t id) {
            IArrowTargetMono* mono = GuideSystem::I().GetArrowMono(id);
            return mono ? mono->Target() : engine::Ref<engine::GameObject>();
        };
        auto target = arrows.empty() ? engine::Ref<engine::GameObject>() : targetOf(arrows.front());
        ASSERT_TRUE(target) << "step " << sid << " names nothing";
        // While the harbour runs, the floor's entries are drawn by their background pictures
        // ("PortBg" for "Port"): the step's finger stands on that picture.
        auto parent = target->transform()->parent();
        auto standIn = parent ? parent->Find(target->name() + "Bg") : engine::Ref<engine::Transform>();
        if (!Shown(target) && standIn && Shown(standIn->gameObject())) target = standIn->gameObject();
        // A target that comes back once a window has gone is waited for, as the player would.
        ASSERT_TRUE(RunUntil([&] { return Shown(target); }, 20)) << "step " << sid << ": " << PathOf(target) << " is not shown";
        const ScreenRect drawn = DrawnRect(target);
        if (drawn.empty()) {
            ADD_FAILURE() << "step " << sid << ": " << target->name() << " draws no picture";
            SaveFrame("step" + std::to_string(sid));
            return;
        }
        std::vector<ScreenRect> over;
        auto guide = UI()->GetUI<UI::GuideUI>();
        if (guide && guide->ImgFocus && Shown(guide->ImgFocus->gameObject())) over.push_back(DrawnRect(guide->ImgFocus->gameObject()));
        if (guide && guide->clickEveryWhere && Shown(guide->clickEveryWhere)) {
            if (auto words = guide->clickEveryWhere->transform()->Find("txtContinue")) over.push_back(DrawnRect(words->gameObject()));
        }
        std::vector<ScreenRect> aside = over;
        for (size_t i = 1; i < arrows.size(); ++i) {
            if (auto other = targetOf(arrows[i])) aside.push_back(DrawnRect(other));
        }
        auto hidden = [&](float x, float y, const std::vector<ScreenRect>& rects) {
            if (x < 0 || y < 0 || x >= static_cast<float>(width()) || y >= static_cast<float>(height())) return true;
            return std::any_of(rects.begin(), rects.end(), [&](const ScreenRect& r) { return r.Contains(x, y); });
        };
        const auto frame = DrawnFrame();
        auto colour = [&](float x, float y) { return frame.At(static_cast<int>(x), frame.height - 1 - static_cast<int>(y)); };
        auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
        auto apart = [&](uint32_t a, uint32_t b) {
            int most = 0;
            for (int shift : {24, 16, 8}) most = std::max(most, std::abs(channel(a, shift) - channel(b, shift)));
            return most;
        };
        const float w = drawn.x1 - drawn.x0, h = drawn.y1 - drawn.y0;
        std::vector<std::pair<float, float>> points;
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                const float x = drawn.x0 + w * (0.1f + 0.8f * static_cast<float>(i) / 8);
                const float y = drawn.y0 + h * (0.1f + 0.8f * static_cast<float>(j) / 8);
                if (!hidden(x, y, over)) points.emplace_back(x, y);
            }
        }
        int looked = 0, shown = 0;
        std::string how;
        if (!target->GetComponentInParent<engine::UI::Canvas>()) {
            const auto own = target->GetComponentsInChildren<engine::SpriteRenderer>();
            std::vector<engine::Ref<engine::SpriteRenderer>> floor;
            for (const auto& sr : target->transform()->root()->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
                if (sr->gameObject() != target && !sr->transform()->IsChildOf(*target->transform())) floor.push_back(sr);
            }
            for (const auto& [x, y] : points) {
                if (!PictureAt(own, x, y)) continue;
                ++looked;
                const uint32_t at = colour(x, y);
                // The floor's pictures around the point (a texel or two either way), as drawn or shaded.
                bool background = false;
                for (float dx : {-2.0f, 0.0f, 2.0f}) {
                    for (float dy : {-2.0f, 0.0f, 2.0f}) {
                        const auto behind = PictureAt(floor, x + dx, y + dy);
                        if (!behind) continue;
                        for (float shade : {1.0f, 0.6f}) {
                            const uint32_t c = (static_cast<uint32_t>(behind->r * shade * 255) << 24) |
                                               (static_cast<uint32_t>(behind->g * shade * 255) << 16) |
                                               (static_cast<uint32_t>(behind->b * shade * 255) << 8);
                            background = background || apart(at, c) <= 30;
                        }
                    }
                }
                shown += !background;
            }
            how = "points unlike the floor behind it, of " + std::to_string(looked) + " where it is opaque";
        } else {
            const float margin = std::max(10.0f, 0.2f * std::min(w, h));
            std::vector<uint32_t> ring;
            for (int i = 0; i <= 8; ++i) {
                const float x = drawn.x0 - margin + (w + 2 * margin) * static_cast<float>(i) / 8;
                const float y = drawn.y0 - margin + (h + 2 * margin) * static_cast<float>(i) / 8;
                const std::pair<float, float> around[] = {{x, drawn.y0 - margin}, {x, drawn.y1 + margin}, {drawn.x0 - margin, y},
                                                          {drawn.x1 + margin, y}};
                for (const auto& [px, py] : around) {
                    if (!hidden(px, py, aside)) ring.push_back(colour(px, py));
                }
            }
            for (const auto& [x, y] : points) {
                if (ring.empty()) break;
                ++looked;
                int nearest = 255;
                for (uint32_t q : ring) nearest = std::min(nearest, apart(colour(x, y), q));
                shown += nearest > 24;
            }
            how = "points of " + std::to_string(looked) + " unlike the " + std::to_string(ring.size()) + " around it";
        }
        const bool drawnThere = looked >= 8 && shown * 2 >= looked;
        EXPECT_TRUE(drawnThere) << "step " << sid << ": " << target->name() << " drawn at " << drawn.Text() << ": " << shown
                                << " " << how;
        if (!drawnThere) SaveFrame("step" + std::to_string(sid));
    }

    // Plays the running step as its guide asks, by taps, until it is over.
    void PlayStep(const std::shared_ptr<GuideData>& step) {
        const int sid = step->SID;
        const int collectionsBefore = collections_;
        const int levelUpsBefore = levelUps_;
        SCOPED_TRACE("guide step " + std::to_string(sid));
        ASSERT_TRUE(RunUntil([&] {
            auto guide = UI()->GetUI<UI::GuideUI>();
            return guide && guide->presentGuideData && guide->presentGuideData->SID == sid && GuideSystem::I().showWholeTxt &&
                   guide->txtDialog && guide->txtDialog->text() == step->DialogContent();
        }, 20)) << "the guide window never showed the step's dialog typed out";
        RunSeconds(0.3f);
        ExpectFingerOnTarget(step);
        std::printf("play: step %d (over %d) at %.1f s, gold %s\n", sid, step->OverType(), playedSeconds(), Gold().ToString().c_str());
        // What the step names is looked at where it is drawn as the player comes to it (a window
        // the step itself opens, the car choice, may cover it at first).
        bool looked = false;
        auto look = [&] {
            if (looked) return;
            looked = true;
            ExpectTargetDrawn(step);
        };
        const double until = playedSeconds() + 120;
        for (int tries = 0; tries < 400 && playedSeconds() < until && State(sid) == EGuideState::Runing; ++tries) {
            switch (static_cast<EGuideOver>(step->OverType())) {
                case EGuideOver::ClickEveryWhere: {
                    ASSERT_NO_FATAL_FAILURE(look());
                    auto guide = UI()->GetUI<UI::GuideUI>();
                    ASSERT_TRUE(guide && Tap(guide->clickEveryWhere));
                    break;
                }
                case EGuideOver::GainMoney:
                    if (Window("SelectAutoTypeUI")) {
                        ASSERT_NO_FATAL_FAILURE(ChooseFirstCar());
                    } else {
                        ASSERT_NO_FATAL_FAILURE(look());
                        const bool first = Gold().IsZero() && collections_ == 0;
                        ASSERT_TRUE(CollectFrom(1)) << "no batch to collect";
                        // Car 101 makes "10" a batch at quality 1 (x1) and level 1: 10 coins.
                        if (first) {
                            EXPECT_EQ(Gold(), engine::BigInteger(1000)) << "the first batch's gold";
                            firstBatch_ = Gold();
                        }
                    }
                    break;
                case EGuideOver::Event:
                    if (step->overArgs1 == GuideConst::OverEvent::HarborOpenExit) {
                        ASSERT_NO_FATAL_FAILURE(look());
                        ASSERT_NO_FATAL_FAILURE(HarbourRun());
                        break;
                    }
                    if (step->overArgs1 == GuideConst::OverEvent::CarLvTo5) {
                        if (Window("StallUpdateUI")) {
                            ASSERT_NO_FATAL_FAILURE(look());
                        }
                        ASSERT_NO_FATAL_FAILURE(LevelStallOne());
                        break;
                    }
                    [[fallthrough]];
                case EGuideOver::ClickTarget: {
                    // A target that does not answer yet (its feature shut again, as the boxes
                    // after a car show until the stalls they need are open) waits while the
                    // floor grows.
                    if ((tries >= 6 && tries % 2 == 1) || Shut(Target(step))) {
                        ASSERT_NO_FATAL_FAILURE(Grow(false));
                        break;
                    }
                    // The harbour's earnings come up over the floor as its run ends: read, confirmed.
                    if (Window("HarborEarnUI")) {
                        ASSERT_TRUE(Press("HarborEarnUI", "objHarborEarnArea/btnHarborEarn"));
                        ASSERT_TRUE(Closes("HarborEarnUI"));
                        break;
                    }
                    auto target = Target(step);
                    ASSERT_TRUE(target) << "the guide points at nothing";
                    // A target that comes back once a window has gone (the map's signs after the
                    // harbour's earnings) is waited for.
                    if (!Shown(target)) {
                        RunSeconds(0.5f);
                        break;
                    }
                    ASSERT_NO_FATAL_FAILURE(look());
                    // A window cell's own button, else the target itself; a priced cell's price is
                    // what the step's words name.
                    auto button = target->transform()->Find("objInvestProject/btnInvestProject");
                    if (auto price = target->transform()->Find("objInvestProject/btnInvestProject/textInvestValue"); price && tries == 0) {
                        auto shown = price->gameObject()->GetComponent<engine::UI::Text>();
                        ASSERT_TRUE(shown);
                        EXPECT_NE(step->DialogContent().find(shown->text()), std::string::npos)
                            << "step " << sid << ": \"" << step->DialogContent() << "\" does not name the price " << shown->text();
                    }
                    ASSERT_TRUE(Tap(button ? button->gameObject() : target));
                    // What the tap starts (a box opening under its animation) is let finish.
                    RunUntil([&] { return State(sid) != EGuideState::Runing; }, 3);
                    break;
                }
            }
            RunSeconds(0.3f);
        }
        ASSERT_NE(State(sid), EGuideState::Runing) << "the step never ended";
        EXPECT_TRUE(looked) << "step " << sid << " ended before its target was seen";
        played_.push_back(sid);
        // The box window's open step follows its box button at once, on a box the player holds or
        // one the guide hands over: it never waits for a box to come from elsewhere.
        if (sid == kBoxButtonStep) {
            ASSERT_TRUE(RunUntil([] { return State(kOpenBoxStep) == EGuideState::Runing; }, 10))
                << "the open step waits for a box; copper boxes held: " << BoxControl::I().CuCount();
        }
        // A goal of gold or of levels is reached by playing, not passed with what the first tap
        // brought: 50 coins are five batches of car 101; stall 1 from level 2 to 5 costs 175 more.
        if (step->OverType() == static_cast<int32_t>(EGuideOver::GainMoney)) {
            EXPECT_GE(collections_ - collectionsBefore, 5) << "step " << sid << " passed at once";
        }
        if (step->OverType() == static_cast<int32_t>(EGuideOver::Event) && step->overArgs1 == GuideConst::OverEvent::CarLvTo5) {
            EXPECT_GE(collections_ - collectionsBefore, 2) << "step " << sid << " passed with the gold at hand";
            EXPECT_GE(levelUps_ - levelUpsBefore, 2) << "step " << sid;
        }
        std::printf("play: step %d over at %.1f s after %d collections, gold %s\n", sid, playedSeconds(),
                    collections_ - collectionsBefore, Gold().ToString().c_str());
    }
    engine::BigInteger firstBatch_;

    // The tutorial played to its last step as a player plays it: each running step as its guide
    // asks, the car choice when it comes up, and otherwise the floor grown until the next step
    // starts. `beforeStep` runs as each step shows, before it is played.
    void PlayTheTutorial(const std::function<void(const std::shared_ptr<GuideData>&)>& beforeStep = {}) {
        std::shared_ptr<GuideData> shown;
        while (!TutorialOver() && !HasFatalFailure() && playedSeconds() <= kLongest) {
            std::shared_ptr<GuideData> step;
            bool choosing = false;
            RunUntil([&] {
                step = Running();
                choosing = Window("SelectAutoTypeUI") != nullptr;
                return step || choosing;
            }, 3);
            if (choosing && (!step || step->OverType() != static_cast<int32_t>(EGuideOver::GainMoney))) {
                ASSERT_NO_FATAL_FAILURE(ChooseFirstCar());
                continue;
            }
            if (step) {
                if (beforeStep && step != shown) {
                    shown = step;
                    ASSERT_NO_FATAL_FAILURE(beforeStep(step));
                    continue;
                }
                ASSERT_NO_FATAL_FAILURE(PlayStep(step));
                continue;
            }
            // No step to play: the floor grows as a player grows it, which opens the next steps.
            ASSERT_NO_FATAL_FAILURE(Grow());
        }
        std::string states;
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            states += std::to_string(sid) + ":" + std::to_string(static_cast<int>(step->state)) + " ";
        }
        ASSERT_TRUE(TutorialOver()) << "the tutorial stopped at " << playedSeconds() << " s: " << states;
        std::printf("play: the tutorial's last step over at %.1f s\n", playedSeconds());
        // Each step was shown and played as its guide asks, none passed by a stray tap.
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            EXPECT_NE(std::find(played_.begin(), played_.end(), sid), played_.end()) << "step " << sid << " was never played";
        }
    }
    std::vector<int> played_;
    // At the box button's step, before its button: the box window by the function bar's car-type
    // button, turned to its boxes, and one copper box bought with gold there, which the draw opens
    // at once; the window closed again by its back button.
    void BuyACopperBoxWithGold() {
        VirtualCurrency currency = VirtualCurrency::Gold;
        engine::BigInteger price;
        int64_t whole = 0;
        BoxControl::I().Price(ItemConst::CuItemId, 1, currency, price, whole);
        for (int i = 0; i < 400 && Gold() < price && !HasFailure(); ++i) ASSERT_NO_FATAL_FAILURE(Grow(false));
        ASSERT_GE(Gold(), price) << "no gold for a copper box";
        std::printf("play: a copper box bought with gold at %.1f s, gold %s\n", playedSeconds(), Gold().ToString().c_str());
        auto bar = UI()->GetUI<UI::MainSceneFunUI>();
        ASSERT_TRUE(bar && Tap(bar->btnCarType));
        ASSERT_TRUE(Press("AutoTypeDrawUI", "objAutoTypeDrawArea/objATDProjectArea/toggleATDAward"));
        const int held = BoxControl::I().CuCount();
        const engine::BigInteger before = Gold();
        ASSERT_TRUE(Press("AutoTypeDrawUI", "objAutoTypeDrawArea/objATDAwardArea/ATDAwardItem1/btnATDAwardPay1"));
        ASSERT_TRUE(RunUntil([] { return Window("PubRewardPopUI") != nullptr; }, 10)) << "the bought box showed no draw";
        EXPECT_EQ(before - Gold(), price) << "the box's price";
        EXPECT_EQ(BoxControl::I().CuCount(), held) << "the bought box was not opened at once";
        ASSERT_NO_FATAL_FAILURE(Grow(false));
        ASSERT_TRUE(Press("AutoTypeDrawUI", "objAutoTypeDrawArea/btnAutoTypeDrawBack"));
        ASSERT_TRUE(Closes("AutoTypeDrawUI"));
        ASSERT_EQ(State(kBoxButtonStep), EGuideState::Runing) << "the car-type button's window ended the box button's step";
        boughtWithGold_ = true;
    }
    bool boughtWithGold_ = false;

    // What the last steps left over the floor (a reward, a window) is taken.
    void TakeWhatTheTutorialLeft() {
        for (int i = 0; i < 10; ++i) {
            RunSeconds(1.0f);
            bool left = Window("PubRewardPopUI") != nullptr;
            for (const auto& [name, back] : kBackButtons) left = left || Window(name);
            if (!left) return;
            ASSERT_NO_FATAL_FAILURE(Grow());
        }
    }
};

TEST_P(GearloftPlay, TheTutorialByItsGuideTheFirstCarAndTheFunctionBarsWindows) {
    ASSERT_NO_FATAL_FAILURE(StartToFloor());
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorial());
    EXPECT_EQ(firstBatch_, engine::BigInteger(1000)) << "no first batch of 10 coins";
    EXPECT_GE(Working(), 2) << "no seat bought";
    ASSERT_NO_FATAL_FAILURE(TakeWhatTheTutorialLeft());

    ASSERT_NO_FATAL_FAILURE(ExpectFloorHints());

    // Each window of the function bar opened by its button and closed by its own back button.
    auto bar = UI()->GetUI<UI::MainSceneFunUI>();
    ASSERT_TRUE(bar);
    const std::tuple<engine::Ref<engine::GameObject>, const char*, const char*> buttons[] = {
        {bar->btnInvest, "InvestUI", "objInvestArea/btnInvestBack"},
        {bar->btnCarType, "AutoTypeDrawUI", "objAutoTypeDrawArea/btnAutoTypeDrawBack"},
        {bar->btnTreasureBox, "AutoTypeDrawUI", "objAutoTypeDrawArea/btnAutoTypeDrawBack"},
        {bar->btnTalent, "RebuildListUI", "objMapArea/btnClose"},
        {bar->btnLevelUp, "StallUpdateUI", "objUpdateArea/btnAutoUpdateBack"},
        {bar->btnGlobalTravel, "GlobalTravelUI", "objGlobalTravelArea/btnGlobalTravelBack"},
    };
    for (const auto& [button, window, back] : buttons) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(Tap(button));
        const bool opened = RunUntil([&] { return Window(window) != nullptr; }, 10);
        std::string open;
        for (const auto& [name, w] : UI()->UIList()) open += name + " ";
        ASSERT_TRUE(opened) << "no window from the bar's button; open: " << open;
        ASSERT_TRUE(Press(window, back));
        ASSERT_TRUE(Closes(window)) << "the back button left the window open";
    }

    EXPECT_EQ(LogErrors(), "");
}

// The tutorial again, with a copper box bought with gold while the box button's step shows: the
// open step that follows still plays (on a box the guide hands over) and the tutorial ends.
TEST_P(GearloftPlay, TheTutorialWithACopperBoxBoughtWithGoldAtTheBoxStep) {
    ASSERT_NO_FATAL_FAILURE(StartToFloor());
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorial([this](const std::shared_ptr<GuideData>& step) {
        if (step->SID == kBoxButtonStep) BuyACopperBoxWithGold();
    }));
    EXPECT_TRUE(boughtWithGold_);
    ASSERT_NO_FATAL_FAILURE(TakeWhatTheTutorialLeft());
    EXPECT_FALSE(UI()->GetUI(GuideSystem::kGuideUI)) << "the guide's window stayed after its last step";
    EXPECT_FALSE(GuideSystem::I().guideIsRuning());
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, GearloftPlay, ::testing::ValuesIn(AllRuns()), RunName);

// A player who has played the lesson before (the design-mode switch off: the tutorial counts as
// done): the first stall bought, its batches collected, the window's focus lost and regained.
class GearloftAwayPlay : public GearloftPlay {
protected:
    void SetUp() override {
        nativeSettings["getDesignModeStatic"] = "1";
        GearloftPlay::SetUp();
    }
    // The window's focus as the window system reports it.
    void Focus(bool gained) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
        Frame();
    }
    // Time away with nothing run: the wall clock moves on between two frames.
    static void ClockOn(int64_t seconds) {
        engine::Time::SetWallClock(engine::Time::NowTicks() + seconds * engine::Time::TicksPerSecond);
    }
    // The seconds of every offline computation logged since `from` lines.
    std::vector<double> OfflineTimes(size_t from) {
        std::vector<double> times;
        const auto& lines = log().lines();
        for (size_t i = from; i < lines.size(); ++i) {
            const auto at = lines[i].text.find("OffLineTime:");
            if (at != std::string::npos) times.push_back(std::atof(lines[i].text.c_str() + at + 12));
        }
        return times;
    }
    void CollectUntil(const engine::BigInteger& gold) {
        for (int i = 0; i < 300 && Gold() < gold; ++i) {
            for (int id = 1; id <= 2; ++id) {
                auto record = Stalls()->GetStallItemDataById(id);
                if (record && record->stallState == StallState::Selected && !Stalls()->GetAddUpMoneyById(id).IsZero()) {
                    ASSERT_TRUE(Tap(StallAt(id)));
                }
            }
            RunSeconds(0.5f);
        }
        ASSERT_GE(Gold(), gold);
    }
};

TEST_P(GearloftAwayPlay, OfflineEarningsPayOnlyTheTimeTheGameDidNotRun) {
    ASSERT_NO_FATAL_FAILURE(StartToFloor());
    ASSERT_TRUE(TutorialOver());
    ASSERT_TRUE(Tap(StallAt(1)));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstCar());
    ASSERT_TRUE(CollectFrom(1));

    // Ten minutes away with no automatic stall: nothing is earned, and the absence is over.
    Focus(false);
    ClockOn(600);
    size_t mark = log().lines().size();
    Focus(true);
    RunSeconds(1.0f);
    const auto empty = OfflineTimes(mark);
    ASSERT_EQ(empty.size(), 1u) << "the absence was not measured";
    EXPECT_NEAR(empty[0], 600, 3);
    EXPECT_FALSE(Window("OfflineEarnUI"));

    // Playing on: the second stall, then the research that makes stall 1 produce by itself.
    ASSERT_NO_FATAL_FAILURE(CollectUntil(MapControl::I().mapData()->stallUnLockPrice[1]));
    ASSERT_TRUE(Tap(StallAt(2)));
    ASSERT_NO_FATAL_FAILURE(ChooseFirstCar());
    ASSERT_TRUE(RunUntil([] { return Open(Module::ModuleOpenConst::invest); }, 10)) << "no investments with two stalls";
    ASSERT_NO_FATAL_FAILURE(CollectUntil(engine::BigInteger(10000)));
    auto bar = UI()->GetUI<UI::MainSceneFunUI>();
    ASSERT_TRUE(bar && Tap(bar->btnInvest));
    ASSERT_TRUE(Press("InvestUI", "objInvestArea/scvMoneyInvestProject/contentInvestProject/InvestProjectItem(Clone)/objInvestProject/btnInvestProject"));
    ASSERT_TRUE(RunUntil([] { return Stalls()->GetStallItemDataById(1)->collectState == StallCollectionStatu::Loop; }, 5))
        << "the research left stall 1 by hand";
    ASSERT_TRUE(Press("InvestUI", "objInvestArea/btnInvestBack"));
    ASSERT_TRUE(Closes("InvestUI"));
    const double playedFrom = playedSeconds();
    RunSeconds(20.0f);

    // A minute away now offers that minute, not the time played since the empty absence.
    Focus(false);
    ClockOn(60);
    mark = log().lines().size();
    Focus(true);
    RunSeconds(1.0f);
    const auto away = OfflineTimes(mark);
    ASSERT_EQ(away.size(), 1u) << "no offline earnings for a minute away";
    EXPECT_NEAR(away[0], 60, 3) << "played " << playedSeconds() - playedFrom << " s since the empty absence";

    // The window without focus keeps running the game (stall 1 produces on the floor): its
    // return pays nothing more.
    Focus(false);
    mark = log().lines().size();
    RunSeconds(40.0f);
    Focus(true);
    RunSeconds(1.0f);
    EXPECT_TRUE(OfflineTimes(mark).empty()) << "frames that ran were paid again as time away";
    EXPECT_FALSE(Window("OfflineEarnUI"));
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, GearloftAwayPlay, ::testing::ValuesIn(AllRuns()), RunName);

// Gift bags paid in the store while the game was not there to take them: the store's list of
// unfinished orders hands both over in one frame.
class GearloftGiftPlay : public GearloftAwayPlay {
protected:
    static void StoreHandsOver(const std::vector<std::pair<std::string, std::string>>& orders) {
        std::string list = "[";
        for (const auto& [orderNo, product] : orders) {
            if (list.size() > 1) list += ",";
            list += R"({"orderNo":")" + orderNo + R"(","prodId":"com.korvane.playbox.)" + product +
                    R"(","platStatus":"1","clientStatus":"0"})";
        }
        native::NativeLayer::Send("getFailedOrdersByPlatCallback", list + "]");
    }
    // The item ids the reward popup on show lists.
    static std::vector<int32_t> ShownRewards() {
        std::vector<int32_t> ids;
        auto popup = AppPlay::Window<UI::MainMenu::PubRewardPopUI>();
        if (popup && popup->rewardItems) {
            for (const auto& reward : *popup->rewardItems) ids.push_back(reward.itemId);
        }
        return ids;
    }
    // The gift bag's rewards as its item row lists them (reward ids) turned into item ids.
    static std::vector<int32_t> Rewards(int32_t bag) {
        std::vector<int32_t> ids;
        auto row = ItemsControl::I().GetItem(bag);
        if (!row) return ids;
        std::string text = row->param2;
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find(';', start);
            if (end == std::string::npos) end = text.size();
            const int32_t id = std::atoi(text.substr(start, end - start).c_str());
            auto reward = ConfigMgr::Instance().dicReward.find(id);
            if (reward != ConfigMgr::Instance().dicReward.end() && reward->second) ids.push_back(reward->second->itemId);
            start = end + 1;
        }
        return ids;
    }
    void Claim() {
        RunSeconds(0.5f);
        for (int i = 0; i < 10 && Window("PubRewardPopUI"); ++i) {
            ASSERT_TRUE(Press("PubRewardPopUI", "btnAirborneSupply"));
            RunSeconds(0.5f);
        }
        ASSERT_TRUE(Closes("PubRewardPopUI")) << "the reward stayed";
    }
};

TEST_P(GearloftGiftPlay, TwoGiftBagsHandedOverInOneFrameAreEachShown) {
    ASSERT_NO_FATAL_FAILURE(StartToFloor());
    RunSeconds(2.0f);
    const auto first = Rewards(10002), second = Rewards(10003);
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first, second);
    StoreHandsOver({{"GIFT-1", "gl_gift_1"}, {"GIFT-2", "gl_gift_2"}});
    ASSERT_TRUE(RunUntil([] { return Window("PubRewardPopUI") != nullptr; }, 10)) << "no reward shown";
    EXPECT_EQ(ShownRewards(), first);
    ASSERT_NO_FATAL_FAILURE(Claim());
    ASSERT_TRUE(RunUntil([] { return Window("PubRewardPopUI") != nullptr; }, 10)) << "the second bag's rewards never came";
    EXPECT_EQ(ShownRewards(), second);
    ASSERT_NO_FATAL_FAILURE(Claim());
    RunSeconds(2.0f);
    EXPECT_FALSE(Window("PubRewardPopUI")) << "a reward came a third time";
    // Each delivery is reported as a plain counter event (count 0).
    int reports = 0;
    for (const auto& line : log().lines()) {
        if (line.text.find("label[ Day0_Gift_Purchase_") == std::string::npos || line.text.find("上报") == std::string::npos) continue;
        ++reports;
        EXPECT_NE(line.text.find("count[0]"), std::string::npos) << line.text;
    }
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(LogErrors(), "");
}

TEST_P(GearloftGiftPlay, RewardsWaitingAtTheGamesExitGoWithTheGame) {
    ASSERT_NO_FATAL_FAILURE(StartToFloor());
    RunSeconds(2.0f);
    StoreHandsOver({{"GIFT-1", "gl_gift_1"}, {"GIFT-2", "gl_gift_2"}});
    ASSERT_TRUE(RunUntil([] { return Window("PubRewardPopUI") != nullptr; }, 10)) << "no reward shown";
    ASSERT_FALSE(UI::MainMenu::PubRewardPopUI::bufferList().empty()) << "the second bag does not wait";
    // Both bags are granted; the player goes back to the menu (the phone's back: the game's own
    // way to the menu) before the second is shown.
    GameFrame::GameFrameEntry::BackToGameGameMenu();
    ASSERT_TRUE(RunUntil([] { return Shown(Find("UICanvas/GameMenu/Games/DwPuzzleSingle")); }, 60, 8000)) << "the menu never came";
    RunSeconds(1.0f);
    // What waited was granted in the game just left: nothing of it is left for a next visit.
    EXPECT_TRUE(UI::MainMenu::PubRewardPopUI::bufferList().empty()) << "the rewards outlived the game";
}

INSTANTIATE_TEST_SUITE_P(Screens, GearloftGiftPlay, ::testing::ValuesIn(AllRuns()), RunName);

// The title and the floor with the tutorial's first step as a new player sees them on each
// device, shot for the README.
class GearloftScreens : public GearloftPlay {};

TEST_P(GearloftScreens, TheTitleAndTheFloorInTheDevicesLanguage) {
    StartApp("Proj_Gearloft");
    ASSERT_FALSE(HasFatalFailure());
    // The loading screen is up before the language table is read, and reads its keys again then.
    ASSERT_TRUE(RunUntil(
        [&] {
            auto lang = GameFrameEntry::GetModule<GameFrame::LangModule>();
            return Window("LoadingUI") && lang && !lang->LangDatas().empty();
        },
        60, 8000))
        << "no loading screen with the language table read";
    Frame();
    EXPECT_EQ(LanguageAndPictureOffences(GetParam().english), "") << "on the loading screen";
    ASSERT_TRUE(RunUntil([&] { return In(Window("MainPanelUI"), "btnStartGame") && !Window("LoadingUI"); }, 60, 8000))
        << "the title never came up";
    RunSeconds(1.0f);
    EXPECT_EQ(LanguageAndPictureOffences(GetParam().english), "") << "on the title";
    SaveShot("Proj_Gearloft");
    ASSERT_TRUE(Press("MainPanelUI", "btnStartGame")) << "no start button on the title";
    ASSERT_TRUE(RunUntil([] { return MineGameMain::EnterGame && UI() && !UI()->GetUI("LoadingUI"); }, 60, 8000))
        << "the floor never came up after the start button";
    ASSERT_TRUE(RunUntil([] { return Running() != nullptr; }, 10)) << "no tutorial step on a new floor";
    RunSeconds(1.5f);
    EXPECT_EQ(LanguageAndPictureOffences(GetParam().english), "") << "on the floor";
    SaveShot("Proj_Gearloft-play");
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Devices, GearloftScreens, ::testing::ValuesIn(ScreenRuns()), RunName);

}  // namespace
}  // namespace play

// The car-factory tycoon played in the app's window loop by taps where things are drawn: the
// title's start, the tutorial followed where its guide points (a window element where the
// window draws it, a stall or a map entry where the camera shows it), the first car of a stall
// bought from the car choice, and each window of the function bar opened and closed.
#include <gtest/gtest.h>

#include <cmath>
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
#include "games/gearloft/ui/guide/GuideUI.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/meta/TaskSystemControl.h"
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
    bool Press(const std::string& window, const std::string& path) {
        if (!RunUntil([&] { return In(Window(window), path) && In(Window(window), path)->activeInHierarchy(); }, 10)) {
            ADD_FAILURE() << window << "/" << path << " never showed";
            return false;
        }
        RunSeconds(0.6f);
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
        return RunUntil([&] { return Gold() > before; }, 5);
    }

    static constexpr double kLongest = 400;
    // The supply plane's steps start when the plane lands, whenever that is; the play waits
    // for it this long into the game.
    static constexpr double kPlaneWait = 240;
    static bool OnlyThePlaneLeft() {
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            if (step->state != EGuideState::Over && step->GuideList() != 5) return false;
        }
        return true;
    }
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
        // Boxes held while the tutorial waits to open one: the function bar's box button.
        if (State(15) == EGuideState::Active && BoxControl::I().CuCount() > 0 && bar && Shown(bar->btnTreasureBox) &&
            Open(Module::ModuleOpenConst::Box)) {
            std::printf("play: box window for the tutorial at %.1f s\n", playedSeconds());
            ASSERT_TRUE(Tap(bar->btnTreasureBox));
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
            // A seat of the floor is 3 by 2.2 of the 14.4 units the camera shows across.
            const float unit = static_cast<float>(width()) / 14.4f;
            EXPECT_TRUE(std::abs(tip.x - at.x) < 1.5f * unit && std::abs(tip.y - at.y) < 1.1f * unit)
                << "step " << step->SID << ": the finger points at " << tip.x << "," << tip.y << ", away from "
                << target->name() << " at " << at.x << "," << at.y;
        }
    }

    // Plays the running step as its guide asks, by taps, until it is over.
    void PlayStep(const std::shared_ptr<GuideData>& step) {
        const int sid = step->SID;
        SCOPED_TRACE("guide step " + std::to_string(sid));
        ASSERT_TRUE(RunUntil([&] {
            auto guide = UI()->GetUI<UI::GuideUI>();
            return guide && guide->presentGuideData && guide->presentGuideData->SID == sid && GuideSystem::I().showWholeTxt;
        }, 20)) << "the guide window never showed the step's dialog";
        RunSeconds(0.3f);
        ExpectFingerOnTarget(step);
        std::printf("play: step %d (over %d) at %.1f s, gold %s\n", sid, step->OverType(), playedSeconds(), Gold().ToString().c_str());
        const double until = playedSeconds() + 120;
        for (int tries = 0; tries < 400 && playedSeconds() < until && State(sid) == EGuideState::Runing; ++tries) {
            switch (static_cast<EGuideOver>(step->OverType())) {
                case EGuideOver::ClickEveryWhere: {
                    auto guide = UI()->GetUI<UI::GuideUI>();
                    ASSERT_TRUE(guide && Tap(guide->clickEveryWhere));
                    break;
                }
                case EGuideOver::GainMoney:
                    if (Window("SelectAutoTypeUI")) {
                        ASSERT_NO_FATAL_FAILURE(ChooseFirstCar());
                    } else {
                        ASSERT_TRUE(CollectFrom(1)) << "no batch to collect";
                    }
                    break;
                case EGuideOver::Event:
                    if (step->overArgs1 == GuideConst::OverEvent::HarborOpenExit) {
                        ASSERT_NO_FATAL_FAILURE(HarbourRun());
                        break;
                    }
                    [[fallthrough]];
                case EGuideOver::ClickTarget: {
                    // A target that does not answer yet (its feature shut again) waits while
                    // the floor grows.
                    if (tries >= 6 && tries % 2 == 1) {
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
                    // A window cell's own button, else the target itself.
                    auto button = target->transform()->Find("objInvestProject/btnInvestProject");
                    ASSERT_TRUE(Tap(button ? button->gameObject() : target));
                    break;
                }
            }
            RunSeconds(0.3f);
        }
        ASSERT_NE(State(sid), EGuideState::Runing) << "the step never ended";
    }
};

TEST_P(GearloftPlay, TheTutorialByItsGuideTheFirstCarAndTheFunctionBarsWindows) {
    ASSERT_NO_FATAL_FAILURE(StartToFloor());
    for (int guard = 0; guard < 400 && !TutorialOver(); ++guard) {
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
            ASSERT_NO_FATAL_FAILURE(PlayStep(step));
            continue;
        }
        // No step to play: the floor grows as a player grows it, which opens the next steps.
        ASSERT_NO_FATAL_FAILURE(Grow());
        if (HasFailure() || playedSeconds() > kLongest || (OnlyThePlaneLeft() && playedSeconds() > kPlaneWait)) break;
    }
    std::string states;
    for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
        states += std::to_string(sid) + ":" + std::to_string(static_cast<int>(step->state)) + " ";
    }
    EXPECT_TRUE(TutorialOver() || OnlyThePlaneLeft()) << "the tutorial stopped at " << playedSeconds() << " s: " << states;
    EXPECT_GE(Working(), 2) << "no seat bought";

    // What the last steps left over the floor (a reward, a window) is taken first.
    for (int i = 0; i < 10; ++i) {
        RunSeconds(1.0f);
        bool left = Window("PubRewardPopUI") != nullptr;
        for (const auto& [name, back] : kBackButtons) left = left || Window(name);
        if (!left) break;
        ASSERT_NO_FATAL_FAILURE(Grow());
    }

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

INSTANTIATE_TEST_SUITE_P(Screens, GearloftPlay, ::testing::ValuesIn(AllRuns()), RunName);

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

// The tutorial's box steps in the running game, played in each order a player may take through
// the box window: the box button, then the copper box's open button. The open button shows only
// while a copper box is held, so the step that points at it is handed one when the player holds
// none (a box bought with gold is opened at once, an open-all opens the lot), and every order ends
// with the step over, the guide window gone and the boxes the player had, less those opened.
#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/Canvas.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/games/gearloft/world/FloorTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using namespace GameFrame;
namespace ui = engine::testing::ui;

constexpr int kBoxButtonStep = 14;
constexpr int kOpenBoxStep = 15;
constexpr const char* kDraw = "AutoTypeDrawUI";
constexpr const char* kBoxes = "objAutoTypeDrawArea/objATDAwardArea/ATDAwardItem1/";

class GuideBoxStepTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode; };
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, true);
    }
    static EGuideState State(int id) { return GuideSystem::I().dataManager->Get(id)->state; }
    static int Boxes() { return BoxControl::I().CuCount(); }
    static std::shared_ptr<BaseUI> Window(const std::string& name) {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        auto w = ui ? ui->GetUI(name) : nullptr;
        return w && w->viewObject ? w : nullptr;
    }
    // A new floor with two working stalls, the steps before the box button played, and gold for a
    // few boxes.
    void EnterAtTheBoxButton(int held) {
        EnterFloor();
        ChooseCar(101);
        ChooseCar(201);
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            if (sid < kBoxButtonStep) step->state = EGuideState::Over;
        }
        GuideSystem::I().SendGuideOver();
        GiveGold(engine::BigInteger(100000));
        if (held > 0) ItemsControl::I().AddItem(ItemConst::CuItemId, engine::Box(held));
    }
    // Runs until step `id` runs with its dialog in the guide window.
    bool Plays(int id) {
        return StepUntil([id] { return State(id) == EGuideState::Runing; }, 600) && StepUntil([id] {
                   auto w = Window(GuideSystem::kGuideUI);
                   auto guide = std::dynamic_pointer_cast<UI::GuideUI>(w);
                   return guide && guide->presentGuideData && guide->presentGuideData->SID == id;
               }, 300);
    }
    // Taps a shown element where it is drawn, then lets what it starts run.
    ::testing::AssertionResult Tap(const engine::Ref<engine::GameObject>& go) {
        if (!go) return ::testing::AssertionFailure() << "no such element";
        if (!StepUntil([&] { return go->activeInHierarchy(); }, 120)) return ::testing::AssertionFailure() << go->name() << " is hidden";
        ui::TapAt(ui::ScreenCenterOf(go));
        StepFrames(5);
        return ::testing::AssertionSuccess();
    }
    static engine::Ref<engine::GameObject> In(const std::string& window, const std::string& path) {
        auto w = Window(window);
        auto t = w ? w->viewObject->transform()->Find(path) : engine::Ref<engine::Transform>();
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    // Taps an element of an open window once the window has come in.
    ::testing::AssertionResult Press(const std::string& window, const std::string& path) {
        if (!StepUntil([&] { return In(window, path) && In(window, path)->activeInHierarchy(); }, 300)) {
            return ::testing::AssertionFailure() << window << "/" << path << " never showed";
        }
        StepFrames(40);
        return Tap(In(window, path));
    }
    static std::shared_ptr<UI::MainSceneFunUI> Bar() {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui ? ui->GetUI<UI::MainSceneFunUI>() : nullptr;
    }
    // The cars a draw gave, shown in the reward window, taken by its button.
    void TakeTheDraw() {
        ASSERT_TRUE(StepUntil([] { return Window("PubRewardPopUI") != nullptr; }, 600)) << "the draw showed nothing";
        // The button answers once every car of the draw has come in.
        for (int press = 0; press < 10 && Window("PubRewardPopUI"); ++press) {
            ASSERT_TRUE(Press("PubRewardPopUI", "btnAirborneSupply"));
            StepUntil([] { return !Window("PubRewardPopUI"); }, 60);
        }
        ASSERT_FALSE(Window("PubRewardPopUI")) << "the reward window stayed";
    }
    void CloseTheDrawWindow() {
        ASSERT_TRUE(Press(kDraw, "objAutoTypeDrawArea/btnAutoTypeDrawBack"));
        ASSERT_TRUE(StepUntil([] { return !Window(kDraw); }, 600)) << "the box window stayed";
        StepFrames(60);
    }
};

class GuideBoxOrderTest;

// What the player does around the box steps, and how many boxes are left at the end.
struct BoxOrder {
    const char* name;
    int held;
    // While the box button's step runs, before its button is tapped.
    std::function<void(GuideBoxOrderTest&)> beforeTheButton;
    // While the open step runs, before its button is tapped.
    std::function<void(GuideBoxOrderTest&)> whileOpenRuns;
    int handed;
    int leftAtTheEnd;
};
void PrintTo(const BoxOrder& order, std::ostream* out) { *out << order.name; }

class GuideBoxOrderTest : public GuideBoxStepTest, public ::testing::WithParamInterface<BoxOrder> {
public:
    // The box window by the function bar's car-type button, turned to its boxes, and one copper
    // box bought with gold: the draw opens it at once.
    void BuyOneWithGold() {
        auto bar = Bar();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(Tap(bar->btnCarType));
        ASSERT_TRUE(Press(kDraw, "objAutoTypeDrawArea/objATDProjectArea/toggleATDAward"));
        ASSERT_TRUE(Press(kDraw, std::string(kBoxes) + "btnATDAwardPay1"));
        ASSERT_NO_FATAL_FAILURE(TakeTheDraw());
        ASSERT_EQ(Boxes(), 0) << "the bought box was not opened";
        ASSERT_NO_FATAL_FAILURE(CloseTheDrawWindow());
    }
    void OpenAll() {
        ASSERT_TRUE(Press(kDraw, std::string(kBoxes) + "btnATDCuOpenN"));
        ASSERT_NO_FATAL_FAILURE(TakeTheDraw());
    }
    void LeaveAndComeBack() {
        ASSERT_NO_FATAL_FAILURE(CloseTheDrawWindow());
        auto bar = Bar();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(Tap(bar->btnTreasureBox));
        ASSERT_TRUE(StepUntil([] { return Window(kDraw) != nullptr; }, 300)) << "the box button opened nothing";
    }
};

TEST_P(GuideBoxOrderTest, TheOpenStepPlaysOnAHeldBoxAndTheGroupEnds) {
    const BoxOrder& order = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterAtTheBoxButton(order.held));
    ASSERT_TRUE(Plays(kBoxButtonStep));
    if (order.beforeTheButton) {
        ASSERT_NO_FATAL_FAILURE(order.beforeTheButton(*this));
        ASSERT_EQ(State(kBoxButtonStep), EGuideState::Runing) << "the step ended on another way into the window";
    }
    auto bar = Bar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(Tap(bar->btnTreasureBox));
    ASSERT_EQ(State(kBoxButtonStep), EGuideState::Over);

    // The open step follows at once, on the box the player holds or the one it hands over.
    ASSERT_TRUE(Plays(kOpenBoxStep)) << "the open step waits for a box";
    EXPECT_EQ(Boxes(), order.held > 0 ? order.held : 1);
    ASSERT_TRUE(In(kDraw, std::string(kBoxes) + "btnOpen1")->activeInHierarchy());
    if (order.whileOpenRuns) {
        ASSERT_NO_FATAL_FAILURE(order.whileOpenRuns(*this));
        ASSERT_EQ(State(kOpenBoxStep), EGuideState::Runing);
        ASSERT_TRUE(StepUntil([] { return Boxes() > 0; }, 60)) << "nothing left to open for the step";
    }
    ASSERT_TRUE(Press(kDraw, std::string(kBoxes) + "btnOpen1"));
    ASSERT_TRUE(StepUntil([] { return State(kOpenBoxStep) == EGuideState::Over; }, 600)) << "the opened box did not end the step";
    ASSERT_NO_FATAL_FAILURE(TakeTheDraw());

    // Nothing of the tutorial waits: the window is gone, the game counts no guide as running.
    StepFrames(30);
    EXPECT_FALSE(Window(GuideSystem::kGuideUI)) << "the box group's last text stayed";
    EXPECT_FALSE(GuideSystem::I().guideIsRuning());
    EXPECT_EQ(Boxes(), order.leftAtTheEnd) << "boxes handed by the guide: " << order.handed;
    int handed = 0;
    for (const auto& line : log().lines()) handed += line.text.find("指引送出铜宝箱[15]") != std::string::npos;
    EXPECT_EQ(handed, order.handed);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, GuideBoxOrderTest,
    ::testing::Values(BoxOrder{"NoBoxHeld", 0, nullptr, nullptr, 1, 0},
                      BoxOrder{"OneBoughtWithGoldAtTheBoxButtonsStep", 0, &GuideBoxOrderTest::BuyOneWithGold, nullptr, 1, 0},
                      BoxOrder{"ThreeHeld", 3, nullptr, nullptr, 0, 2},
                      BoxOrder{"SevenHeldOpenedAllWhileTheStepRuns", 7, nullptr, &GuideBoxOrderTest::OpenAll, 1, 0},
                      BoxOrder{"TheWindowLeftAndReopened", 0, nullptr, &GuideBoxOrderTest::LeaveAndComeBack, 1, 0}),
    [](const ::testing::TestParamInfo<BoxOrder>& info) { return std::string(info.param.name); });

// A player who leaves the game with the open step waiting finds the group from its start again,
// with the box the guide handed still held: no second box.
TEST_F(GuideBoxStepTest, AfterARelaunchTheGroupPlaysAgainOnTheBoxAlreadyHanded) {
    ASSERT_NO_FATAL_FAILURE(EnterAtTheBoxButton(0));
    ASSERT_TRUE(Plays(kBoxButtonStep));
    auto bar = Bar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(Tap(bar->btnTreasureBox));
    ASSERT_TRUE(Plays(kOpenBoxStep));
    ASSERT_EQ(Boxes(), 1);
    engine().SendApplicationFocus(false);

    ASSERT_NO_FATAL_FAILURE(LeaveGearloft());
    ASSERT_NO_FATAL_FAILURE(EnterFloor());
    ASSERT_TRUE(Plays(kBoxButtonStep)) << "the box group did not start again";
    EXPECT_EQ(State(kOpenBoxStep), EGuideState::Lock);
    EXPECT_EQ(Boxes(), 1);
    bar = Bar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(Tap(bar->btnTreasureBox));
    ASSERT_TRUE(Plays(kOpenBoxStep));
    EXPECT_EQ(Boxes(), 1) << "a second box was handed";
    ASSERT_TRUE(Press(kDraw, std::string(kBoxes) + "btnOpen1"));
    ASSERT_TRUE(StepUntil([] { return State(kOpenBoxStep) == EGuideState::Over; }, 600));
    ASSERT_NO_FATAL_FAILURE(TakeTheDraw());
    StepFrames(30);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_FALSE(Window(GuideSystem::kGuideUI));
}

// Without the tutorial (design mode closed) no box is ever handed.
TEST_F(GuideBoxStepTest, AFinishedTutorialHandsNoBox) {
    PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction) { return false; };
    PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, false);
    EnterFloor();
    ChooseCar(101);
    ChooseCar(201);
    GiveGold(engine::BigInteger(100000));
    ItemsControl::I().AddItem(ItemConst::CuItemId, engine::Box(1));
    auto bar = Bar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(Tap(bar->btnTreasureBox));
    ASSERT_TRUE(Press(kDraw, std::string(kBoxes) + "btnOpen1"));
    ASSERT_NO_FATAL_FAILURE(TakeTheDraw());
    StepFrames(30);
    EXPECT_EQ(Boxes(), 0);
}

}  // namespace
}  // namespace Proj_Gearloft::testing

// The tutorial in the running game, pointed at the real stalls, windows and buttons: every step
// waits for its arrow target, shows its dialog, and ends on the player's own taps (the screen is
// tapped where the target is drawn), on the game events it names, on the gold it asks for, or on
// a touch.
#include "engine/input/InputInjector.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/games/gearloft/world/FloorTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using namespace GameFrame;
namespace ui = engine::testing::ui;

constexpr float kStallDepth = 43.8f;

class GuideTourTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode; };
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, true);
    }
    static EGuideState State(int id) { return GuideSystem::I().dataManager->Get(id)->state; }
    float Depth(int stall) { return StallObject(stall)->transform()->localPosition().z; }
    static std::shared_ptr<UI::GuideUI> Window() {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui ? ui->GetUI<UI::GuideUI>() : nullptr;
    }
    // Ends the steps before `id` as if played, so the tour starts there.
    void SkipTo(int id) {
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            if (sid < id) step->state = EGuideState::Over;
        }
        GuideSystem::I().SendGuideOver();
    }
    // Runs until step `id` plays with its dialog typed out.
    bool Plays(int id) {
        return StepUntil([id] { return State(id) == EGuideState::Runing; }, 600) &&
               StepUntil([id] { return Window() && Window()->presentGuideData && Window()->presentGuideData->SID == id; }, 300) &&
               StepUntil([] { return GuideSystem::I().showWholeTxt; }, 600);
    }
    engine::Ref<engine::GameObject> Target(int arrow) {
        IArrowTargetMono* mono = GuideSystem::I().GetArrowMono(arrow);
        return mono ? mono->Target() : nullptr;
    }
    // Taps the screen where arrow target `arrow` is drawn: a window element at its rect's centre,
    // a floor or map object (laid out by rect too) where the camera shows it.
    ::testing::AssertionResult TapTarget(int arrow) {
        auto target = Target(arrow);
        if (!target) return ::testing::AssertionFailure() << "no arrow target " << arrow;
        if (!target->activeInHierarchy()) return ::testing::AssertionFailure() << target->name() << " is hidden";
        if (target->GetComponentInParent<engine::UI::Canvas>()) {
            ui::TapAt(ui::ScreenCenterOf(target));
        } else {
            auto camera = engine::Camera::main();
            if (!camera) return ::testing::AssertionFailure() << "no camera";
            const engine::Vector3 p = camera->WorldToScreenPoint(target->transform()->position());
            engine::InputInjector::TouchBegin(0, {p.x, p.y});
            StepFrames(2);
            engine::InputInjector::TouchEnd(0, {p.x, p.y});
            StepFrames(2);
        }
        return ::testing::AssertionSuccess();
    }
    // Runs until step `id` is over (a window may end it as it closes).
    bool Ends(int id) { return StepUntil([id] { return State(id) == EGuideState::Over; }, 300); }
    static void TouchAnywhere() { InputManager::Instance()->TouchBeginEvent.Invoke(10.0f, 10.0f); }
    static bool IsOpen(const std::string& name) {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui && ui->GetUI(name) && ui->GetUI(name)->viewObject;
    }
};

TEST_F(GuideTourTest, FirstGroupPlaysOnTheFirstStallStepByStepToItsEnd) {
    EnterFloor();
    // The stalls the tutorial points at carry their arrow targets; the others none.
    IArrowTargetMono* first = GuideSystem::I().GetArrowMono(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Target(), StallObject(1)->gameObject());
    ASSERT_TRUE(GuideSystem::I().GetArrowMono(2));
    EXPECT_EQ(GuideSystem::I().GetArrowMono(2)->Target(), StallObject(2)->gameObject());
    EXPECT_FALSE(StallObject(3)->GetComponent<GuideArrowTarget3D>());

    // Step 1: the dialog over the lifted first stall, ended by a touch anywhere.
    ASSERT_TRUE(Plays(1));
    EXPECT_LT(Depth(1), kStallDepth);
    EXPECT_FLOAT_EQ(Depth(2), kStallDepth);
    InputManager::Instance()->TouchBeginEvent.Invoke(10.0f, 10.0f);
    EXPECT_EQ(State(1), EGuideState::Over);

    // Step 2: a press on the stall through the camera.
    ASSERT_TRUE(Plays(2));
    EXPECT_LT(Depth(1), kStallDepth);
    TouchStall(1);
    EXPECT_EQ(State(2), EGuideState::Over);

    // Step 3: the stall works and its gold is collected until there is enough.
    ASSERT_TRUE(Plays(3));
    ChooseCar(101);
    for (int batch = 0; batch < 40 && State(3) != EGuideState::Over; ++batch) {
        ASSERT_TRUE(StepUntil([&] { return !Stalls()->GetAddUpMoneyById(1).IsZero(); }, 1200));
        TouchStall(1);
        StepFrames(30);
    }
    EXPECT_EQ(State(3), EGuideState::Over);
    // The group is over: the stall is back in its row, and the next group waits for its own step.
    StepFrames(5);
    EXPECT_FLOAT_EQ(Depth(1), kStallDepth);
    EXPECT_NE(State(4), EGuideState::Over);
}

TEST_F(GuideTourTest, LevelUpSecondStallAndInvestmentGroupsEndOnTheRealWindows) {
    EnterFloor();
    ChooseCar(101);
    SkipTo(4);
    GiveGold(engine::BigInteger::Parse("100000000000"));

    // Step 4: the level-up button of the function bar opens the stall upgrade window.
    ASSERT_TRUE(Plays(4));
    ASSERT_TRUE(TapTarget(3));
    EXPECT_EQ(State(4), EGuideState::Over);
    ASSERT_TRUE(StepUntil([] { return IsOpen("StallUpdateUI"); }, 300));

    // Step 5: taps on the first stall raise it to level 5.
    ASSERT_TRUE(Plays(5));
    for (int press = 0; press < 10 && State(5) != EGuideState::Over; ++press) {
        ASSERT_TRUE(TapTarget(1));
        StepFrames(5);
    }
    EXPECT_EQ(State(5), EGuideState::Over);

    // Step 6: back out of the upgrade window.
    ASSERT_TRUE(Plays(6));
    ASSERT_TRUE(TapTarget(4));
    EXPECT_TRUE(Ends(6));
    EXPECT_FALSE(IsOpen("StallUpdateUI"));

    // Steps 10 and 11: a touch, then a tap on the second stall opens its car choice.
    ASSERT_TRUE(Plays(10));
    TouchAnywhere();
    EXPECT_TRUE(Ends(10));
    ASSERT_TRUE(Plays(11));
    ASSERT_TRUE(TapTarget(2));
    EXPECT_TRUE(Ends(11));
    ASSERT_TRUE(StepUntil([] { return IsOpen("SelectAutoTypeUI"); }, 300));
    // Its car chosen in the car window opens the investments, and their group starts.
    StepFrames(40);
    {
        auto window = GameFrameEntry::GetModule<UIModule>()->GetUI("SelectAutoTypeUI");
        auto content = window->viewObject->transform()->Find("objSelectAutoType/scrollViewCarTypes/Viewport/contentCarTypes");
        ASSERT_TRUE(content);
        engine::Ref<engine::GameObject> first;
        for (int i = 0; i < content->childCount() && !first; ++i) {
            auto child = content->GetChild(i)->gameObject();
            if (child->activeInHierarchy() && child->name() == "CarTypeItem(Clone)") first = child;
        }
        ASSERT_TRUE(first);
        ui::TapAt(ui::ScreenCenterOf(first));
    }
    ASSERT_TRUE(StepUntil([] { return !IsOpen("SelectAutoTypeUI"); }, 300));
    // Step 7: the investment button of the function bar opens the investment window.
    ASSERT_TRUE(Plays(7));
    ASSERT_TRUE(TapTarget(5));
    EXPECT_TRUE(Ends(7));
    ASSERT_TRUE(StepUntil([] { return IsOpen("InvestUI"); }, 300));
    // Step 8: the guided project is bought from its cell.
    ASSERT_TRUE(Plays(8));
    auto cell = Target(12);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(ui::ClickPath("objInvestProject/btnInvestProject", cell));
    EXPECT_TRUE(Ends(8));
    // Step 9: back out of the investment window.
    ASSERT_TRUE(Plays(9));
    ASSERT_TRUE(TapTarget(6));
    EXPECT_TRUE(Ends(9));
    EXPECT_FALSE(IsOpen("InvestUI"));
}

TEST_F(GuideTourTest, BoxAndSalesGroupsEndOnTheRealWindowsAndTheMapEntry) {
    EnterFloor();
    ChooseCar(101);
    ChooseCar(201);
    SkipTo(14);
    GiveGold(engine::BigInteger::Parse("100000000000"));
    ItemsControl::I().AddItem(ItemConst::CuItemId, engine::Box(3));

    // Step 14: the box button opens the blueprint draw window on its boxes.
    ASSERT_TRUE(Plays(14));
    ASSERT_TRUE(TapTarget(8));
    EXPECT_TRUE(Ends(14));
    ASSERT_TRUE(StepUntil([] { return IsOpen("AutoTypeDrawUI"); }, 300));
    // Step 15: the copper box is opened.
    ASSERT_TRUE(Plays(15));
    ASSERT_TRUE(TapTarget(9));
    EXPECT_TRUE(Ends(15));
    GameFrameEntry::GetModule<UIModule>()->CloseAllNow();
    StepFrames(5);

    // A third working stall opens the sales; step 20 is a tap on the market on the map.
    ChooseCar(301);
    ASSERT_TRUE(Plays(20));
    ASSERT_TRUE(TapTarget(10));
    EXPECT_TRUE(Ends(20));
    ASSERT_TRUE(StepUntil([] { return IsOpen("SellUI"); }, 300));
    // Step 21: the work-time button of the sales window.
    ASSERT_TRUE(Plays(21));
    ASSERT_TRUE(TapTarget(11));
    EXPECT_TRUE(Ends(21));
}

TEST_F(GuideTourTest, HarbourGroupEndsOnTheRealWindowsAndTheMap) {
    EnterFloor();
    for (int stall = 1; stall <= 5; ++stall) ChooseCar(stall * 100 + 1);
    SkipTo(35);
    GiveGold(engine::BigInteger::Parse("100000000000000"));

    // A sixth working stall opens the harbour: step 35 is a tap on the harbour on the map.
    ChooseCar(601);
    ASSERT_TRUE(Plays(35));
    ASSERT_TRUE(TapTarget(13));
    EXPECT_TRUE(Ends(35));
    ASSERT_TRUE(StepUntil([] { return IsOpen("HarborOpenUI"); }, 300));
    // Step 36: the harbour run starts from its window, and step 37 waits for the run to end.
    ASSERT_TRUE(Plays(36));
    ASSERT_TRUE(TapTarget(14));
    EXPECT_TRUE(Ends(36));
    ASSERT_TRUE(Plays(37));
    // The run's end reports it (its overlay's side is covered by FloorWindowsTest).
    GuideSystem::I().SendGuideOverEvent("HarborOpenExit");
    EXPECT_TRUE(Ends(37));
}

TEST_F(GuideTourTest, TravelGroupEndsOnTheRealWindows) {
    EnterFloor();
    for (int stall = 1; stall <= 6; ++stall) ChooseCar(stall * 100 + 1);
    // The harbour, relocation and car-show groups are taken as played: only travel is left.
    for (int sid : {30, 31, 35, 36, 37, 40}) GuideSystem::I().dataManager->Get(sid)->state = EGuideState::Over;
    SkipTo(22);
    GiveGold(engine::BigInteger::Parse("100000000000000"));
    // A seventh working stall opens world travel: its button, then the start of a trip.
    ChooseCar(701);
    ASSERT_TRUE(Plays(22));
    ASSERT_TRUE(TapTarget(16));
    EXPECT_TRUE(Ends(22));
    ASSERT_TRUE(StepUntil([] { return IsOpen("GlobalTravelUI"); }, 300));
    ASSERT_TRUE(Plays(23));
    ASSERT_TRUE(TapTarget(17));
    EXPECT_TRUE(Ends(23));
}

TEST_F(GuideTourTest, TheRelocationSignOnTheMapOpensTheRelocationWindow) {
    EnterFloor();
    for (int stall = 1; stall <= 6; ++stall) ChooseCar(stall * 100 + 1);
    SkipTo(40);
    // The sign is lifted towards the viewer and stays in sight and in reach.
    ASSERT_TRUE(Plays(40));
    ASSERT_TRUE(TapTarget(15));
    EXPECT_TRUE(Ends(40));
    EXPECT_TRUE(StepUntil([] { return IsOpen("RebuildUI"); }, 300));
}

}  // namespace
}  // namespace Proj_Gearloft::testing

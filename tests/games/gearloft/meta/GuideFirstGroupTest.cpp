// The tutorial's first group in the running game, pointed at the real stalls of the factory
// scene: each step waits for its arrow target, lifts the stall it points at, and ends on the
// player's touch, the press on the stall and the gold it asks for.
#include "framework/kernel/input/InputManager.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

using namespace GameFrame;

constexpr float kStallDepth = 43.8f;

class GuideFirstGroupTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode; };
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, true);
    }
    static EGuideState State(int id) { return GuideSystem::I().dataManager->Get(id)->state; }
    static std::shared_ptr<UI::GuideUI> Window() {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui ? ui->GetUI<UI::GuideUI>() : nullptr;
    }
    float Depth(int stall) { return StallObject(stall)->transform()->localPosition().z; }
    // Runs until step `id` plays with its dialog typed out.
    bool Plays(int id) {
        return StepUntil([id] { return State(id) == EGuideState::Runing; }, 120) &&
               StepUntil([id] { return Window() && Window()->presentGuideData && Window()->presentGuideData->SID == id; }, 120) &&
               StepUntil([] { return GuideSystem::I().showWholeTxt; }, 600);
    }
};

TEST_F(GuideFirstGroupTest, FirstGroupPlaysOnTheFirstStallStepByStepToItsEnd) {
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

}  // namespace
}  // namespace Proj_Gearloft::testing

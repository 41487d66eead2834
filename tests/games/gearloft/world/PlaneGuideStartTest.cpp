// The plane's tutorial steps in the running game: the plane comes to rest over the main screen and
// its steps start, also after a toast of the session has left the toast window open.
#include <functional>
#include <string>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "games/gearloft/world/PlaneControl.h"
#include "games/gearloft/world/plane/PlaneStates.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/games/gearloft/world/FloorTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using namespace GameFrame;
namespace ui = engine::testing::ui;

constexpr int kPlaneGroup = 5;
constexpr int kPlaneDialogStep = 12;
constexpr int kPlaneTapStep = 13;

class PlaneGuideStartTest : public FloorTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode; };
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, true);
    }
    static EGuideState State(int id) { return GuideSystem::I().dataManager->Get(id)->state; }
    static std::shared_ptr<UIModule> Ui() { return GameFrameEntry::HaveModule<UIModule>(); }
    static bool IsOpen(const std::string& name) { return Ui() && Ui()->GetUI(name) && Ui()->GetUI(name)->viewObject; }
    // Runs at the varying frame times of a window until `done`, for at most `seconds` of play.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        static constexpr float kTimes[] = {1.0f / 60, 1.0f / 30, 0.05f, 1.0f / 45};
        float t = 0;
        for (int frame = 0; t < seconds; ++frame) {
            if (done()) return true;
            const float dt = kTimes[frame % 4];
            StepFrames(1, dt);
            t += dt;
        }
        return done();
    }
    static bool StepPlays(int id) {
        auto guide = Ui() ? Ui()->GetUI<UI::GuideUI>() : nullptr;
        return State(id) == EGuideState::Runing && guide && guide->presentGuideData && guide->presentGuideData->SID == id;
    }
};

TEST_P(PlaneGuideStartTest, ThePlanesStepsStartWhenItComesToRestAndPlayToTheirEnd) {
    const bool toastFirst = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterFloor());
    ChooseCar(101);
    // Every group but the plane's was played in an earlier session.
    for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
        if (step->GuideList() != kPlaneGroup) step->state = EGuideState::Over;
    }
    GuideSystem::I().SendGuideOver();
    StepFrames(5);
    if (toastFirst) {
        // With one stall the investments are locked: their button only raises a toast.
        auto bar = Ui()->GetUI<UI::MainSceneFunUI>();
        ASSERT_TRUE(bar && bar->btnInvest);
        ui::TapAt(ui::ScreenCenterOf(bar->btnInvest));
        ASSERT_TRUE(StepUntil([] { return IsOpen("TipTextUI"); }, 120)) << "no toast";
        EXPECT_FALSE(IsOpen("InvestUI"));
    }
    // The third working stall opens the plane module; the plane flies in on its own timer.
    ChooseCar(201);
    ChooseCar(301);
    ASSERT_TRUE(RunUntil([] { return dynamic_cast<PlaneIdleState*>(PlaneControl::I().fsmState()) != nullptr; }, 200.0f))
        << "the plane did not come in";
    if (toastFirst) {
        EXPECT_TRUE(Ui()->GetUI("TipTextUI")) << "the toast window stays open for the session";
    }
    ASSERT_TRUE(RunUntil([] { return StepPlays(kPlaneDialogStep); }, 10.0f)) << "the plane's first step did not start";
    ASSERT_TRUE(RunUntil([] { return GuideSystem::I().showWholeTxt; }, 10.0f));
    InputManager::Instance()->TouchBeginEvent.Invoke(10.0f, 10.0f);
    ASSERT_TRUE(RunUntil([] { return State(kPlaneDialogStep) == EGuideState::Over; }, 5.0f));
    ASSERT_TRUE(RunUntil([] { return StepPlays(kPlaneTapStep); }, 10.0f));
    // The plane stays while its step runs; a tap on it through the camera ends the step.
    ASSERT_TRUE(dynamic_cast<PlaneIdleState*>(PlaneControl::I().fsmState()));
    TapScene(PlaneControl::I().Plane, 2, 5);
    EXPECT_TRUE(RunUntil([] { return State(kPlaneTapStep) == EGuideState::Over; }, 5.0f));
}

INSTANTIATE_TEST_SUITE_P(Toast, PlaneGuideStartTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "AfterAToast" : "NoToast"; });

}  // namespace
}  // namespace Proj_Gearloft::testing

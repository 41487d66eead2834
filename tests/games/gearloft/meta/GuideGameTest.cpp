// The tutorial and tasks in the running game: started from the title panel's start, with the
// design-mode switch open or closed.
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

#include <nlohmann/json.hpp>

namespace Proj_Gearloft::testing {
namespace {

using namespace GameFrame;

class GuideGameTest : public GearloftGameTest {
protected:
    // Sets both the native query and the stored state, so the two agree whichever one the game
    // reads. The query reports each other function as closed. Tests call this before
    // EnterGearloft, so the switch is settled when the game starts.
    static void SetDesignMode(bool open) {
        PLXSDKManager::nativeSwitchQuery = [open](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode && open; };
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, open);
    }
    // With exceptions turned off, unreadable text gives a discarded value instead of throwing.
    static nlohmann::json Saved(const std::string& model) {
        return nlohmann::json::parse(DataManagerHelper::ReadLocalDataFile(model), nullptr, false);
    }
    // Accepts an enum saved as a plain number or as an object that holds the number in value__.
    static int Num(const nlohmann::json& v) { return v.is_object() ? v["value__"].get<int>() : v.get<int>(); }
    // Returns null without a UI module, so tests can poll it while the window is still to come.
    static std::shared_ptr<UI::GuideUI> Window() {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui ? ui->GetUI<UI::GuideUI>() : nullptr;
    }
    static EGuideState State(int id) { return GuideSystem::I().dataManager->Get(id)->state; }
};

TEST_F(GuideGameTest, DesignModeStartsTheFirstStepWhichPlaysOpensItsDialogAndEndsOnItsTarget) {
    SetDesignMode(true);
    EnterGearloft();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "指引个数：25"));
    // The first stall of the floor carries arrow target 1: the first step plays once the player is in.
    ASSERT_TRUE(StepUntil([] { return State(1) == EGuideState::Runing; }, 10));
    IArrowTargetMono* target = GuideSystem::I().GetArrowMono(1);
    ASSERT_TRUE(target);
    // Kept for step 2, which is ended by a click on this same object.
    engine::Ref<engine::GameObject> stall = target->Target();
    ASSERT_TRUE(stall);
    // The step runs before its dialog is ready, so the test waits for the window and its data
    // before reading the SID.
    ASSERT_TRUE(StepUntil([] { return Window() && Window()->presentGuideData; }, 60));
    EXPECT_EQ(Window()->presentGuideData->SID, 1);
    // The text types out; step 1 ends on a touch once it is complete.
    ASSERT_TRUE(StepUntil([] { return GuideSystem::I().showWholeTxt; }, 300));
    EXPECT_EQ(Window()->txtDialog->text(), GuideSystem::I().dataManager->Get(1)->DialogContent());
    EXPECT_TRUE(Window()->clickEveryWhere->activeSelf());
    // With clickEveryWhere active the place of the touch does not matter. The step ends inside
    // this call, with no frame in between.
    InputManager::Instance()->TouchBeginEvent.Invoke(10.0f, 10.0f);
    EXPECT_EQ(State(1), EGuideState::Over);
    // Step 2 ends on a click on the stall.
    ASSERT_TRUE(StepUntil([] { return State(2) == EGuideState::Runing; }, 10));
    // Reports the click directly, without a tap through the camera.
    GearloftHooks::SendClickTarget(stall);
    EXPECT_EQ(State(2), EGuideState::Over);
    // Ending step 2 makes step 3 Active in the same call; it is not Runing yet.
    EXPECT_EQ(State(3), EGuideState::Active);
    // Losing the focus writes the models to disk, so this must come before the file is read.
    engine().SendApplicationFocus(false);
    const nlohmann::json saved = Saved("GuideManager");
    ASSERT_EQ(saved["datas"].size(), 25u);
    // The list counts from 0, so datas[0] is step 1. The value 3 is Over, for the two steps
    // played.
    EXPECT_EQ(Num(saved["datas"][0]["state"]), 3);
    EXPECT_EQ(Num(saved["datas"][1]["state"]), 3);
    EXPECT_EQ(Num(saved["datas"][2]["state"]), static_cast<int>(EGuideState::Active));
    EXPECT_EQ(Num(saved["datas"][3]["state"]), static_cast<int>(EGuideState::Lock));
}

TEST_F(GuideGameTest, WithoutDesignModeEveryStepIsOverAndNoGuideWindowOpens) {
    SetDesignMode(false);
    EnterGearloft();
    auto stall = engine::GameObject::CreateUI("Stall_1");
    // Supplies the arrow target that step 1 waits for, so a guide that stays away is due to the
    // closed switch and not to a missing target.
    stall->AddComponent<GuideArrowTargetUI>()->id = 1;
    StepFrames(10);
    EXPECT_TRUE(GuideSystem::I().IsAllOver());
    EXPECT_FALSE(GuideSystem::I().guideIsRuning());
    for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) EXPECT_EQ(step->state, EGuideState::Over) << sid;
    EXPECT_FALSE(Window());
}

TEST_F(GuideGameTest, TheTaskModelIsSavedWithTheFirstTaskActiveAndTheOthersLocked) {
    EnterGearloft();
    // ActiveTask may be null, so this stops the test before the next line reads its id.
    ASSERT_TRUE(TaskSystemControl::I().ActiveTask());
    EXPECT_EQ(TaskSystemControl::I().ActiveTask()->id, 1);
    engine().SendApplicationFocus(false);
    for (const char* model : {"GuideManager", "TaskManager", "DailyTaskManager", "AchievementModel", "PlaneManager"}) {
        EXPECT_TRUE(std::filesystem::exists(DataFile(model))) << model;
    }
    const nlohmann::json saved = Saved("TaskManager");
    ASSERT_EQ(saved["datas"].size(), 25u);
    // The value 2 marks the active task and 1 a locked one. The loop starts at 1 to skip the
    // active task and checks the other 24.
    EXPECT_EQ(Num(saved["datas"][0]["taskState"]), 2);
    for (size_t i = 1; i < saved["datas"].size(); ++i) EXPECT_EQ(Num(saved["datas"][i]["taskState"]), 1) << i;
}

}  // namespace
}  // namespace Proj_Gearloft::testing

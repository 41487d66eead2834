// MetaTest: the tutorial, task, daily-task, achievement and plane controllers started, stepped
// and reset in the game's order.
#include "tests/games/gearloft/meta/MetaTest.h"

#include <nlohmann/json.hpp>

#include "framework/kernel/core/FsmManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/AchievementCtrl.h"
#include "games/gearloft/meta/DailyTaskControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/meta/guide/GuideArrowTarget.h"
#include "games/gearloft/ui/guide/GuideRegistration.h"
#include "games/gearloft/world/PlaneControl.h"

namespace Proj_Gearloft::testing {

// Layers the guide, task, daily-task, achievement and plane controllers over the economy fixture.
// SetUp clears what an earlier test left and registers the guide types, but starts no controller
// of this layer; a test calls StartMeta for that before it steps Frames. StartMeta loads the
// tables and saves first, then installs the guide hooks, then starts the controllers. The started_
// flag lets TearDown run StopMeta even for a test that started nothing.
void MetaTest::SetUp() {
    EconomyTest::SetUp();
    ResetMeta();
    RegisterGuideTypes("Proj_Gearloft");
}

void MetaTest::TearDown() {
    StopMeta();
    ResetMeta();
    EconomyTest::TearDown();
}

// The hooks and callbacks are statics outside the singletons, so they are cleared by hand;
// otherwise a value set by one test would still be there in the next.
void MetaTest::ResetMeta() {
    GuideSystem::ResetInstance();
    TaskSystemControl::ResetInstance();
    DailyTaskControl::ResetInstance();
    AchievementCtrl::ResetInstance();
    PlaneControl::ResetInstance();
    PlaneControl::hooks() = {};
    TaskSystemControl::sellTime = {};
    GuideArrowTarget3D::showStallGuide = {};
    GameFrame::UpdateManager::ResetForTests();
}

void MetaTest::StartMeta(const std::map<std::string, std::string>& replaced) {
    Start(replaced);
    InstallGuideHooks();
    StartControllers();
}

void MetaTest::StartControllers() {
    DailyTaskControl::I().OnInit();
    AchievementCtrl::I().OnInit();
    PlaneControl::I().OnInit();
    TaskSystemControl::I().OnInit();
    GuideSystem::I().OnInit();
    started_ = true;
}

void MetaTest::StopMeta() {
    if (!started_) return;
    started_ = false;
    // The reverse of the order in StartControllers: what started last goes first.
    GuideSystem::I().OnDispose();
    TaskSystemControl::I().OnDispose();
    PlaneControl::I().OnDispose();
    AchievementCtrl::I().OnDispose();
    DailyTaskControl::I().OnDispose();
}

// Unlike TearDown this does not call ResetMeta. The car types are disposed before the core stops
// and started again before the controllers.
void MetaTest::RestartMeta() {
    StopMeta();
    CarTypeControl::I().OnDispose();
    StopCore();
    StartCore();
    CarTypeControl::I().OnInit();
    InstallGuideHooks();
    StartControllers();
}

nlohmann::json MetaTest::Saved(const std::string& model) {
    // With exceptions off, unreadable text gives a discarded value instead of a throw.
    return nlohmann::json::parse(GameFrame::DataManagerHelper::ReadLocalDataFile(model), nullptr, false);
}

int MetaTest::Num(const nlohmann::json& value) {
    // {"value__": 2} and a plain 2 both read as 2; a string or null gives -1.
    if (value.is_object() && value.contains("value__")) return value["value__"].get<int>();
    return value.is_number() ? value.get<int>() : -1;
}

void MetaTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        // HaveModule may find no state machines, and then this step is skipped.
        if (auto fsm = GameFrame::GameFrameEntry::HaveModule<GameFrame::FsmManager>()) fsm->Update(dt, dt);
        DailyTaskControl::I().Updata(dt, dt);
        TaskSystemControl::I().Updata(dt, dt);
        StepFrames(1, dt);
    }
}

}  // namespace Proj_Gearloft::testing

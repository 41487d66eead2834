#pragma once
// MetaTest: the economy fixture plus the tutorial, task, daily-task, achievement and plane
// models and controllers, with their hooks and singletons reset between tests.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/kernel/core/FsmManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/meta/AchievementCtrl.h"
#include "games/gearloft/meta/DailyTaskControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/ui/guide/GuideRegistration.h"
#include "games/gearloft/world/PlaneControl.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {

class MetaTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ResetMeta();
        RegisterGuideTypes("Proj_Gearloft");
    }
    void TearDown() override {
        StopMeta();
        ResetMeta();
        EconomyTest::TearDown();
    }
    static void ResetMeta() {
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
    // Tables (with replacements), saved models and every controller this layer tests.
    void StartMeta(const std::map<std::string, std::string>& replaced = {}) {
        Start(replaced);
        InstallGuideHooks();
        StartControllers();
    }
    void StartControllers() {
        DailyTaskControl::I().OnInit();
        AchievementCtrl::I().OnInit();
        PlaneControl::I().OnInit();
        TaskSystemControl::I().OnInit();
        GuideSystem::I().OnInit();
        started_ = true;
    }
    void StopMeta() {
        if (!started_) return;
        started_ = false;
        GuideSystem::I().OnDispose();
        TaskSystemControl::I().OnDispose();
        PlaneControl::I().OnDispose();
        AchievementCtrl::I().OnDispose();
        DailyTaskControl::I().OnDispose();
    }
    // Saves everything and loads it again, as leaving and entering the game do.
    void RestartMeta() {
        StopMeta();
        CarTypeControl::I().OnDispose();
        StopCore();
        StartCore();
        CarTypeControl::I().OnInit();
        InstallGuideHooks();
        StartControllers();
    }
    // The saved text of a model, as JSON.
    static nlohmann::json Saved(const std::string& model) {
        return nlohmann::json::parse(GameFrame::DataManagerHelper::ReadLocalDataFile(model), nullptr, false);
    }
    // A saved enum: the framework's writer keeps it as {"value__": n}; a plain number reads too.
    static int Num(const nlohmann::json& value) {
        if (value.is_object() && value.contains("value__")) return value["value__"].get<int>();
        return value.is_number() ? value.get<int>() : -1;
    }
    // Steps the engine and the frame-driven modules (state machines, controllers).
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            if (auto fsm = GameFrame::GameFrameEntry::HaveModule<GameFrame::FsmManager>()) fsm->Update(dt, dt);
            DailyTaskControl::I().Updata(dt, dt);
            TaskSystemControl::I().Updata(dt, dt);
            StepFrames(1, dt);
        }
    }

    bool started_ = false;
};

}  // namespace Proj_Gearloft::testing

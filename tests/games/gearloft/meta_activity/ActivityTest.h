#pragma once
// ActivityTest: the economy fixture plus the activity controllers (travel, treasure, daily
// rewards, sign-in, cumulative login, leaderboard, notifications, hints) on the authored
// tables, a clock that tests move by hand and the reward window captured.
#include <string>
#include <vector>

#include "engine/cs/DateTime.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/world/travel/LocalClock.h"
#include "games/gearloft/meta/activity/ActivityInstall.h"
#include "games/gearloft/meta/activity/AddupLoginControl.h"
#include "games/gearloft/meta/activity/AppNotifyControl.h"
#include "games/gearloft/meta/activity/DayRewardControl.h"
#include "games/gearloft/meta/activity/SevenDaysInControl.h"
#include "games/gearloft/meta/activity/TreasureCtrl.h"
#include "games/gearloft/meta/hint/BubbleControl.h"
#include "games/gearloft/meta/hint/HintSources.h"
#include "games/gearloft/meta/hint/HitPointControl.h"
#include "games/gearloft/meta/rank/RankListControl.h"
#include "games/gearloft/world/travel/TravelControl.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {

class ActivityTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ResetActivities();
        SetClock(2026, 3, 10, 10, 20);
        InstallActivityFeatures();
        ItemsControl::openRewardWindow = [this](const std::vector<RewardItemData>& list, PlayFunc func) {
            windows.push_back(list);
            windowFuncs.push_back(func);
        };
    }
    void TearDown() override {
        DisposeActivities();
        ResetActivities();
        EconomyTest::TearDown();
    }
    static void ResetActivities() {
        HintSources::Reset();
        HintPointExtend::ResetTargets();
        HitPointControl::loadTemplate = {};
        TreasureCtrl::ResetHooks();
        AppNotifyManager::enteredGame = {};
        TravelControl::ResetInstance();
        TreasureCtrl::ResetInstance();
        DayRewardControl::ResetInstance();
        SevenDaysInControl::ResetInstance();
        AddupLoginControl::ResetInstance();
        RankListControl::ResetInstance();
        AppNotifyControl::ResetInstance();
        HitPointControl::ResetInstance();
        BubbleControl::ResetInstance();
    }
    // The clock of the framework and of the dates, fixed at a local date-time.
    void SetClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        SetWallClock(year, month, day, hour, minute, second);
    }
    void MoveClock(double seconds) {
        SetWallClockTicks(engine::Time::NowTicks() + static_cast<int64_t>(seconds * engine::cs::DateTime::TicksPerSecond));
    }
    static void InitActivities() {
        TravelControl::I().OnInit();
        TreasureCtrl::I().OnInit();
        DayRewardControl::I().OnInit();
        SevenDaysInControl::I().OnInit();
        AddupLoginControl::I().OnInit();
        AppNotifyControl::I().OnInit();
        HitPointControl::I().OnInit();
        BubbleControl::I().OnInit();
    }
    static void DisposeActivities() {
        if (TravelControl::HasInstance()) TravelControl::I().OnDispose();
        if (TreasureCtrl::HasInstance()) TreasureCtrl::I().OnDispose();
        if (DayRewardControl::HasInstance()) DayRewardControl::I().OnDispose();
        if (SevenDaysInControl::HasInstance()) SevenDaysInControl::I().OnDispose();
        if (AddupLoginControl::HasInstance()) AddupLoginControl::I().OnDispose();
        if (RankListControl::HasInstance()) RankListControl::I().OnDispose();
        if (AppNotifyControl::HasInstance()) AppNotifyControl::I().OnDispose();
        if (HitPointControl::HasInstance()) HitPointControl::I().OnDispose();
        if (BubbleControl::HasInstance()) BubbleControl::I().OnDispose();
    }
    void StartActivities(const std::map<std::string, std::string>& replaced = {}) {
        Start(replaced);
        InitActivities();
    }
    // Saves everything and starts again from the files, as a new visit of the game does.
    void RestartActivities() {
        GameFrame::DataManagerPool::Instance().SaveData();
        DisposeActivities();
        ResetActivities();
        Restart();
        InitActivities();
    }
    // One frame of the activity controllers.
    static void Frame() {
        TravelControl::I().Updata(0.02f, 0.02f);
        DayRewardControl::I().Updata(0.02f, 0.02f);
        SevenDaysInControl::I().Updata(0.02f, 0.02f);
        AddupLoginControl::I().Updata(0.02f, 0.02f);
    }

    std::vector<std::vector<RewardItemData>> windows;
    std::vector<PlayFunc> windowFuncs;
};

}  // namespace Proj_Gearloft::testing

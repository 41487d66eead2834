// ActivityTest: the activity controllers started, stepped, saved and reset in the game's order.
#include "framework/kernel/hook/Hook.h"
#include "tests/games/gearloft/meta_activity/ActivityTest.h"

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/economy/ItemsControl.h"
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
#include "games/gearloft/world/travel/LocalClock.h"
#include "games/gearloft/world/travel/TravelControl.h"

namespace Proj_Gearloft::testing {

// Runs the activity controllers over the economy fixture with a wall clock that tests move by
// hand, so a new day comes only when a test asks for it. SetUp resets first, because
// ResetActivities removes the hooks that the install calls then add. Tests call StartActivities to
// load tables and start controllers, then alternate MoveClock and Frame. Reward popups are
// captured in windows and windowFuncs, where one index belongs to one popup.
void ActivityTest::SetUp() {
    EconomyTest::SetUp();
    ResetActivities();
    SetClock(2026, 3, 10, 10, 20);
    InstallActivityFeatures();
    InstallActivityHooks();
    ItemsControl::openRewardWindow = [this](const std::vector<RewardItemData>& list, PlayFunc func) {
        windows.push_back(list);
        windowFuncs.push_back(func);
    };
}

void ActivityTest::TearDown() {
    DisposeActivities();
    ResetActivities();
    EconomyTest::TearDown();
}

void ActivityTest::ResetActivities() {
    // Removes every hook registered under this owner, so it has to run before the activity hooks
    // are installed, not after.
    GameFrame::HookRegistry::ClearOwner("Proj_Gearloft");
    HitPointControl::loadTemplate = {};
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

void ActivityTest::SetClock(int year, int month, int day, int hour, int minute, int second) {
    SetWallClock(year, month, day, hour, minute, second);
}

// Negative seconds move the clock back. The product is formed as a double before the cast, so
// fractions of a second are kept.
void ActivityTest::MoveClock(double seconds) {
    SetWallClockTicks(engine::Time::NowTicks() + static_cast<int64_t>(seconds * engine::cs::DateTime::TicksPerSecond));
}

void ActivityTest::InitActivities() {
    TravelControl::I().OnInit();
    TreasureCtrl::I().OnInit();
    DayRewardControl::I().OnInit();
    SevenDaysInControl::I().OnInit();
    AddupLoginControl::I().OnInit();
    AppNotifyControl::I().OnInit();
    HitPointControl::I().OnInit();
    BubbleControl::I().OnInit();
}

// TearDown calls this even when a test has started nothing, so each controller is disposed only if
// its instance exists.
void ActivityTest::DisposeActivities() {
    if (TravelControl::HasInstance()) TravelControl::I().OnDispose();
    if (TreasureCtrl::HasInstance()) TreasureCtrl::I().OnDispose();
    if (DayRewardControl::HasInstance()) DayRewardControl::I().OnDispose();
    if (SevenDaysInControl::HasInstance()) SevenDaysInControl::I().OnDispose();
    if (AddupLoginControl::HasInstance()) AddupLoginControl::I().OnDispose();
    // InitActivities does not start this one, so it is here only if something else has created it.
    if (RankListControl::HasInstance()) RankListControl::I().OnDispose();
    if (AppNotifyControl::HasInstance()) AppNotifyControl::I().OnDispose();
    if (HitPointControl::HasInstance()) HitPointControl::I().OnDispose();
    if (BubbleControl::HasInstance()) BubbleControl::I().OnDispose();
}

void ActivityTest::StartActivities(const std::map<std::string, std::string>& replaced) {
    Start(replaced);
    InitActivities();
}

void ActivityTest::RestartActivities() {
    // Saving comes first, while the controllers and their data still exist. The reset then drops
    // the instances, so what the new ones know must come from the files.
    GameFrame::DataManagerPool::Instance().SaveData();
    DisposeActivities();
    ResetActivities();
    Restart();
    InitActivities();
}

// Passes 0.02 s to the four controllers that are stepped by frame, without moving the wall clock.
// A date change is seen only when MoveClock or SetClock comes before it.
void ActivityTest::Frame() {
    TravelControl::I().Updata(0.02f, 0.02f);
    DayRewardControl::I().Updata(0.02f, 0.02f);
    SevenDaysInControl::I().Updata(0.02f, 0.02f);
    AddupLoginControl::I().Updata(0.02f, 0.02f);
}

}  // namespace Proj_Gearloft::testing

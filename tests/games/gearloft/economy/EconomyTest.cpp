// EconomyTest: the economy controllers started, stopped and reset in the game's order.
#include "framework/kernel/hook/Hook.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

#include <cstdint>

#include "engine/core/Time.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/time/TimeModule.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyHooks.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/GlobaDataManager.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/economy/SellControl.h"

namespace Proj_Gearloft::testing {

void EconomyTest::SetUp() {
    GearloftCoreTest::SetUp();
    ResetEconomy();
    DeclareEconomyModels("Proj_Gearloft");
}

// Undoes SetUp in reverse, so the economy instances go while the core fixture is still up.
void EconomyTest::TearDown() {
    ResetEconomy();
    GearloftCoreTest::TearDown();
}

void EconomyTest::ResetEconomy() {
    GameFrame::HookRegistry::ClearOwner("Proj_Gearloft");
    ItemsControl::ResetInstance();
    CarTypeControl::ResetInstance();
    PlayFuncControl::ResetInstance();
    ResearchControl::ResetInstance();
    SellControl::ResetInstance();
    BuffControl::ResetInstance();
    BoxControl::ResetInstance();
    OfflineControl::ResetInstance();
    GlobaDataManager::ResetForTests();
}

// Tables are loaded before the core and CarTypeControl start, so a replaced one, given as table
// name and JSON text, is in place when they read it. No other economy controller gets its OnInit
// here.
void EconomyTest::Start(const std::map<std::string, std::string>& replaced) {
    LoadConfig(replaced);
    StartCore();
    CarTypeControl::I().OnInit();
}

void EconomyTest::Restart() {
    CarTypeControl::I().OnDispose();
    StopCore();
    StartCore();
    CarTypeControl::I().OnInit();
}

// TimeModule is initialised here and not in InitEconomy, so RestartEconomy, which shares
// InitEconomy, does not initialise it a second time.
void EconomyTest::StartEconomy(const std::map<std::string, std::string>& replaced) {
    GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>()->Init();
    LoadConfig(replaced);
    StartCore();
    InitEconomy();
}

void EconomyTest::InitEconomy() {
    BuffControl::I().OnInit();
    ResearchControl::I().OnInit();
    CarTypeControl::I().OnInit();
    SellControl::I().OnInit();
    BoxControl::I().OnInit();
    ItemsControl::I().OnInit();
    OfflineControl::I().OnInit();
    // Comes last, since the multipliers take in values the controllers hold, such as the car set
    // rate.
    GlobaDataManager::InitGlobaDataManager();
}

void EconomyTest::RestartEconomy() {
    StopEconomy();
    StartCore();
    InitEconomy();
}

void EconomyTest::StopEconomy() {
    // Saving comes before the disposals, so state is written while the controllers are still
    // running. The disposals then go in the reverse of the InitEconomy order.
    GameFrame::DataManagerPool::Instance().SaveData(true);
    OfflineControl::I().OnDispose();
    BoxControl::I().OnDispose();
    SellControl::I().OnDispose();
    CarTypeControl::I().OnDispose();
    ResearchControl::I().OnDispose();
    BuffControl::I().OnDispose();
    StopCore();
    GlobaDataManager::ResetForTests();
}

void EconomyTest::Advance(double seconds) {
    // A tick is 100 ns, so 1.5 seconds adds 15000000; the cast drops any fraction of a tick.
    SetWallClockTicks(engine::Time::NowTicks() + static_cast<int64_t>(seconds * 10000000.0));
}

void EconomyTest::RunTimers(double seconds, float dt) {
    auto timers = GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>();
    // The last step is a whole dt: 1.2 seconds at 0.5 runs three steps, 1.5 in all. The 1e-9 stops
    // a sum that rounding left just short of the end from adding one more step. dt must be above
    // zero, or the loop does not end.
    for (double t = 0; t < seconds - 1e-9; t += dt) {
        StepFrames(1, dt);
        timers->Update(dt, dt);
    }
}

Player::PlayerControl& EconomyTest::Player() { return Player::PlayerControl::I(); }

ItemsControl& EconomyTest::Items() { return ItemsControl::I(); }

}  // namespace Proj_Gearloft::testing

#pragma once
// EconomyTest: the core fixture plus the car collection model and the economy controllers,
// with every economy hook reset between tests.
#include <string>

#include "framework/kernel/time/TimeModule.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyHooks.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/GlobaDataManager.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "tests/games/gearloft/core/GearloftCoreTest.h"
#include "tests/support/LogCapture.h"

namespace Proj_Gearloft::testing {

class EconomyTest : public GearloftCoreTest {
protected:
    void SetUp() override {
        GearloftCoreTest::SetUp();
        ResetEconomy();
        DeclareEconomyModels("Proj_Gearloft");
    }
    void TearDown() override {
        ResetEconomy();
        GearloftCoreTest::TearDown();
    }
    static void ResetEconomy() {
        ItemsControl::ResetHooks();
        Items::BoxStore::Reset();
        Items::RealMoneyHooks::Reset();
        ItemsControl::ResetInstance();
        CarTypeControl::ResetInstance();
        PlayFuncControl::ResetInstance();
        ResearchControl::ResetInstance();
        SellControl::ResetInstance();
        BuffControl::ResetInstance();
        BoxControl::ResetInstance();
        OfflineControl::ResetInstance();
        GlobaDataManager::ResetForTests();
        EconomyWorld::Reset();
    }
    // Tables, saved models and the controllers this layer uses.
    void Start(const std::map<std::string, std::string>& replaced = {}) {
        LoadConfig(replaced);
        StartCore();
        CarTypeControl::I().OnInit();
    }
    void Restart() {
        CarTypeControl::I().OnDispose();
        StopCore();
        StartCore();
        CarTypeControl::I().OnInit();
    }
    // Every economy controller started in the game's order, then the multipliers prepared.
    void StartEconomy(const std::map<std::string, std::string>& replaced = {}) {
        GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>()->Init();
        LoadConfig(replaced);
        StartCore();
        InitEconomy();
    }
    static void InitEconomy() {
        BuffControl::I().OnInit();
        ResearchControl::I().OnInit();
        CarTypeControl::I().OnInit();
        SellControl::I().OnInit();
        BoxControl::I().OnInit();
        ItemsControl::I().OnInit();
        OfflineControl::I().OnInit();
        GlobaDataManager::InitGlobaDataManager();
    }
    // Saves and leaves as the game does, then comes back (models read from their files).
    void RestartEconomy() {
        StopEconomy();
        StartCore();
        InitEconomy();
    }
    static void StopEconomy() {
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
    // Moves the wall clock on (frames are not stepped).
    void Advance(double seconds) { SetWallClockTicks(engine::Time::NowTicks() + static_cast<int64_t>(seconds * 10000000.0)); }
    // Runs the framework timers for `seconds` of frame time, in steps of `dt`.
    void RunTimers(double seconds, float dt = 0.5f) {
        auto timers = GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>();
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            StepFrames(1, dt);
            timers->Update(dt, dt);
        }
    }
    static Player::PlayerControl& Player() { return Player::PlayerControl::I(); }
    static ItemsControl& Items() { return ItemsControl::I(); }
};

}  // namespace Proj_Gearloft::testing

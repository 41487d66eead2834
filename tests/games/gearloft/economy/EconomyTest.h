#pragma once
// EconomyTest: the core fixture plus the car collection model and the economy controllers,
// with every economy hook reset between tests.
#include <string>

#include "games/gearloft/economy/CarTypeControl.h"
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
        GameFrame::DataManagerPool::DeclareModel<CarType::CarTypeManager>("Proj_Gearloft");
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
    static Player::PlayerControl& Player() { return Player::PlayerControl::I(); }
    static ItemsControl& Items() { return ItemsControl::I(); }
};

}  // namespace Proj_Gearloft::testing

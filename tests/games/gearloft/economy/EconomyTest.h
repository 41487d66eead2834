#pragma once
// EconomyTest: the core fixture plus the car collection model and the economy controllers,
// with every economy hook reset between tests.
#include <map>
#include <string>

#include "tests/games/gearloft/core/GearloftCoreTest.h"

namespace Proj_Gearloft {
class ItemsControl;
}
namespace Proj_Gearloft::Player {
class PlayerControl;
}

namespace Proj_Gearloft::testing {

class EconomyTest : public GearloftCoreTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void ResetEconomy();
    // Tables, saved models and the controllers this layer uses.
    void Start(const std::map<std::string, std::string>& replaced = {});
    void Restart();
    // Every economy controller started in the game's order, then the multipliers prepared.
    void StartEconomy(const std::map<std::string, std::string>& replaced = {});
    static void InitEconomy();
    // Saves and leaves as the game does, then comes back (models read from their files).
    void RestartEconomy();
    static void StopEconomy();
    // Moves the wall clock on (frames are not stepped).
    void Advance(double seconds);
    // Runs the framework timers for `seconds` of frame time, in steps of `dt`.
    void RunTimers(double seconds, float dt = 0.5f);
    static Player::PlayerControl& Player();
    static ItemsControl& Items();
};

}  // namespace Proj_Gearloft::testing

#pragma once
// Fixture of the ball game's logic tests: a fresh engine and framework state, the shipped
// tables, the saved models of the data-manager pool in the test's data root, the controllers
// initialised as the logic module does, driven every frame by a small stand-in for the module,
// and the play scene built so the launcher brings the table up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "tests/support/EngineTest.h"

namespace engine {
class Box;
struct Vector3;
}  // namespace engine

namespace Proj_pemto {
class LocalPlayHost;
namespace Ball {
enum class BallType;
class BallControl;
class BallView;
}  // namespace Ball
}  // namespace Proj_pemto

namespace Proj_pemto::testing {

using Ball::BallControl;
using Ball::BallType;
using Ball::BallView;
using engine::Ref;
using engine::Vector3;

// The stand-in for the logic module that updates the controllers each frame.
class ControllerDriver;

class PemtoTest : public engine::testing::EngineTest {
protected:
    static constexpr float kStep = 0.02f;  // one fixed step per frame

    void SetUp() override;
    // The framework state, tables, saved models and controllers of a fresh visit.
    void SetUpFramework();
    void TearDown() override;
    static void ResetAll();
    // The saved models load and the controllers initialise in registration order.
    void InitControllers();
    // Saves every model (unless told not to) and disposes the controllers, as the game's exit does.
    void Dispose(bool save = true);
    // The app started anew: everything saved and torn down, a new engine, the game brought up.
    void RestartApp();
    // A later visit to the game: everything saved, torn down, and brought up again.
    void Reopen(bool save = true);
    // The engine settings the game's root applies when it starts (its gravity, sleep threshold,
    // fixed step); the fixture otherwise plays under the engine's defaults.
    static void ApplyGameEngineSettings();
    static LocalPlayHost& H();
    // Builds the play scene with the given launch count and waits for the table to come up.
    BallControl& Start(int launches = 30);
    // A touch on the table in the middle of the screen, released at once; true when a ball left.
    bool Shoot(float dragPixels = 0);
    // A ball of `number` put on the table at `pos`.
    Ref<BallView> Place(int number, const Vector3& pos);
    // Listens to a message for the rest of the test (the handler takes the message's BoxArray).
    void Listen(const std::string& key, std::function<void(const std::vector<engine::Box>*)> f);
    // Radius of a resting ball of that number.
    float Radius(int number);
    void Steps(int n) { StepFrames(n, kStep); }
    std::vector<int> Numbers();
    int Count(int number);
    static int Played(int audioId);
    static int Shown(int effectId);

    Ref<ControllerDriver> driver_;
};

}  // namespace Proj_pemto::testing

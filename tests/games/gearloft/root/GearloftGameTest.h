#pragma once
// GearloftGameTest: Gearloft started through the loader on the packed real assets, as the
// launcher does; EnterGearloft waits until the player is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "tests/support/EngineTest.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
// The framework's names, which the tests of this fixture use unqualified.
namespace GameFrame {}

namespace Proj_Gearloft::testing {

using namespace GameFrame;
using engine::LogLevel;

class GearloftGameTest : public engine::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void Reset();
    void PackRealAssets();
    template <class Pred>
    bool StepUntil(Pred done, int maxFrames = 900) {
        for (int i = 0; i < maxFrames && !done(); ++i) StepFrames(1);
        return done();
    }
    // Starts Gearloft through the loader, as the launcher does, and waits until the player is in.
    void EnterGearloft(bool firstStart = false);
    // A player who has played the tutorial through: every step over, its overlay gone.
    void FinishTutorial();
    // Position of the first line after `from` containing `text`, or -1.
    int LineOf(std::string_view text, int from);
    // The name of the sprite the object's image shows ("" without an image or a sprite).
    static std::string SpriteName(const engine::Ref<engine::GameObject>& go);
    static std::string SpriteName(const engine::Ref<engine::Component>& c);
    static std::filesystem::path DataFile(const std::string& model);

    int menuScenes = 0;
};

}  // namespace Proj_Gearloft::testing

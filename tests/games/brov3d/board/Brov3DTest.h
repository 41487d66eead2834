#pragma once
// Brov3DTest: a fresh engine with the window module started on the tile puzzle's own packed
// assets, its tables loaded, its board controllers initialised in the game root's order and the
// in-game window open. Frames also run the per-frame controllers, as the logic module does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "tests/framework/ui/UiTest.h"

namespace Proj_Brov3D {
class Block;
class Brov3D_GameUI;
class IGamePlayState;
}  // namespace Proj_Brov3D

namespace Proj_Brov3D::testing {

// The text of a file of the source tree ("assets/Proj_Brov3D/Data/LevelMgr.txt"); empty when missing.
std::string SourceFile(const std::string& rel);

// Puts the board controllers and the tables back to their first-run state.
void ResetControllers();

class Brov3DTest : public GameFrame::testing::UiTest {
protected:
    static constexpr const char* kBrov = "Proj_Brov3D";

    void SetUp() override;
    void TearDown() override;

public:
    static void LoadTables();

protected:
    // The game's assets (level file replaced when given), packed; modules, tables, controllers
    // and the in-game window started.
    void StartGame(const std::string& levelText = {});

    // A frame of the engine and of the per-frame controllers.
    void Tick(int frames = 1);
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Builds the classic level and waits for the fly-in to end.
    bool Build(int level);
    IGamePlayState& Play();
    std::vector<engine::Ref<Block>> Blocks() const;

    std::shared_ptr<Brov3D_GameUI> window;
};

}  // namespace Proj_Brov3D::testing

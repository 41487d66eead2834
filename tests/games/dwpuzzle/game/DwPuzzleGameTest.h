#pragma once
// DwPuzzleGameTest: the water-sort game started through the loader from its packaged assets,
// with the native stand-in, a fixed wall clock and nothing left from an earlier test.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/launch/LaunchTest.h"

namespace GameFrame {
class UIModule;
class UIObject;
}  // namespace GameFrame

namespace native {
class NativeLayer;
}  // namespace native

namespace dwpuzzle_tools {
struct Board;
}  // namespace dwpuzzle_tools

namespace DwPuzzle {
class MainFun_2UI;
}  // namespace DwPuzzle

namespace DwPuzzle::testing {

// Every singleton and static of the game and of the framework parts it uses back to its state
// before the first start.
void ResetGameState();

class DwPuzzleGameTest : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Taps the outlet of an open window at its centre on the screen, as a finger would; false when
    // it is not shown (or, failing the test, lies off the screen).
    bool Press(const GameFrame::UIObject& window, const std::string& outlet);

    // Writes `text` as the game writes the save of `model` (enciphered), before the game starts.
    void PlantSave(const std::string& model, const std::string& text);

    // Packs a copy of the app's assets, changed by `edit(copyRoot)`, in place of the shipped ones:
    // a fixture for content that is damaged or at the edge of its values.
    template <class Edit>
    void PackEditedAssets(Edit edit) {
        const std::filesystem::path copy = FreshAssetsCopy();
        edit(copy);
        PackAssetsFrom(copy);
    }

    std::shared_ptr<GameFrame::UIModule> UI();
    std::shared_ptr<MainFun_2UI> Main();

    // True once a board is built and takes clicks.
    bool BoardReady();

    // Starts the game through the loader and waits for the first board.
    void StartGame();

    bool AllPoursDone();

    void Click(int cup);

    // One pour by two clicks, waiting for the lift and then for every animation to end.
    void Pour(int from, int to);

    dwpuzzle_tools::Board BoardNow();

    std::vector<std::vector<int>> Layers();

    // Plays the current board to its end in the solver's order.
    void PlayBoardBySolver();

    std::shared_ptr<native::NativeLayer> native_;

private:
    // A fresh copy of the app's assets under the data root, for PackEditedAssets to change.
    std::filesystem::path FreshAssetsCopy();
    // Packs the assets under `root` in place of the shipped ones (nothing of those stays behind).
    void PackAssetsFrom(const std::filesystem::path& root);
};

}  // namespace DwPuzzle::testing

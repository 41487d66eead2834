#pragma once
// Brov3DFlowTest: the tile puzzle started from its packaged assets through the loader, as the
// app starts it, with the native stand-in installed. Helpers press buttons through the event
// system, play a level in the solver's order and step until a window is shown.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/UIModule.h"
#include "tests/app/launch/LaunchTest.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace native {
class NativeLayer;
}  // namespace native

namespace Proj_Brov3D {
class Block;
class IGamePlayState;
}  // namespace Proj_Brov3D

namespace Proj_Brov3D::testing {

class Brov3DFlowTest : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::shared_ptr<GameFrame::UIModule> UI();
    template <class T>
    static std::shared_ptr<T> Window() {
        auto ui = UI();
        auto w = ui ? ui->GetUI<T>() : nullptr;
        return w && w->viewObject ? w : nullptr;
    }
    // Launches the game and waits for the home page with the loading window gone.
    void StartToHome();
    // Taps the object's centre as a finger would; false when it is missing or inactive.
    bool Press(const engine::Ref<engine::GameObject>& go);
    // A window's button, once the window has finished opening (its clicks are wired then).
    template <class W>
    bool Press(const std::shared_ptr<W>& window, const std::string& outlet) {
        if (!window) return false;
        StepUntil([&] { return opened_.count(window.get()) > 0; }, 120);
        return Press(window->Get(outlet));
    }
    std::vector<engine::Ref<Block>> Blocks() const;
    IGamePlayState& Play();
    // Presses Btn_Start on the home page and waits for the board.
    void StartLevelFromHome();
    // Taps one tile through the event system and waits for the tray to settle.
    void TapTile(const engine::Ref<Block>& block);
    // The order the solver clears the tiles still on the board in (the tray empty).
    std::vector<engine::Ref<Block>> SolverOrder();
    // A pick order that empties the board from the tray as it stands now (live tray blocks
    // included), never holding seven unmatched blocks: a depth-first search over the board's
    // covering, trying picks that complete a triple first.
    std::vector<engine::Ref<Block>> OrderFromHere();
    // The guide's taps, then a first tile, and the prop guide that waits for it (levels 3, 5, 7)
    // answered as it asks, its prop's work done.
    void AnswerPropGuide();
    // Plays the current board to its pass from wherever it stands, guides answered.
    void PlayToPass();
    // Taps the open guide's targets in turn, as the guide asks.
    void FollowGuide();
    // Plays the current board to its pass in the solver's order, after the guide's own taps.
    void PassBoard();

    // Taps selectable tiles of types the tray does not hold yet (then of types it holds once),
    // so no three ever match and the tray fills.
    void FillTray();

    // The record of a player who has played up to `nextLevel` with three stars on every level
    // before it: each prop whose guide level lies behind is unlocked with its first count, as
    // reaching that level did.
    static void PlayedUpTo(int nextLevel);
    // The text shown by a label object; "<none>" without one.
    static std::string TextOf(const engine::Ref<engine::GameObject>& go);
    static int Count(const std::vector<std::string>& list, const std::string& value);
    // Builds `level` as a picked level would and hides the start window.
    void StartLevel(int level);
    // The window of type W once it has finished opening; none when it does not in time.
    template <class W>
    std::shared_ptr<W> AwaitOpen(int frames = 300) {
        StepUntil([this] { return Window<W>() && opened_.count(Window<W>().get()); }, frames);
        return Window<W>();
    }

    std::shared_ptr<native::NativeLayer> native_;
    // Windows whose opening has finished (their clicks are wired).
    std::set<const GameFrame::BaseUI*> opened_;
};

}  // namespace Proj_Brov3D::testing

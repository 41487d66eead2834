#pragma once
// The ball game entered through the loader with its packaged assets, for tests of its screens:
// a reset of every game singleton, the start-up to the main window, and taps, video results and
// placed ball pairs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/ui/UIModule.h"
#include "tests/app/launch/LaunchTest.h"

namespace engine {
class GameObject;
struct Vector3;
}  // namespace engine

namespace native {
class NativeLayer;
}  // namespace native

namespace Proj_pemto {
namespace Ball {
class BallControl;
class BallView;
}  // namespace Ball
namespace Player {
struct PlayerUserData;
}  // namespace Player
namespace UI::MainMenu {}
}  // namespace Proj_pemto

namespace Proj_pemto::testing {

using Ball::BallControl;
using Ball::BallView;
using engine::Ref;
using engine::Vector3;
using namespace UI::MainMenu;

// Every singleton and static flag of the game back to its state before the first start.
void ResetGameState();

class PemtoPlay : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void StartNative();
    static std::shared_ptr<GameFrame::UIModule> Windows();
    template <class T>
    static std::shared_ptr<T> Open() {
        auto ui = Windows();
        return ui ? ui->GetUI<T>() : nullptr;
    }
    // Enters the game from the loader until the main window is up and the loading window gone.
    void EnterGame();
    // A fresh start of the app on the same data folder.
    void Relaunch();
    static Player::PlayerUserData& Record();
    // Two balls of a number touching on the table.
    void PlacePair(int number, float z = 8);
    // The outlet of an open window.
    template <class W>
    static Ref<engine::GameObject> Outlet(const std::shared_ptr<W>& w, const std::string& name) {
        auto it = w->objectList.find(name);
        return it == w->objectList.end() ? Ref<engine::GameObject>() : it->second;
    }
    // Presses a button outlet of a window through the event system (a tap on its centre).
    template <class W>
    bool Tap(const std::shared_ptr<W>& w, const std::string& name) {
        return TapObject(Outlet(w, name));
    }
    // The video button's result, as the ad layer reports a video watched to the end.
    template <class W>
    static void WatchVideo(const std::shared_ptr<W>& w, const std::string& name) {
        WatchVideoUnder(Outlet(w, name), name);
    }
    std::shared_ptr<native::NativeLayer> native_;

private:
    // A tap on the centre of an active outlet; false, tapping nothing, when it is missing or hidden.
    static bool TapObject(const Ref<engine::GameObject>& go);
    // The video callback of the video button under the outlet `name`.
    static void WatchVideoUnder(const Ref<engine::GameObject>& go, const std::string& name);
};

}  // namespace Proj_pemto::testing

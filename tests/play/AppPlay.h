#pragma once
// AppPlay: a game played as a person plays it: the app's own loop (app::AppLoop, as
// `./run.sh --window` runs it) in a window of SDL's offscreen video driver, a fresh data folder,
// the screen size of the parameter, and input only as SDL mouse events pushed into the window's
// queue at the screen pixels where the target is drawn. Each play runs with the pacer's real
// clock and with seeded frame times jittered between 1/120 s and the engine's maximum frame time.
// What a play checks it reads from the game's state, the log and the drawn frame.
//
//   class MyPlay : public play::AppPlay {};
//   TEST_P(MyPlay, Something) {
//       StartApp("DwPuzzle");
//       ASSERT_TRUE(RunUntil([&] { return Shown(button); }, 10));
//       Tap(button);
//   }
//   INSTANTIATE_TEST_SUITE_P(Screens, MyPlay, play::AllRuns(), play::RunName);
//
// One app run per process (the games keep process-wide singletons): ctest runs each play on its
// own; a second play in the same process is run again in a child process of its own.
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/PixelImage.h"
#include "framework/ui/UIModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace app {
class AppLoop;
}  // namespace app

namespace play {

enum class FrameClock { Real, Jittered };

struct PlayRun {
    int width = 720;
    int height = 1280;
    FrameClock clock = FrameClock::Real;
    // The device's language is English (the stand-in native layer's setting); Chinese otherwise.
    bool english = false;
};

// "720x1280 real clock", as gtest prints a run.
void PrintTo(const PlayRun& run, std::ostream* out);

// Both sizes, each with both clocks.
std::vector<PlayRun> AllRuns();
// Both sizes, each on a Chinese and on an English device, with jittered frames: for what a
// screen shows rather than how it plays.
std::vector<PlayRun> ScreenRuns();
std::string RunName(const ::testing::TestParamInfo<PlayRun>& info);

class AppPlay : public ::testing::TestWithParam<PlayRun> {
public:
    AppPlay();
    ~AppPlay() override;

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the app as `./run.sh --window --game <game>` would (empty: the menu), in the data
    // folder of this play.
    void StartApp(const std::string& game);
    // Answers of the stand-in native layer for this play's run (method name to its JSON answer,
    // e.g. {"isShowEvaluate", "true"}), set before StartApp.
    std::map<std::string, std::string> nativeSettings;
    // Runs one frame of the loop; false (failing the play) once the app stopped.
    bool Frame();
    // Runs frames until `done` holds, for at most `gameSeconds` of the game's time and
    // `maxFrames` frames; whether it came true.
    bool RunUntil(const std::function<bool()>& done, float gameSeconds, int maxFrames = 2000);
    // Runs frames for `gameSeconds` of the game's time (at least one frame).
    void RunSeconds(float gameSeconds);

    // A finger's tap at a point of the screen (engine pixels, origin bottom left): the pointer
    // moves there, the button goes down, stays down for about a tenth of a second, comes up.
    void TapAt(const engine::Vector2& screenPoint);
    // Taps where `go` is drawn (the centre of its rectangle on the screen); false (failing the
    // play) when it is not shown or lies off the screen.
    bool Tap(const engine::Ref<engine::GameObject>& go);
    // Presses at `from`, moves to `to` over `steps` frames, holds a moment, releases.
    void Drag(const engine::Vector2& from, const engine::Vector2& to, int steps = 8);

    // A key pressed and released on the window's keyboard (an SDL key code, e.g. SDLK_b): down,
    // held for about a tenth of a second, up.
    void PressKey(int sdlKey);

    // Where `go` is drawn: the centre of its rectangle in screen pixels (origin bottom left); for
    // a scene object outside the canvases, its position through the main camera.
    static engine::Vector2 ScreenCenterOf(const engine::Ref<engine::GameObject>& go);
    static bool Shown(const engine::Ref<engine::GameObject>& go);
    // The object at a path from the scene roots, or null.
    static engine::Ref<engine::GameObject> Find(const std::string& path);
    // The running game's window module, or null.
    static std::shared_ptr<GameFrame::UIModule> UI();
    // The window of type T while its view is shown, or null.
    template <class T>
    static std::shared_ptr<T> Window() {
        auto ui = UI();
        auto w = ui ? ui->GetUI<T>() : nullptr;
        return w && w->viewObject && w->viewObject->activeInHierarchy() ? w : nullptr;
    }

    // The frame the window shows now.
    engine::Render::PixelImage DrawnFrame();
    // How many pixels differ between two drawn frames within `radius` pixels of a screen point
    // (origin bottom left, as the engine's).
    static int PixelsChangedNear(const engine::Render::PixelImage& a, const engine::Render::PixelImage& b,
                                 const engine::Vector2& screenPoint, int radius);
    // Saves the drawn frame under the build's test output for a look after a failed play.
    void SaveFrame(const std::string& name);
    // Writes the drawn frame as NAME-WxH.png (NAME-WxH-en.png on an English device) into the
    // folder $PLAYBOX_SHOTS names, for the README's pictures; nothing when it is not set.
    void SaveShot(const std::string& name);
    // What the layout check finds on the screen as shown that no game may show on any screen: a
    // text in another script than the device's language, a language key shown in place of its
    // text, a graphic drawn white for want of its picture. One offence a line; empty when none.
    static std::string LanguageAndPictureOffences(bool english);
    // Error lines of the log so far, one a line.
    std::string LogErrors() const;

    engine::testing::LogCapture& log() { return *log_; }
    app::AppLoop& loop() { return *loop_; }
    int width() const { return GetParam().width; }
    int height() const { return GetParam().height; }
    // Seconds of the game's time (unscaled) run since the app started.
    double playedSeconds() const { return played_; }

private:
    void PushMouse(unsigned type, const engine::Vector2& screenPoint);
    void PushKey(unsigned type, int sdlKey);
    bool RunElsewhere();

    std::unique_ptr<engine::testing::TempDir> data_;
    std::unique_ptr<engine::testing::LogCapture> log_;
    std::unique_ptr<app::AppLoop> loop_;
    std::mt19937 jitter_;
    double played_ = 0;
    bool skipped_ = false;
};

}  // namespace play

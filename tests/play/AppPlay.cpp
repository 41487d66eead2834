// The play fixture: the app's loop in an offscreen window, fed SDL mouse events.
#include "tests/play/AppPlay.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "app/AppLoop.h"
#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "tests/support/LayoutCheck.h"

namespace play {

namespace {

// Set once this process has run an app: the games keep singletons for the life of the process.
bool& PlayedHere() {
    // A function-local static belongs to one process, so a process started by RunElsewhere begins
    // with false and runs its play itself.
    static bool played = false;
    return played;
}

// A tap holds the button down about this long, as a finger does.
constexpr float kTapHold = 0.1f;

}  // namespace

// GoogleTest finds this overload through PlayRun's namespace and uses it to describe the parameter
// in its messages.
void PrintTo(const PlayRun& run, std::ostream* out) {
    *out << run.width << "x" << run.height << (run.clock == FrameClock::Real ? " real clock" : " jittered frames")
         << (run.english ? " English device" : "");
}

// Two screen sizes times two clocks, four runs in all, each on a device that is not set to
// English.
std::vector<PlayRun> AllRuns() {
    std::vector<PlayRun> runs;
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{1080, 2160}}) {
        for (FrameClock c : {FrameClock::Real, FrameClock::Jittered}) runs.push_back({w, h, c});
    }
    return runs;
}

// Also four runs, but with jittered frames only; here the second choice is the language.
std::vector<PlayRun> ScreenRuns() {
    std::vector<PlayRun> runs;
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{1080, 2160}}) {
        for (bool english : {false, true}) runs.push_back({w, h, FrameClock::Jittered, english});
    }
    return runs;
}

// GoogleTest allows only letters, digits and underscores here and wants each name unique, hence
// forms like 720x1280_JitteredFrames_English. RunElsewhere passes the name on in its filter.
std::string RunName(const ::testing::TestParamInfo<PlayRun>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
           (info.param.clock == FrameClock::Real ? "_RealClock" : "_JitteredFrames") +
           (info.param.english ? "_English" : "");
}

// Both are defined in this file, where AppLoop is a complete type, as the unique_ptr that holds it
// needs for its destruction.
AppPlay::AppPlay() = default;
AppPlay::~AppPlay() = default;

// The first play of a process runs in place; later ones are handed to a process of their own and
// marked as skipped here. ADD_FAILURE does not return, so a failed play is reported and then
// skipped as well. GTEST_SKIP keeps the test body from running, but TearDown is still called,
// which is why skipped_ is set first.
void AppPlay::SetUp() {
    if (PlayedHere()) {
        skipped_ = true;
        if (!RunElsewhere()) ADD_FAILURE() << "the play failed in its own process (its output is above)";
        GTEST_SKIP() << "played in a process of its own";
    }
    PlayedHere() = true;
    // No display is needed: SDL draws the window into memory.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Nor speakers: SDL's dummy output takes the sound at the device's pace and plays it nowhere.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    data_ = std::make_unique<engine::testing::TempDir>();
    log_ = std::make_unique<engine::testing::LogCapture>();
    // The same seed for each run of a play, so a failure repeats.
    jitter_.seed(7919u + static_cast<unsigned>(GetParam().width));
}

void AppPlay::TearDown() {
    if (skipped_) return;
    // The picture has to be taken while the window still exists, so this comes before the loop is
    // finished.
    if (HasFailure()) SaveFrame("failed");
    if (loop_) loop_->Finish();
    // The app goes first, because it works in the data folder and the log capture listens while it
    // runs; the folder goes last.
    loop_.reset();
    log_.reset();
    data_.reset();
}

// Starts this same program again with a filter that matches only the current test, and waits for
// it. True means that it exited by itself with code 0; a crash, a failed check or a pipe that
// could not be opened gives false.
bool AppPlay::RunElsewhere() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
    // /proc/self/exe is Linux's link to the running program. The single quotes keep the shell from
    // expanding characters in the path and filter, and 2>&1 brings the error output into the same
    // pipe.
    const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' --gtest_filter='" +
                                filter + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::string out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    // Called only after the output has been read to its end: a child blocked on a full pipe would
    // never exit, and pclose waits for it.
    const int status = pclose(pipe);
    // A process killed by a signal has no exit code, so WIFEXITED has to be asked first.
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The output of a play that passed is dropped to keep the log short.
    if (!passed) std::fputs(out.c_str(), stdout);
    return passed;
}

// Starts the app for one game at the run's screen size, with its data in the play's temporary
// folder. The settings file is written before the loop starts, so the native layer finds it. What
// a play wants in nativeSettings has to be set before this call.
void AppPlay::StartApp(const std::string& game) {
    app::AppOptions options;
    options.window = true;
    options.headless = false;
    options.screenWidth = width();
    options.screenHeight = height();
    options.dataDir = data_->str();
    options.game = game;
    // The stand-in native layer answers the device's language (and the play's own answers) from
    // this settings file.
    std::map<std::string, std::string> settings = nativeSettings;
    // Works on a copy, so nativeSettings stays as the play set it. On an English run this replaces
    // a language the play chose itself.
    if (GetParam().english) settings["getSystemLanguage"] = "0";
    if (!settings.empty()) {
        const std::filesystem::path persistent = std::filesystem::path(data_->str()) / "persistent";
        std::filesystem::create_directories(persistent);
        std::string json = "{";
        for (const auto& [method, answer] : settings) {
            // A size above 1 means that something follows the opening brace, so a comma is due.
            // Answers go in as raw JSON: 0 gives {"getSystemLanguage": 0}, while a text answer has
            // to bring its own quotes.
            json += (json.size() > 1 ? ", \"" : "\"") + method + "\": " + answer;
        }
        std::ofstream(persistent / "NativeSettings.json") << json << "}";
    }
    // Left empty for a real-clock run; only a jittered run supplies its own frame times.
    app::AppLoop::FrameTimes times;
    if (GetParam().clock == FrameClock::Jittered) {
        times = [this] {
            // Read anew for each frame, because the engine may not exist yet at the first one and
            // a game may change its limit. Until there is an engine, a third of a second stands
            // in.
            const float longest = engine::Engine::Current() ? engine::Engine::Current()->clock().maximumDeltaTime : 1 / 3.0f;
            std::uniform_real_distribution<float> d(1.0f / 120.0f, longest);
            return d(jitter_);
        };
    }
    loop_ = std::make_unique<app::AppLoop>();
    ASSERT_EQ(loop_->Start(options, times), 0) << "the app did not start (is the offscreen video driver there?)";
    ASSERT_NE(loop_->window(), nullptr);
}

// Runs one frame and adds its length to played_, the clock by which the waits and holds here are
// measured. If there is no app or it has stopped, the test is marked failed and the caller gets
// false, so loops must leave on it.
bool AppPlay::Frame() {
    if (!loop_ || !loop_->RunFrame()) {
        ADD_FAILURE() << "the app stopped";
        return false;
    }
    // The game's own time: a frame longer than the engine's longest counts as the longest.
    const auto& clock = loop_->engine().clock();
    // With a limit of 1/3 s, a frame that took half a second counts as 1/3.
    played_ += std::min(clock.unscaledDeltaTime, clock.maximumDeltaTime);
    return true;
}

// The condition is checked before each frame, so one that already holds costs no frame, and once
// more after the last, so one met by the final frame still counts. maxFrames ends the wait even if
// game time hardly moves. False means that the time or frames ran out, or that the app stopped.
bool AppPlay::RunUntil(const std::function<bool()>& done, float gameSeconds, int maxFrames) {
    const double until = played_ + gameSeconds;
    for (int i = 0; i < maxFrames && played_ < until; ++i) {
        if (done()) return true;
        if (!Frame()) return false;
    }
    return done();
}

void AppPlay::RunSeconds(float gameSeconds) {
    const double until = played_ + gameSeconds;
    // At least one frame runs, even for zero seconds.
    do {
        if (!Frame()) return;
    } while (played_ < until);
}

// Queues a mouse event for the window of the current GL context; the app sees it when the next
// frame runs, so callers follow up with Frame.
void AppPlay::PushMouse(unsigned type, const engine::Vector2& screenPoint) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    // Screen pixels (origin bottom left) to the window's (origin top left), as the window shows
    // the screen scaled to fit.
    const int x = std::clamp(static_cast<int>(screenPoint.x * static_cast<float>(ww) / static_cast<float>(width())), 0, ww - 1);
    const int y = std::clamp(static_cast<int>((static_cast<float>(height()) - screenPoint.y) * static_cast<float>(wh) /
                                              static_cast<float>(height())),
                             0, wh - 1);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = 0;
    } else {
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    // SDL returns 1 only when the event was queued. 0 means that a filter dropped it, which counts
    // as a failure here too.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void AppPlay::PushKey(unsigned type, int sdlKey) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(window);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    // A fresh press, not the repeat of a key held down.
    e.key.repeat = 0;
    e.key.keysym.sym = sdlKey;
    // Both codes are filled in, as for a real key, and the scancode follows the current keyboard
    // layout.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKey);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void AppPlay::PressKey(int sdlKey) {
    PushKey(SDL_KEYDOWN, sdlKey);
    const double up = played_ + kTapHold;
    // The key stays down for at least one frame, however long that frame is, so the app gets to
    // see it pressed before the release is queued.
    do {
        if (!Frame()) return;
    } while (played_ < up);
    PushKey(SDL_KEYUP, sdlKey);
    // One more frame, so the release has been handled when the call returns.
    Frame();
}

void AppPlay::TapAt(const engine::Vector2& screenPoint) {
    // The pointer moves to the point first, so the press does not arrive from wherever the last
    // gesture ended.
    PushMouse(SDL_MOUSEMOTION, screenPoint);
    PushMouse(SDL_MOUSEBUTTONDOWN, screenPoint);
    const double up = played_ + kTapHold;
    do {
        if (!Frame()) return;
    } while (played_ < up);
    PushMouse(SDL_MOUSEBUTTONUP, screenPoint);
    Frame();
}

// Taps the middle of a shown object. It fails the test and returns false if the object is hidden,
// lies off the screen, or goes away during the wait. True says that the tap was made, not that the
// object reacted to it.
bool AppPlay::Tap(const engine::Ref<engine::GameObject>& go) {
    if (!Shown(go)) {
        ADD_FAILURE() << "nothing shown to tap" << (go ? " at " + go->name() : std::string());
        return false;
    }
    // Taken once: the check for covering objects and the tap itself use this same point. A point
    // exactly on the right or top edge passes the check, and PushMouse clamps it into the window.
    const engine::Vector2 at = ScreenCenterOf(go);
    if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(width()) || at.y > static_cast<float>(height())) {
        ADD_FAILURE() << go->name() << " lies off the screen at " << at.x << "," << at.y;
        return false;
    }
    // A finger waits until nothing lies over what it means to tap (a closing window still covers
    // the screen until its view is gone), then taps, covered or not.
    const auto onTop = [&] {
        // An object that has gone ends the wait at once; the check after the wait then reports it.
        if (!Shown(go)) return true;
        std::vector<engine::UI::RaycastResult> hits;
        if (auto* es = engine::UI::EventSystem::current()) es->RaycastAll(at, hits);
        // No hit at all counts as uncovered, as does a front hit on a part of the object, such as
        // the label of a button.
        return hits.empty() || hits.front().gameObject->transform()->IsChildOf(*go->transform());
    };
    RunUntil(onTop, 2);
    if (!Shown(go)) {
        ADD_FAILURE() << go->name() << " went while the finger waited";
        return false;
    }
    TapAt(at);
    return true;
}

// Presses at one point, moves in equal steps with a frame for each, and releases at the other.
// With 4 steps the pointer stops at 1/4, 2/4, 3/4 and the end.
void AppPlay::Drag(const engine::Vector2& from, const engine::Vector2& to, int steps) {
    PushMouse(SDL_MOUSEMOTION, from);
    PushMouse(SDL_MOUSEBUTTONDOWN, from);
    // A frame of its own, so the press is handled at the starting point before the pointer moves.
    if (!Frame()) return;
    for (int i = 1; i <= steps; ++i) {
        PushMouse(SDL_MOUSEMOTION, engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        if (!Frame()) return;
    }
    // The pointer rests at the end for a moment before it lets go.
    RunSeconds(kTapHold);
    PushMouse(SDL_MOUSEBUTTONUP, to);
    Frame();
}

engine::Vector2 AppPlay::ScreenCenterOf(const engine::Ref<engine::GameObject>& go) {
    // A scene object (one outside every canvas, even when it is laid out by a rect) is drawn
    // where the main camera shows its position.
    if (!go->GetComponentInParent<engine::UI::Canvas>()) {
        // Without a main camera the object falls through to the rules below.
        if (auto camera = engine::Camera::main()) {
            const engine::Vector3 p = camera->WorldToScreenPoint(go->transform()->position());
            return engine::Vector2(p.x, p.y);
        }
    }
    auto rt = go->transform().As<engine::RectTransform>();
    if (rt) return engine::UI::RectTransformUtility::ScreenCenter(*rt);
    // With neither a camera view nor a rect, the position itself is taken as screen pixels.
    const auto p = go->transform()->position();
    return engine::Vector2(p.x, p.y);
}

bool AppPlay::Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

engine::Ref<engine::GameObject> AppPlay::Find(const std::string& path) { return engine::GameObject::Find(path); }

// Gives an empty image when no app or window is there; SaveFrame and SaveShot check for that.
engine::Render::PixelImage AppPlay::DrawnFrame() {
    if (!loop_ || !loop_->window()) return {};
    return loop_->window()->renderer().ReadPixels();
}

// Counts the pixels that differ in a square around a screen point. Images of different sizes give
// -1, which keeps them apart from a true count of 0.
int AppPlay::PixelsChangedNear(const engine::Render::PixelImage& a, const engine::Render::PixelImage& b,
                               const engine::Vector2& screenPoint, int radius) {
    if (a.width != b.width || a.height != b.height) return -1;
    const int cx = static_cast<int>(screenPoint.x);
    // Image rows count from the top and screen points from the bottom: at height 1280, screen y 0
    // is row 1279.
    const int cy = a.height - 1 - static_cast<int>(screenPoint.y);
    int changed = 0;
    // The square is cut off at the image's borders. A radius of 10 covers at most 21 * 21 = 441
    // pixels.
    for (int y = std::max(0, cy - radius); y <= std::min(a.height - 1, cy + radius); ++y) {
        for (int x = std::max(0, cx - radius); x <= std::min(a.width - 1, cx + radius); ++x) {
            if (a.At(x, y) != b.At(x, y)) ++changed;
        }
    }
    return changed;
}

// Writes the current frame to the temporary folder as a help in finding a failure. If that does
// not work the test's result is unchanged, and just the line naming the file is left out.
void AppPlay::SaveFrame(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string file = std::string(info->test_suite_name()) + "." + info->name() + "-" + name + ".png";
    // Names of parameterized tests contain slashes, which would otherwise be read as folders.
    std::replace(file.begin(), file.end(), '/', '_');
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "playbox-plays";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const auto shot = DrawnFrame();
    if (!shot.empty() && shot.SavePng((dir / file).string())) std::printf("play: frame saved to %s\n", (dir / file).c_str());
}

// Does nothing unless the environment names a folder. Once it does, a shot that cannot be written
// fails the test, unlike in SaveFrame. An English run at 720x1280 ends its file name in
// -720x1280-en.png.
void AppPlay::SaveShot(const std::string& name) {
    const char* dir = std::getenv("PLAYBOX_SHOTS");
    if (!dir || !*dir) return;
    const std::string file = std::string(dir) + "/" + name + "-" + std::to_string(width()) + "x" +
                             std::to_string(height()) + (GetParam().english ? "-en" : "") + ".png";
    const auto shot = DrawnFrame();
    if (shot.empty() || !shot.SavePng(file)) {
        ADD_FAILURE() << "the shot " << file << " was not written";
        return;
    }
    std::printf("%s\n", file.c_str());
}

std::string AppPlay::LanguageAndPictureOffences(bool english) {
    engine::testing::LayoutCheck::Options options;
    options.latinOnly = english;
    // A shown text that is itself a key of the language table means that the key was drawn and not
    // its words. While there is no language module, no text counts as a key.
    options.isLanguageKey = [](const std::string& text) {
        auto lang = GameFrame::GameFrameEntry::GetModule<GameFrame::LangModule>();
        return lang && lang->LangDatas().count(text) > 0;
    };
    std::vector<engine::testing::LayoutCheck::Offence> found;
    for (auto& offence : engine::testing::LayoutCheck::Run(options)) {
        using Kind = engine::testing::LayoutCheck::Offence::Kind;
        // The layout check reports other kinds too; only language faults and absent pictures are
        // passed on.
        if (offence.kind == Kind::Language || offence.kind == Kind::NoPicture) found.push_back(std::move(offence));
    }
    return engine::testing::LayoutCheck::Describe(found);
}

std::shared_ptr<GameFrame::UIModule> AppPlay::UI() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

// One error to a line, and empty when there were none. It reads the capture made in SetUp, so it
// works only between SetUp and TearDown of a play that runs in this process.
std::string AppPlay::LogErrors() const {
    std::string out;
    for (const auto& line : log_->lines()) {
        if (line.level == engine::LogLevel::Error) out += line.text + "\n";
    }
    return out;
}

}  // namespace play

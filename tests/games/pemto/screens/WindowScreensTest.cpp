// The ball game's play screen and each of its windows drawn offscreen from the shipped assets at
// the two screen sizes the game ships for, on a Chinese and on an English phone, each written under
// the build folder ("screens/"):
// the pictures of the layout check, for review. Every window's buttons are drawn, not blank.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "games/pemto/logic/Ball.h"
#include "native/NativeLayer.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "games/pemto/ui/SkinUI.h"
#include "games/pemto/ui/TaskWindows.h"
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

namespace Proj_pemto::testing {
namespace {

// The language has a default, so a size written with two numbers means a Chinese phone.
struct Size {
    int w, h;
    bool english = false;
};

// The play fixture runs the game and the renderer draws it into memory. Each size and language is
// a test of its own with its own game and renderer.
class PemtoScreenShots : public PemtoPlay, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        PemtoPlay::SetUp();
        // The size is set before the test enters the game and matches the renderer's, so the
        // corners of a button can be used as pixel positions in the picture.
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        if (GetParam().english) {
            // An English phone: the launcher settles the app's language before the game starts.
            native_->SetAnswer("getSystemLanguage", 0);
            using GameFrame::LocalELangLibrary;
            GameFrame::LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW |
                                                      LocalELangLibrary::EN | LocalELangLibrary::JA |
                                                      LocalELangLibrary::KO,
                                                  GameFrame::ELangType::ZH_CN);
        }
        renderer = engine::Render::Renderer::CreateOffscreen(GetParam().w, GetParam().h);
        // Skipping in SetUp keeps the test body from running without a renderer. TearDown still
        // runs and copes with the null pointer.
        if (!renderer) GTEST_SKIP() << "no EGL device could be made: " << engine::Render::GpuContext::lastError();
    }
    void TearDown() override {
        renderer.reset();
        engine::Screen::Reset();
        PemtoPlay::TearDown();
    }
    static std::filesystem::path ScreensDir() {
        // Two steps up from the running program: build/bin/tests gives build/screens.
        auto dir = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "screens";
        std::filesystem::create_directories(dir);
        return dir;
    }
    engine::Render::PixelImage Shoot(const std::string& name) {
        StepFrames(1);
        renderer->DrawFrame();
        engine::Render::PixelImage shot = renderer->ReadPixels();
        // Size and language are part of the name, so the runs do not overwrite each other:
        // pemto-PauseUI-720x1280-en.png.
        const std::string file = "pemto-" + name + "-" + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h) +
                                 (GetParam().english ? "-en" : "") + ".png";
        EXPECT_TRUE(shot.SavePng((ScreensDir() / file).string())) << file;
        return shot;
    }
    // The button's centre is drawn in more than one colour: its shape, icon or label show.
    static bool Drawn(const engine::Render::PixelImage& shot, const Ref<engine::GameObject>& go) {
        engine::Vector3 c[4];
        go->transform().As<engine::RectTransform>()->GetWorldCorners(c);
        const int x0 = static_cast<int>(c[0].x), x1 = static_cast<int>(c[2].x);
        // The corners count y from the bottom and the picture counts rows from the top. In a
        // picture 1280 high, a top edge at y 1200 becomes row 80 and a bottom edge at 1100 becomes
        // row 180.
        const int y0 = shot.height - static_cast<int>(c[1].y), y1 = shot.height - static_cast<int>(c[0].y);
        const uint32_t first = shot.At((x0 + x1) / 2, (y0 + y1) / 2);
        // Every third pixel is compared with the centre. The two pixels left out along each edge
        // keep the background from making a blank button look drawn.
        for (int y = y0 + 2; y < y1 - 2; y += 3) {
            for (int x = x0 + 2; x < x1 - 2; x += 3) {
                // A button may reach past the screen; only the part inside the picture is looked
                // at.
                if (x >= 0 && y >= 0 && x < shot.width && y < shot.height && shot.At(x, y) != first) return true;
            }
        }
        return false;
    }
    // Opens one window, takes its picture, checks its buttons and closes it again. A window that
    // never opens ends only this call, and the remaining windows are still tried.
    template <class T>
    void ShootWindow(const std::string& name, const std::function<void()>& open) {
        SCOPED_TRACE(name);
        open();
        // The window exists before its view does, so both are waited for.
        ASSERT_TRUE(StepUntil([] { return Open<T>() && Open<T>()->viewObject; }, 200)) << name << " never opened";
        StepSeconds(1.0f);
        auto shot = Shoot(name);
        for (const auto& button : Open<T>()->viewObject->template GetComponentsInChildren<engine::UI::Button>(false))
            EXPECT_TRUE(Drawn(shot, button->gameObject())) << button->gameObject()->name() << " is drawn blank";
        // The window is looked up again because it may have closed by itself in the meantime.
        if (auto w = Open<T>()) w->CloseSelf();
        // The next picture must not still show this window, so its going is waited for.
        StepUntil([] { return !Open<T>(); }, 200);
        StepFrames(10);
    }
    std::unique_ptr<engine::Render::Renderer> renderer;
};

TEST_P(PemtoScreenShots, PlayScreenAndEveryWindow) {
    EnterGame();
    StepSeconds(1.0f);
    auto shot = Shoot("play");
    for (const auto& button : Open<MainFunUI>()->viewObject->GetComponentsInChildren<engine::UI::Button>(false))
        EXPECT_TRUE(Drawn(shot, button->gameObject())) << button->gameObject()->name() << " is drawn blank";
    ShootWindow<PauseUI>("PauseUI", [] { Windows()->Show<PauseUI>(); });
    ShootWindow<GameSettleUI>("GameSettleUI", [] { PemtoWindows::openSettleUI(); });
    ShootWindow<RescueUI>("RescueUI", [] { Windows()->Show<RescueUI>(); });
    ShootWindow<OpenPropUI>("OpenPropUI", [] { Windows()->Show<OpenPropUI>(); });
    ShootWindow<PassLevelUI>("PassLevelUI", [] { PemtoWindows::openPassLevelUI(0, 0); });
    // The call above has closed the pass window again. It is opened once more because the reward
    // window is reached through its GetReward, which needs it open.
    PemtoWindows::openPassLevelUI(0, 0);
    ASSERT_TRUE(StepUntil([] { return Open<PassLevelUI>() && Open<PassLevelUI>()->viewObject; }, 200));
    StepSeconds(1.0f);
    ShootWindow<RewardUI>("RewardUI", [] { Open<PassLevelUI>()->GetReward(); });
    ShootWindow<CompoundUI>("CompoundUI", [] { PemtoWindows::openCompoundUI(5); });
    ShootWindow<BallToolUI>("BallToolUI", [] { Windows()->Show<BallToolUI>({engine::Box(Ball::BallType::ColorBall)}); });
    ShootWindow<SkinUI>("SkinUI", [] { PemtoWindows::openSkinUI(); });
    ShootWindow<NeltStartUI>("NeltStartUI", [] { PemtoWindows::openNeltStartUI(); });
    ShootWindow<TaskSucUI>("TaskSucUI", [] { PemtoWindows::openTaskSucUI(); });
    ShootWindow<TaskFailUI>("TaskFailUI", [] { PemtoWindows::openTaskFailUI(); });
    ShootWindow<HomeUI>("HomeUI", [] { Windows()->Show<HomeUI>(); });
}

INSTANTIATE_TEST_SUITE_P(Sizes, PemtoScreenShots,
                         ::testing::Values(Size{720, 1280}, Size{1080, 2160}, Size{720, 1280, true},
                                           Size{1080, 2160, true}),
                         [](const auto& info) {
                             // Test names take only letters, digits and underscores, so the suffix
                             // is _en here and -en in the file names. Without it two sizes would
                             // appear twice under one name.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "");
                         });

}  // namespace
}  // namespace Proj_pemto::testing

// B pressed twice in the app's window loop, the second press while the restart of the first still
// loads, in each game and from the menu. Each restart shuts the last start's modules down and
// builds a new root while the last start's loads are still under way; every one of them must
// stop with its module or root, so the game comes up whole each time, with nothing of an earlier
// start resuming into what the new one replaced. The second press comes a set time after the
// first (0.1, 0.3, 1 and 3 seconds), and at each step of the restart (the loader's start, the
// root's, its loading window, its procedures), whatever the frame times make of those seconds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineScenes.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/launch/GameRootBase.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "tests/play/AppPlay.h"

namespace play {
namespace {

// When the second B comes: a time after the first (seconds of the game's time) or the first line
// of a step of the restart the first one started.
struct SecondPress {
    float gap = 0;
    const char* step = nullptr;
};

const SecondPress kSecondPresses[] = {
    {0.1f},
    {0.3f},
    {1.0f},
    {3.0f},
    // The loader shuts the last start's modules down and initialises new ones.
    {0, "进入到GameFrameLoad场景"},
    // The new root is built and initialises the modules.
    {0, "进入到小游戏场景:"},
    // Its loading window is up and the configuration bundle loads.
    {0, "LoadingUIOpen"},
    // The game's procedures started; its pre-load runs.
    {0, "开始游戏"},
};

std::string Describe(const SecondPress& press) {
    return press.step ? std::string("the second B at \"") + press.step + "\""
                      : "the second B " + std::to_string(press.gap).substr(0, 3) + " s after the first";
}

constexpr const char* kLoader = "进入到GameFrameLoad场景";
constexpr const char* kPreloaded = "预加载完成";

class RestartPlay : public AppPlay {
protected:
    // The first screen of a game, built and taking input.
    using UpCheck = std::function<bool()>;

    static bool DwPuzzleUp() {
        auto ui = UI();
        auto main = ui ? ui->GetUI<DwPuzzle::MainFun_2UI>() : nullptr;
        return main && main->viewObject && main->viewObject->activeInHierarchy() && !main->IsBuilding() &&
               DwPuzzle::LevelControl::HasInstance() && !DwPuzzle::LevelControl::I().cupItems.empty() &&
               !DwPuzzle::LevelControl::I().lockInput;
    }
    static bool Brov3DUp() {
        auto start = Window<Proj_Brov3D::Brov3D_StartUI>();
        return start && start->mLoadViewOver && !UI()->GetUI<Proj_Brov3D::Brov3D_LoadUI>() &&
               Window<Proj_Brov3D::Brov3D_GameUI>();
    }
    static bool PemtoUp() {
        return Window<Proj_pemto::UI::MainMenu::MainFunUI>() &&
               !UI()->GetUI<Proj_pemto::UI::MainMenu::LoadingUI>() && Proj_pemto::MineGameMain::EnterGame;
    }
    static bool GearloftUp() {
        auto ui = UI();
        auto title = ui ? ui->GetUI("MainPanelUI") : nullptr;
        if (!title || !title->viewObject || !title->viewObject->activeInHierarchy() || ui->GetUI("LoadingUI"))
            return false;
        auto start = title->viewObject->transform()->Find("btnStartGame");
        return start && start->gameObject()->activeInHierarchy();
    }
    static engine::Ref<engine::GameObject> MenuEntry() {
        return Find("UICanvas/GameMenu/Games/DwPuzzleSingle");
    }
    static engine::Ref<engine::GameObject> BackToMenu() {
        auto ui = UI();
        auto main = ui ? ui->GetUI<DwPuzzle::MainFun_2UI>() : nullptr;
        return main && main->viewObject ? main->Get("btnBackMenu") : engine::Ref<engine::GameObject>();
    }

    // Game roots alive in every scene, the persistent one included.
    static int Roots() {
        int roots = 0;
        for (engine::Scene* scene : engine::Engine::Current()->scenes().AllScenes()) {
            for (const auto& go : scene->roots()) {
                if (go && go->IsAlive() && go->GetComponent<GameFrame::GameRootBase>()) ++roots;
            }
        }
        return roots;
    }
    // Modules registered and not initialised, by name.
    static std::string ModulesNotInitialised() {
        std::string names;
        for (const auto& module : GameFrame::GameFrameEntry::Modules()) {
            if (module->isInitialized) continue;
            const engine::TypeInfo* type = engine::RuntimeTypeOf(*module);
            names += (type ? type->FullName() : std::string("?")) + " ";
        }
        return names;
    }

    // The index of the last log line containing `text` from line `from` on, or -1.
    int LastLine(const std::string& text, size_t from = 0) {
        const auto& lines = log().lines();
        for (size_t i = lines.size(); i-- > from;) {
            if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    std::string ErrorsSince(size_t from) {
        std::string out;
        const auto& lines = log().lines();
        for (size_t i = from; i < lines.size(); ++i) {
            if (lines[i].level == engine::LogLevel::Error) out += lines[i].text + "\n";
        }
        return out;
    }
    size_t LineCount() { return log().lines().size(); }

    // Waits until `game` has come up from a start that went through the loader after log line
    // `from` (the second press): the loader's last visit, then the root's start, then its
    // pre-load, in that order, and the first screen shown. Whole: one root, every module initialised, and a
    // second later still up with no further restart.
    void ExpectUp(const std::string& game, const UpCheck& up, size_t from, const std::string& when) {
        const std::string entered = "进入到小游戏场景:" + game;
        const auto cameUp = [&] {
            const int loader = LastLine(kLoader, from);
            const int root = LastLine(entered, from);
            return loader >= 0 && root > loader && LastLine(kPreloaded, from) > root && up();
        };
        const bool came = RunUntil(cameUp, 120, 12000);
        EXPECT_TRUE(came) << game << " did not come up " << when;
        if (!came) return;
        const int loader = LastLine(kLoader, from);
        RunSeconds(1.0f);
        EXPECT_TRUE(up()) << game << " went again after coming up " << when;
        EXPECT_EQ(LastLine(kLoader, from), loader) << game << " restarted once more by itself " << when;
        EXPECT_EQ(Roots(), 1) << when;
        EXPECT_EQ(ModulesNotInitialised(), "") << when;
    }

    // B, then B again when `press` says; the log's line count at the second press.
    size_t PressTwice(const SecondPress& press) {
        const size_t before = LineCount();
        const double first = playedSeconds();
        PressKey(SDLK_b);
        if (press.step) {
            EXPECT_TRUE(RunUntil([&] { return LastLine(press.step, before) >= 0; }, 60, 8000))
                << "the restart never reached \"" << press.step << "\"";
        } else if (const double left = press.gap - (playedSeconds() - first); left > 0) {
            RunSeconds(static_cast<float>(left));
        }
        const size_t second = LineCount();
        PressKey(SDLK_b);
        return second;
    }

    // Two presses of B at each entry of the table; `back`, when set, goes back to where the
    // presses start (the menu) before each.
    void RestartTwiceAtEach(const std::string& game, const UpCheck& up,
                            const std::function<void()>& back = {}) {
        for (const SecondPress& press : kSecondPresses) {
            const std::string when = "after " + Describe(press);
            SCOPED_TRACE(when);
            if (back) {
                back();
                if (HasFailure()) return;
            }
            const size_t from = LineCount();
            const size_t second = PressTwice(press);
            if (HasFailure()) return;
            ExpectUp(game, up, second, when);
            EXPECT_EQ(ErrorsSince(from), "");
            if (HasFailure()) return;
        }
    }

    void PlayGame(const std::string& game, const UpCheck& up) {
        StartApp(game);
        ASSERT_FALSE(HasFatalFailure());
        ExpectUp(game, up, 0, "at start");
        ASSERT_FALSE(HasFailure());
        RestartTwiceAtEach(game, up);
    }
};

TEST_P(RestartPlay, DwPuzzle) {
    PlayGame("DwPuzzle", DwPuzzleUp);
}
TEST_P(RestartPlay, Brov3D) {
    PlayGame("Proj_Brov3D", Brov3DUp);
}
TEST_P(RestartPlay, Pemto) {
    PlayGame("Proj_pemto", PemtoUp);
}
TEST_P(RestartPlay, Gearloft) {
    PlayGame("Proj_Gearloft", GearloftUp);
}

// In the menu B starts the game played last (the water sort, entered from the menu's entry);
// the game's button leads back to the menu before each pair of presses.
TEST_P(RestartPlay, Menu) {
    StartApp("");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([] { return Shown(MenuEntry()); }, 30, 4000)) << "no menu";
    RunSeconds(1.0f);
    const size_t from = LineCount();
    ASSERT_TRUE(Tap(MenuEntry()));
    ExpectUp("DwPuzzle", DwPuzzleUp, from, "from the menu's entry");
    ASSERT_FALSE(HasFailure());
    RestartTwiceAtEach("DwPuzzle", DwPuzzleUp, [this] {
        ASSERT_TRUE(RunUntil([] { return Shown(BackToMenu()); }, 10)) << "no way back on the play screen";
        RunSeconds(0.5f);
        ASSERT_TRUE(Tap(BackToMenu()));
        ASSERT_TRUE(RunUntil([] { return Shown(MenuEntry()); }, 120, 8000)) << "the menu never came back";
        RunSeconds(1.0f);
    });
}

std::vector<PlayRun> BothClocks() {
    return {{720, 1280, FrameClock::Real}, {720, 1280, FrameClock::Jittered}};
}

INSTANTIATE_TEST_SUITE_P(Clocks, RestartPlay, ::testing::ValuesIn(BothClocks()), RunName);

}  // namespace
}  // namespace play

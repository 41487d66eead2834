// Each of the four games entered and left three times in one run of the app's window loop, the
// way the launcher offers it: the menu's entry (the water sort) or the launcher's start of a
// game from the menu (the others have no entry on this menu), and the game's way back to the
// menu. Every entry must find the message bus and the test panel as the first one did: a game's
// exit drops every listener, and whatever subscribed only once would be missing from then on,
// while whatever is never dropped piles up and keeps pointing into the gone game.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/core/SceneManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "tests/play/AppPlay.h"

namespace play {
namespace {

using GameFrame::GameFrameEntry;
using GameFrame::MsgDispatcher;
using GameFrame::ReportExtensionGameCustom;
using Listeners = std::map<std::string, size_t>;

struct Visit {
    Listeners listeners;
    size_t panelFunctions = 0;
};

class ReentryPlay : public AppPlay {
protected:
    // What every game's pre-load procedure logs when it is done.
    static constexpr const char* kPreloaded = "预加载完成";
    // What the bundle loader logs when it starts loading an asset.
    static constexpr const char* kLoadStarted = "LoadrID===";

    static engine::Ref<engine::GameObject> MenuEntry() { return Find("UICanvas/GameMenu/Games/DwPuzzleSingle"); }
    static size_t PanelFunctions() {
        const auto* functions = ReportExtensionGameCustom::Functions();
        return functions ? functions->size() : 0;
    }
    static std::string Describe(const Listeners& listeners) {
        std::ostringstream out;
        for (const auto& [key, count] : listeners) out << key << "=" << count << " ";
        return out.str();
    }
    // Keys whose listener count differs between two visits, with both counts.
    static std::string Differences(const Listeners& first, const Listeners& later) {
        std::ostringstream out;
        Listeners keys = first;
        keys.insert(later.begin(), later.end());
        for (const auto& [key, unused] : keys) {
            const size_t a = first.contains(key) ? first.at(key) : 0;
            const size_t b = later.contains(key) ? later.at(key) : 0;
            if (a != b) out << key << ": " << a << " -> " << b << "\n";
        }
        return out.str();
    }

    void Enter(const std::string& game) {
        if (game == "DwPuzzle") {
            ASSERT_TRUE(Tap(MenuEntry()));
            return;
        }
        // What the launcher's game button does, for the games this menu has no button for.
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        GameFrameEntry::StartGame(game, scene ? scene->name() : std::string());
    }

    // Enters `game`, lets its start settle and notes what it subscribed, then goes back to the menu.
    Visit PlayOnce(const std::string& game, int entry) {
        const std::string entered = "进入到小游戏场景:" + game;
        const int before = log().CountContaining(entered);
        const int preloaded = log().CountContaining(kPreloaded);
        Enter(game);
        if (HasFatalFailure()) return {};
        EXPECT_TRUE(RunUntil([&] { return log().CountContaining(entered) > before; }, 60, 8000))
            << game << " was not entered (entry " << entry << ")";
        // Settled: past the pre-load procedure and the loading window, with the first screen's
        // windows and the start procedure's panel functions in place.
        EXPECT_TRUE(RunUntil(
            [&] { return log().CountContaining(kPreloaded) > preloaded && UI() && !UI()->GetUI("LoadingUI"); }, 120,
            12000))
            << game << " never got past its loading (entry " << entry << ")";
        RunSeconds(4.0f);
        // Leaving while a game still loads in the background ends those loads with errors; a
        // player who stays a moment sees none, so the play waits until no load has started for a
        // second of the game's time.
        for (int quietChecks = 0, lastLoads = -1, waited = 0; quietChecks < 2 && waited < 60; ++waited) {
            const int loads = log().CountContaining(kLoadStarted);
            quietChecks = loads == lastLoads ? quietChecks + 1 : 0;
            lastLoads = loads;
            RunSeconds(0.5f);
        }
        Visit visit{MsgDispatcher::ListenerCounts(), PanelFunctions()};
        GameFrameEntry::BackToGameGameMenu();
        EXPECT_TRUE(RunUntil([] { return Shown(MenuEntry()); }, 60, 8000))
            << "the menu did not come back after " << game << " (entry " << entry << ")";
        RunSeconds(1.0f);
        EXPECT_EQ(PanelFunctions(), 0u) << "test functions of " << game << " outlived its exit (entry " << entry << ")";
        return visit;
    }
};

TEST_P(ReentryPlay, EachGameEnteredThreeTimesFindsWhatItsFirstEntryFound) {
    StartApp("");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([] { return Shown(MenuEntry()); }, 30, 4000)) << "no menu";
    RunSeconds(1.0f);
    for (const std::string game : {"DwPuzzle", "Proj_pemto", "Proj_Brov3D", "Proj_Gearloft"}) {
        SCOPED_TRACE(game);
        const Visit first = PlayOnce(game, 1);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(first.listeners.empty());
        // These two register test functions on the debug version's panel at their start.
        if (game == "Proj_Gearloft" || game == "Proj_Brov3D") {
            EXPECT_GT(first.panelFunctions, 0u);
        }
        for (int entry = 2; entry <= 3; ++entry) {
            const Visit later = PlayOnce(game, entry);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(later.panelFunctions, first.panelFunctions) << "entry " << entry;
            EXPECT_EQ(Differences(first.listeners, later.listeners), "")
                << "entry " << entry << "; first: " << Describe(first.listeners);
        }
    }
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, ReentryPlay, ::testing::ValuesIn(AllRuns()), RunName);

}  // namespace
}  // namespace play

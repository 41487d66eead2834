// Offline earnings while the offline window waits, in the game started as the launcher starts it,
// with its shipped tables: the time the game ran meanwhile (with or without the window's focus)
// is never offered, a new absence adds only its own time, and the take pays the offer once.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/ui/main/MainUiKit.h"
#include "games/gearloft/ui/main/OfflineEarnUI.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallData.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "tests/games/gearloft/world/FloorTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using StallMoney = tsl::ordered_map<int32_t, BigInteger>;
namespace ui = engine::testing::ui;

class OfflineWindowWaitsTest : public FloorTest {
protected:
    static std::shared_ptr<UIModule> Windows() { return GameFrameEntry::GetModule<UIModule>(); }
    // The window once its view is built and its opening has played.
    std::shared_ptr<BaseUI> WaitWindow(const std::string& name, int frames = 900) {
        std::shared_ptr<BaseUI> window;
        StepUntil([&] {
            window = Windows()->GetUI(name);
            return window && window->viewObject;
        }, frames);
        if (window && window->viewObject) StepFrames(30);
        return window && window->viewObject ? window : nullptr;
    }
    bool WaitClosed(const std::string& name) {
        const bool closed = StepUntil([&] { return !Windows()->GetUI(name); }, 600);
        // A closed window fades out before its objects go; until then it still takes taps.
        StepFrames(40);
        return closed;
    }
    bool Press(const std::string& name, const std::string& path) {
        auto window = WaitWindow(name);
        if (!window || !ui::ClickPath(path, window->viewObject)) {
            ADD_FAILURE() << name << "/" << path << " is not on the screen";
            return false;
        }
        StepFrames(5);
        return true;
    }
    // A player past the lesson with two stalls, the first one producing by itself: its
    // research bought in the investment window.
    void EnterWithAutomaticStall() {
        ASSERT_NO_FATAL_FAILURE(EnterFloor());
        FinishTutorial();
        ASSERT_NO_FATAL_FAILURE(ChooseFirstCarFor(1));
        GiveGold(MapControl::I().mapData()->stallUnLockPrice[1]);
        ASSERT_NO_FATAL_FAILURE(ChooseFirstCarFor(2));
        GiveGold(BigInteger(1000000));
        ASSERT_TRUE(Press("MainSceneFunUI", "objBottom/btnInvest"));
        ASSERT_TRUE(Press("InvestUI", "objInvestArea/scvMoneyInvestProject/contentInvestProject/InvestProjectItem(Clone)/"
                                      "objInvestProject/btnInvestProject"));
        ASSERT_TRUE(StepUntil([&] {
            return Stalls()->GetStallItemDataById(1)->collectState == StallCollectionStatu::Loop;
        }, 120)) << "the research left stall 1 by hand";
        ASSERT_TRUE(Press("InvestUI", "objInvestArea/btnInvestBack"));
        ASSERT_TRUE(WaitClosed("InvestUI"));
    }
    void ChooseFirstCarFor(int id) {
        TapScene(StallObject(id)->gameObject(), 2, 10);
        ASSERT_TRUE(Press("SelectAutoTypeUI", "objSelectAutoType/scrollViewCarTypes/Viewport/contentCarTypes/CarTypeItem(Clone)"));
        ASSERT_TRUE(WaitClosed("SelectAutoTypeUI"));
        ASSERT_EQ(Stalls()->GetStallItemDataById(id)->stallState, StallState::Selected) << id;
    }
    // The game runs for `seconds`, in frames of changing lengths (the clock moves with them).
    void Run(double seconds) {
        static constexpr float kSteps[] = {1 / 60.0f, 1 / 24.0f, 0.1f, 1 / 90.0f, 0.25f, 1 / 30.0f};
        const int64_t until = engine::Time::NowTicks() + std::llround(seconds * engine::Time::TicksPerSecond);
        for (size_t i = 0; engine::Time::NowTicks() < until; ++i) StepFrames(1, kSteps[i % std::size(kSteps)]);
    }
    void Focus(bool gained) {
        engine().SendApplicationFocus(gained);
        StepFrames(2);
    }
    // Away: the focus lost, the clock on with no frame run, the focus back.
    void Away(int64_t seconds) {
        Focus(false);
        SetWallClockTicks(engine::Time::NowTicks() + seconds * engine::Time::TicksPerSecond);
        Focus(true);
    }
    // The seconds of every offline computation logged from line `from` on.
    std::vector<double> OfferedSince(size_t from) {
        std::vector<double> times;
        const auto& lines = log().lines();
        for (size_t i = from; i < lines.size(); ++i) {
            const auto at = lines[i].text.find("OffLineTime:");
            if (at != std::string::npos) times.push_back(std::atof(lines[i].text.c_str() + at + 12));
        }
        return times;
    }
    static std::string Clock(int64_t seconds) {
        return std::to_string(seconds / 3600) + ":" + UI::MainKit::TwoDigits(static_cast<int>(seconds % 3600 / 60)) + ":" +
               UI::MainKit::TwoDigits(static_cast<int>(seconds % 60));
    }
    // The time away the open offline window shows, "H:MM:SS".
    std::string Shown() {
        auto window = Windows()->GetUI<UI::OfflineEarnUI>();
        if (!window || !window->textTime_HH) return "no window";
        return window->textTime_HH->text() + ":" + window->textTime_MM->text() + ":" + window->textTime_SS->text();
    }
    void OnStallGet(const engine::BoxArray* args) {
        ++payments;
        if (const auto* money = args && !args->empty() ? (*args)[0].TryGet<StallMoney>() : nullptr) paid = *money;
    }
    // Listens to the hand-outs to the stalls, once (leaving the game drops every listener).
    void ListenToStalls() {
        const MsgDispatcher::EventHandler handler(this, &OfflineWindowWaitsTest::OnStallGet);
        MsgDispatcher::RemoveEventListener("OfflineProfit_StallGet", handler);
        MsgDispatcher::AddEventListener("OfflineProfit_StallGet", handler);
    }
    int payments = 0;
    StallMoney paid;
};

TEST_F(OfflineWindowWaitsTest, TimeTheGameRanWhileTheWindowWaitsIsNeverOfferedAndTheTakePaysOnce) {
    ASSERT_NO_FATAL_FAILURE(EnterWithAutomaticStall());
    const BigInteger speed = EconomyWorld::productSpeed(1, false);
    ASSERT_GT(speed, BigInteger(0));
    struct Case {
        const char* name;
        // What the player does while the window of a two-hour absence waits.
        std::function<void()> meanwhile;
        int64_t offered;
        // Seconds of leaving and loading between the game's last frame and its next start.
        int64_t slack;
    };
    const std::vector<Case> cases = {
        {"the window left open, the game running without focus",
         [this] {
             Focus(false);
             Run(400);
             Focus(true);
         },
         7200, 0},
        {"the window left open in focus, then a minute away",
         [this] {
             Run(400);
             Away(60);
         },
         7260, 0},
        {"the window left open, away with the clock set back an hour", [this] { Away(-3600); }, 7200, 0},
        {"the window left open in focus, then the game left and started again a minute later",
         [this] {
             Run(400);
             ASSERT_NO_FATAL_FAILURE(LeaveGearloft());
             SetWallClockTicks(engine::Time::NowTicks() + 60 * engine::Time::TicksPerSecond);
             ASSERT_NO_FATAL_FAILURE(EnterFloor());
         },
         7260, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListenToStalls();
        payments = 0;
        size_t mark = log().lines().size();
        Away(2 * 3600);
        ASSERT_TRUE(WaitWindow("OfflineEarnUI")) << "no offline window after two hours away";
        EXPECT_EQ(Shown(), "2:00:00");
        ASSERT_NO_FATAL_FAILURE(c.meanwhile());
        ListenToStalls();
        ASSERT_TRUE(WaitWindow("OfflineEarnUI"));
        const auto offers = OfferedSince(mark);
        ASSERT_FALSE(offers.empty());
        const auto offered = static_cast<int64_t>(offers.back());
        EXPECT_GE(offered, c.offered);
        EXPECT_LE(offered, c.offered + c.slack);
        EXPECT_EQ(Shown(), Clock(offered));
        EXPECT_EQ(payments, 0) << "paid before the take";

        // The take pays the offer to the stalls, once.
        const BigInteger before = Stalls()->GetAddUpMoneyById(1);
        ASSERT_TRUE(Press("OfflineEarnUI", "objOfflineEarnArea/btnOfflineEarnBack"));
        ASSERT_TRUE(WaitClosed("OfflineEarnUI"));
        ASSERT_EQ(payments, 1);
        EXPECT_EQ(paid.at(1), speed * BigInteger(offered));
        EXPECT_GE(Stalls()->GetAddUpMoneyById(1), before + speed * BigInteger(offered));
        // Today's sign-in follows the window; left for later.
        ASSERT_TRUE(Press("SevenDaysInUI", "Panel/btnClose"));
        ASSERT_TRUE(WaitClosed("SevenDaysInUI"));

        // Back straight after, and back after a short absence: only that absence is counted.
        mark = log().lines().size();
        Away(0);
        StepFrames(30);
        EXPECT_TRUE(OfferedSince(mark).empty());
        EXPECT_FALSE(Windows()->GetUI("OfflineEarnUI"));
        Away(120);
        StepFrames(30);
        const auto again = OfferedSince(mark);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_DOUBLE_EQ(again[0], 120.0);
        EXPECT_EQ(payments, 2);
        EXPECT_EQ(paid.at(1), speed * BigInteger(120));
    }
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace Proj_Gearloft::testing

// The tutorial's investment and box groups across a relaunch: a player who leaves the game at
// any step of them finds the unfinished group again from its start on the next launch, and plays
// it and the groups after it to their end on the real windows.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/games/gearloft/world/FloorTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using namespace GameFrame;
namespace ui = engine::testing::ui;

// The investment group (its first step waits on the investment module) and the box group that
// follows it.
const std::vector<int> kSteps{7, 8, 9, 14, 15};
constexpr int kInvestGroup = 3;
constexpr int kBoxGroup = 6;

enum class Leave { Back, Killed };

struct Relaunch {
    int step;       // the step the player leaves at
    bool ended;     // left the moment it ended (the next step not shown yet), else while it shows
    Leave leave;    // back to the menu (the windows close), or the app killed once it has saved
    int resumesAt;  // the step the next launch plays first
    // Whether the first session bought the guided investment project (step 8 done).
    bool Bought() const { return step > 8 || (step == 8 && ended); }
};

std::ostream& operator<<(std::ostream& os, const Relaunch& r) {
    return os << (r.leave == Leave::Killed ? "killed " : "back ") << (r.ended ? "right after step " : "during step ") << r.step;
}

class GuideResumeTest : public FloorTest, public ::testing::WithParamInterface<Relaunch> {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode; };
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, true);
    }
    static EGuideState State(int id) { return GuideSystem::I().dataManager->Get(id)->state; }
    static std::shared_ptr<UI::GuideUI> Window() {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui ? ui->GetUI<UI::GuideUI>() : nullptr;
    }
    static bool IsOpen(const std::string& name) {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui && ui->GetUI(name) && ui->GetUI(name)->viewObject;
    }
    // Runs until step `id` plays with its dialog in the guide window.
    bool Plays(int id) {
        return StepUntil([id] { return State(id) == EGuideState::Runing; }, 600) &&
               StepUntil([id] { return Window() && Window()->presentGuideData && Window()->presentGuideData->SID == id; }, 300);
    }
    bool Ends(int id) { return StepUntil([id] { return State(id) == EGuideState::Over; }, 300); }
    static engine::Ref<engine::GameObject> Target(int arrow) {
        IArrowTargetMono* mono = GuideSystem::I().GetArrowMono(arrow);
        return mono ? mono->Target() : nullptr;
    }
    // Taps the window element of arrow target `arrow` where it is drawn.
    ::testing::AssertionResult TapTarget(int arrow) {
        auto target = Target(arrow);
        if (!target) return ::testing::AssertionFailure() << "no arrow target " << arrow;
        if (!StepUntil([&] { return target->activeInHierarchy(); }, 120)) {
            return ::testing::AssertionFailure() << target->name() << " is hidden";
        }
        ui::TapAt(ui::ScreenCenterOf(target));
        StepFrames(5);
        return ::testing::AssertionSuccess();
    }
    // The player's own taps that end a running step.
    void Finish(int id) {
        SCOPED_TRACE(::testing::Message() << "step " << id);
        switch (id) {
            case 7:
                ASSERT_TRUE(TapTarget(5));
                ASSERT_TRUE(Ends(7));
                ASSERT_TRUE(StepUntil([] { return IsOpen("InvestUI"); }, 300));
                break;
            case 8: {
                auto cell = Target(12);
                ASSERT_TRUE(cell);
                ASSERT_TRUE(ui::ClickPath("objInvestProject/btnInvestProject", cell));
                ASSERT_TRUE(Ends(8));
                break;
            }
            case 9:
                ASSERT_TRUE(TapTarget(6));
                ASSERT_TRUE(Ends(9));
                ASSERT_TRUE(StepUntil([] { return !IsOpen("InvestUI"); }, 300));
                break;
            case 14:
                ASSERT_TRUE(TapTarget(8));
                ASSERT_TRUE(Ends(14));
                ASSERT_TRUE(StepUntil([] { return IsOpen("AutoTypeDrawUI"); }, 300));
                break;
            case 15:
                ASSERT_TRUE(TapTarget(9));
                ASSERT_TRUE(Ends(15));
                break;
            default:
                FAIL() << "no taps for step " << id;
        }
    }
    // Plays the steps from `from` on; stops at `stopAt` (0: plays them all), while it shows or
    // in the frame it ends. With the guided project already bought, step 8 has nothing left to
    // buy: it ends by itself without showing, and the guide goes on.
    void PlayFrom(int from, int stopAt = 0, bool stopEnded = false, bool bought = false) {
        bool on = false;
        for (int id : kSteps) {
            on = on || id == from;
            if (!on) continue;
            if (id == 8 && bought) {
                bool shown = false;
                ASSERT_TRUE(StepUntil(
                    [&] {
                        auto window = Window();
                        shown = shown || (window && window->presentGuideData && window->presentGuideData->SID == 8);
                        return State(8) == EGuideState::Over;
                    },
                    600))
                    << "step 8 did not end with its project bought";
                EXPECT_FALSE(shown) << "step 8 showed with nothing left to buy";
                continue;
            }
            ASSERT_TRUE(Plays(id)) << "step " << id << " did not play";
            if (id == stopAt && !stopEnded) return;
            ASSERT_NO_FATAL_FAILURE(Finish(id));
            if (id == stopAt) return;
        }
    }
    // The first session, up to where the player leaves.
    void FirstSession(const Relaunch& r) {
        ASSERT_NO_FATAL_FAILURE(EnterFloor());
        ChooseCar(101);
        // The groups before and beside these two were played in an earlier session.
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            if (step->GuideList() != kInvestGroup && step->GuideList() != kBoxGroup) step->state = EGuideState::Over;
        }
        GuideSystem::I().SendGuideOver();
        GiveGold(engine::BigInteger::Parse("100000000000"));
        // The second working stall opens the investments, which start their group.
        ChooseCar(201);
        ASSERT_NO_FATAL_FAILURE(PlayFrom(kSteps.front(), r.step, r.ended));
        // Switching away saves, as the phone does.
        engine().SendApplicationFocus(false);
    }
};

TEST_P(GuideResumeTest, ARelaunchResumesTheUnfinishedGroupAndPlaysOnToTheEnd) {
    const Relaunch r = GetParam();
    if (r.leave == Leave::Back) {
        ASSERT_NO_FATAL_FAILURE(FirstSession(r));
        ASSERT_NO_FATAL_FAILURE(LeaveGearloft());
    } else {
        // The first session in a child process that ends there with _exit(), as a kill would.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            FirstSession(r);
            _exit(HasFailure() ? 3 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first session failed";
    }
    ASSERT_NO_FATAL_FAILURE(EnterFloor());
    EXPECT_EQ(GuideSystem::GuidedInvestProjectBought(), r.Bought());
    // The interrupted group starts over; what was over stays over. (Leaving closes the windows:
    // the investment window's back report on its close ends its last step when that step shows.)
    ASSERT_TRUE(Plays(r.resumesAt)) << "the tutorial did not resume at step " << r.resumesAt;
    for (int id : kSteps) {
        if (id < r.resumesAt) {
            EXPECT_EQ(State(id), EGuideState::Over) << "step " << id;
        }
    }
    ASSERT_NO_FATAL_FAILURE(PlayFrom(r.resumesAt, 0, false, r.Bought()));
    for (int id : kSteps) EXPECT_EQ(State(id), EGuideState::Over) << "step " << id;
}

INSTANTIATE_TEST_SUITE_P(LeavePoints, GuideResumeTest,
                         ::testing::Values(Relaunch{7, false, Leave::Back, 7}, Relaunch{7, true, Leave::Back, 7},
                                           Relaunch{8, false, Leave::Back, 7}, Relaunch{9, false, Leave::Back, 14},
                                           Relaunch{9, true, Leave::Back, 14}, Relaunch{14, false, Leave::Back, 14},
                                           Relaunch{14, true, Leave::Back, 14}, Relaunch{15, false, Leave::Back, 14},
                                           Relaunch{7, false, Leave::Killed, 7}, Relaunch{8, true, Leave::Killed, 7},
                                           Relaunch{9, false, Leave::Killed, 7}, Relaunch{14, true, Leave::Killed, 14},
                                           Relaunch{15, false, Leave::Killed, 14}));

}  // namespace
}  // namespace Proj_Gearloft::testing

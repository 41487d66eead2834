// A harbour run started the way the overlay starts it ("AddBuff" [Port]) and driven by the buff
// framework: its cool-down starts at once, collections are multiplied while it runs, and it
// ends by its timer or by the early-end key, leaving the profit and the normal rate.
#include <memory>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/world/port/PortControl.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using GameFrame::MsgDispatcher;

class HarbourRunTest : public FloorTest {
protected:
    std::shared_ptr<int> Count(const char* key) {
        auto counter = std::make_shared<int>(0);
        MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler([counter](const engine::BoxArray*) { ++*counter; }));
        return counter;
    }
    bool ProduceOnce(int id, float seconds) {
        return StepUntil([&] { return !Stalls()->GetAddUpMoneyById(id).IsZero(); }, static_cast<int>(seconds * 60) + 10);
    }
    static BigInteger Gold() { return Player::PlayerControl::I().glods(); }
    static float BuffLeft() { return BuffControl::I().GetBuffTime(Buff::BuffType::Port); }
};

TEST_F(HarbourRunTest, RunMultipliesCollectionsThenEndsByItsTimer) {
    EnterFloor();
    // The tutorial's touch layer would take the taps on the stall.
    FinishTutorial();
    ChooseCar(101);
    auto port = PortControl::I().portMgr;
    ASSERT_TRUE(port);
    ASSERT_GT(port->T, 2.0f);
    auto refreshed = Count("RefreshPortCD");
    auto ended = Count("RemoveBuffPort");
    const BigInteger startGold = Gold();

    MsgDispatcher::SendMessage("AddBuff", engine::BoxArray{engine::Box(Buff::BuffType::Port)});
    ASSERT_TRUE(BuffControl::I().buffs.count(Buff::BuffType::Port));
    ASSERT_TRUE(std::dynamic_pointer_cast<PortBuffOwner>(BuffControl::I().buffs[Buff::BuffType::Port]));
    EXPECT_FLOAT_EQ(BuffLeft(), port->T);
    // The cool-down starts with the run.
    EXPECT_FLOAT_EQ(port->data.CDTime, port->T2);

    StepSeconds(1.5f);
    EXPECT_GT(*refreshed, 0);
    EXPECT_GT(port->data.time, 0.0f);
    EXPECT_LT(port->data.time, port->T);
    EXPECT_FLOAT_EQ(port->rate(), port->N1);

    ASSERT_TRUE(ProduceOnce(1, 10));
    const BigInteger batch = Stalls()->GetAddUpMoneyById(1);
    const BigInteger before = Gold();
    TouchStall(1);
    ASSERT_TRUE(StepUntil([&] { return Gold() > before; }, 300));
    EXPECT_EQ(Gold() - before, GameFrame::BigNumExtension::MulityWithFloat(batch, port->N1));
    ASSERT_GT(BuffLeft(), 0.0f) << "the run ended before the collection landed";

    StepSeconds(port->T);
    EXPECT_EQ(*ended, 1);
    EXPECT_FALSE(BuffControl::I().buffs.count(Buff::BuffType::Port));
    EXPECT_FLOAT_EQ(BuffLeft(), 0.0f);
    EXPECT_FLOAT_EQ(port->data.time, 0.0f);
    EXPECT_FLOAT_EQ(port->rate(), 1.0f);
    EXPECT_EQ(port->GetProfit(), Gold() - startGold);
    // The cool-down keeps counting after the run.
    EXPECT_GT(port->data.CDTime, 0.0f);
    EXPECT_LT(port->data.CDTime, port->T2);
}

TEST_F(HarbourRunTest, EarlyEndKeyStopsTheRunOnceAndASecondRunStartsFresh) {
    EnterFloor();
    auto port = PortControl::I().portMgr;
    ASSERT_TRUE(port);
    auto ended = Count("RemoveBuffPort");
    MsgDispatcher::SendMessage("AddBuff", engine::BoxArray{engine::Box(Buff::BuffType::Port)});
    StepSeconds(2.0f);
    MsgDispatcher::SendMessage("BuffToBeOverPort");
    StepFrames(3);
    EXPECT_EQ(*ended, 1);
    EXPECT_FLOAT_EQ(port->rate(), 1.0f);
    // The finished run's timer never fires later.
    StepSeconds(port->T + 1.0f);
    EXPECT_EQ(*ended, 1);

    MsgDispatcher::SendMessage("AddBuff", engine::BoxArray{engine::Box(Buff::BuffType::Port)});
    EXPECT_FLOAT_EQ(BuffLeft(), port->T);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(port->rate(), port->N1);
}

// In the background no frame moves the run's timer: it follows the wall clock when the app comes
// back, and a clock moved back neither lengthens it nor starts it again.
TEST_F(HarbourRunTest, RunKeepsGoingOnTheWallClockWhileTheAppIsAway) {
    EnterFloor();
    auto port = PortControl::I().portMgr;
    ASSERT_TRUE(port);
    ASSERT_GT(port->T, 20.0f);
    auto ended = Count("RemoveBuffPort");
    auto away = [this](double seconds) {
        engine().SendApplicationFocus(false);
        SetWallClockTicks(engine::Time::NowTicks() + static_cast<int64_t>(seconds * 10000000.0));
        engine().SendApplicationFocus(true);
        StepFrames(2);
    };
    MsgDispatcher::SendMessage("AddBuff", engine::BoxArray{engine::Box(Buff::BuffType::Port)});
    StepSeconds(1.0f);
    const float before = BuffLeft();
    away(10);
    EXPECT_NEAR(BuffLeft(), before - 10.0f, 0.5f);
    EXPECT_NEAR(port->data.time, BuffLeft(), 1.01f);
    const float kept = BuffLeft();
    away(-3600);
    EXPECT_NEAR(BuffLeft(), kept, 0.5f);
    EXPECT_EQ(*ended, 0);
    away(port->T);
    EXPECT_EQ(*ended, 1);
    EXPECT_FLOAT_EQ(BuffLeft(), 0.0f);
    EXPECT_FLOAT_EQ(port->data.time, 0.0f);
    EXPECT_FLOAT_EQ(port->rate(), 1.0f);
    // The old timer never fires a second end.
    StepSeconds(port->T);
    EXPECT_EQ(*ended, 1);
}

}  // namespace
}  // namespace Proj_Gearloft::testing

/*
 * Covers the sell time buff and the sales staff whose rates depend on it, from hiring and
 * countdown to saving, absence and the permanent staff item. Buffs and hires mostly enter as
 * dispatcher messages, and results are read from the buff control and from the sales record, which
 * keep the remaining time separately and are expected to agree. Time moves by running timers, by
 * shifting the clock around a pause, or by writing an older record before the economy starts. The
 * last test applies the request to end early to a harbour buff with a counting owner.
 */
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/time/TimeModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/economy/sell/SellManager.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using Buff::BuffType;
using engine::Box;
using engine::LogLevel;
using engine::testing::LogCapture;
using GameFrame::MsgDispatcher;

class SellBuffTest : public EconomyTest {
protected:
    // Looks the manager up on each call, so it stays right after the economy has been stopped and
    // started again.
    static SellManager& Sales() { return *SellControl::I().sellMgr; }
    static float SellTime() { return BuffControl::I().GetBuffTime(BuffType::SellTime); }
    static void AddBuff(engine::BoxArray args) { MsgDispatcher::SendMessage("AddBuff", args); }
    // A saved sales record as an earlier session left it.
    static void SavedSales(float time, int64_t saveTime, std::vector<int32_t> persons, bool forever = false) {
        SellData data;
        data.time = time;
        data.saveTime = static_cast<int32_t>(saveTime);
        data.salesPerson = std::move(persons);
        data.salesManager = {0};
        data.foreverSell = forever;
        // A separate manager writes the file, so a record can be prepared while the economy is
        // stopped.
        SellManager writer;
        writer.SaveLocalData(GameFrame::Json::ToJson(data));
    }
    static int64_t Now() { return GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>()->GetNowTimeInt(); }
};

TEST_F(SellBuffTest, RatesAndColourIndex) {
    StartEconomy();
    struct Case {
        int32_t managers, persons;
        float forever, temp, rate;
        int32_t colour;
    };
    // Base 1.0, manager step 0.5 (two slots), salesperson step 0.2 (three slots).
    const std::vector<Case> cases = {{0, 0, 1.0f, 0.0f, 1.0f, 0}, {2, 0, 2.0f, 0.0f, 2.0f, 0},
                                     {2, 3, 2.0f, 0.6f, 2.6f, 1}, {3, 4, 2.0f, 0.6f, 2.6f, 1}};
    for (const auto& c : cases) {
        // The cases share one economy, so the staff of the previous case has to go first.
        Sales().GetSellData().salesManager.clear();
        Sales().GetSellData().salesPerson.clear();
        for (int32_t i = 0; i < c.managers; ++i) Sales().AddSalesManager(i);
        for (int32_t i = 0; i < c.persons; ++i) Sales().AddSalesPerson(i);
        EXPECT_FLOAT_EQ(SellControl::I().foreverRate(), c.forever) << c.managers << "/" << c.persons;
        EXPECT_NEAR(SellControl::I().tempRate(), c.temp, 1e-6) << c.managers << "/" << c.persons;
        EXPECT_NEAR(SellControl::I().rate(), c.rate, 1e-6) << c.managers << "/" << c.persons;
        EXPECT_EQ(SellControl::I().GetColorIndex(), c.colour) << c.managers << "/" << c.persons;
    }
    // Thresholds are inclusive; above the last one the index is 0.
    Sales().rateBase = 2.0f;
    // With no staff hired the rate is rateBase alone, which lets the lines below set it directly:
    // 2.0 gives index 0, 4.0 gives 1.
    Sales().GetSellData().salesManager.clear();
    Sales().GetSellData().salesPerson.clear();
    EXPECT_EQ(SellControl::I().GetColorIndex(), 0);
    Sales().rateBase = 4.0f;
    EXPECT_EQ(SellControl::I().GetColorIndex(), 1);
    Sales().rateBase = 100.5f;
    EXPECT_EQ(SellControl::I().GetColorIndex(), 0);
    // Without sell time the rates do not count.
    EXPECT_FLOAT_EQ(SellControl::I().GetForeverRate(), 1.0f);
    // rateBase is still 100.5 here, so the 1.0 and 0.0 are neutral values and not computed rates.
    // The plain rate functions used above do not look at the sell time.
    EXPECT_FLOAT_EQ(SellControl::I().GetTempRate(), 0.0f);
}

// 59.5 rounds up to 60 but 58.5 down to 58, because a half goes to the even neighbour. A missing
// duration, or one that is not a number, falls back to 7200 seconds.
TEST_F(SellBuffTest, SellTimeDurationsRoundHalvesToEvenAndStopAtTheUpperLimit) {
    StartEconomy();
    struct Case {
        engine::BoxArray args;
        float added;
    };
    const std::vector<Case> cases = {{{BuffType::SellTime}, 7200.0f}, {{BuffType::SellTime, 59.5}, 60.0f},
                                     {{BuffType::SellTime, 58.5}, 58.0f}, {{BuffType::SellTime, 600}, 600.0f},
                                     {{BuffType::SellTime, std::string("x")}, 7200.0f}};
    for (const auto& c : cases) {
        // Time adds up from case to case, so the difference is checked and not the total.
        const float before = SellTime();
        AddBuff(c.args);
        EXPECT_FLOAT_EQ(SellTime() - before, c.added) << c.args[1].ToString();
        EXPECT_FLOAT_EQ(Sales().GetSellData().time, SellTime());
    }
    // SellBuffUpper is 10 hours: at 10 h left nothing more is added.
    Sales().SetTime(36000.0f);
    // The buff keeps its own copy of the time. Setting just the sales record would leave the two
    // apart and the limit check might not see 36000.
    BuffControl::I().buffs.at(BuffType::SellTime)->data->time = 36000.0f;
    AddBuff({BuffType::SellTime, 600});
    EXPECT_FLOAT_EQ(SellTime(), 36000.0f);
    LogCapture log;
    // Messages without a buff type are reported in the error log, with a different text for adding
    // and removing.
    AddBuff({});
    MsgDispatcher::SendMessage("RemoveBuff", engine::BoxArray{});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "buff类型为空"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "移除buff类型为空"));
}

TEST_F(SellBuffTest, CountdownRunsEndsAndTheSalespersonsLeave) {
    StartEconomy();
    AddBuff({BuffType::SellTime, 5});
    MsgDispatcher::SendMessage("AddSalesPersonRequest", {1});
    MsgDispatcher::SendMessage("AddSalesManagerRequest", {0});
    EXPECT_EQ(Sales().CanStaffClick(1, SellPeopleType::SellStaff), SellPeopleState::SellWork);
    // While sell time runs, a free salesperson slot is waiting; once it has run out, the same slot
    // is locked.
    EXPECT_EQ(Sales().CanStaffClick(2, SellPeopleType::SellStaff), SellPeopleState::SellWait);
    MessageCounter cd("RefreshSellCD");
    MessageCounter removed("RemoveBuffSellTime");
    RunTimers(3);
    EXPECT_GE(cd.count, 2);
    // The tolerance allows for a tick more or less: 3 of the 5 seconds are gone.
    EXPECT_NEAR(SellTime(), 2.0f, 0.6f);
    // Six seconds in total pass the end of the 5 second buff. Salespersons leave with it, while
    // the manager stays and still counts as working.
    RunTimers(3);
    EXPECT_EQ(removed.count, 1);
    EXPECT_FLOAT_EQ(SellTime(), 0.0f);
    EXPECT_EQ(Sales().personsCount(), 0);
    EXPECT_EQ(Sales().managerCount(), 1);
    EXPECT_EQ(Sales().CanStaffClick(0, SellPeopleType::SellManager), SellPeopleState::SellWork);
    EXPECT_EQ(Sales().CanStaffClick(2, SellPeopleType::SellStaff), SellPeopleState::SellLock);
    // The next one starts from zero.
    AddBuff({BuffType::SellTime});
    EXPECT_FLOAT_EQ(SellTime(), 7200.0f);
}

TEST_F(SellBuffTest, SellTimeAfterAnAbsence) {
    StartEconomy();
    // Each round below writes the record first and starts the economy afterwards, since the saved
    // time is settled at start.
    StopEconomy();
    struct Case {
        double away;
        size_t persons;
        float time;
    };
    // 100 s were left; the salespersons leave once the time ran out while the game was closed.
    for (const auto& c : std::vector<Case>{{150, 0, 0.0f}, {50, 2, 50.0f}, {100, 0, 0.0f}, {-500, 2, 100.0f}}) {
        // With 100 seconds saved, 50 away leave 50 and both salespersons. Exactly 100 away already
        // counts as run out, and a clock set back by 500 takes nothing off.
        SavedSales(100.0f, Now(), {0, 1});
        Advance(c.away);
        StartCore();
        InitEconomy();
        EXPECT_EQ(Sales().GetSellData().salesPerson.size(), c.persons) << c.away;
        EXPECT_FLOAT_EQ(SellTime(), c.time) << c.away;
        EXPECT_FLOAT_EQ(Sales().GetSellData().time, c.time) << c.away;
        StopEconomy();
    }
}

TEST_F(SellBuffTest, SellTimeRunsOnTheWallClockWhileTheAppIsAway) {
    StartEconomy();
    // No timers run during the absence; the change shows up on the message that ends the pause.
    auto away = [this](double seconds) {
        MsgDispatcher::SendMessage("GamePause", {true});
        Advance(seconds);
        MsgDispatcher::SendMessage("GamePause", {false});
    };
    AddBuff({BuffType::SellTime, 600});
    MsgDispatcher::SendMessage("AddSalesPersonRequest", {0});
    away(200);
    EXPECT_FLOAT_EQ(SellTime(), 400.0f);
    EXPECT_FLOAT_EQ(Sales().GetSellData().time, 400.0f);
    // A clock that went backwards must neither add time nor remove any, so 400 remains.
    away(-10000);
    EXPECT_FLOAT_EQ(SellTime(), 400.0f);
    // The timer goes on from the time that is left.
    RunTimers(100);
    EXPECT_NEAR(SellTime(), 300.0f, 1.0f);
    MessageCounter removed("RemoveBuffSellTime");
    // About 300 seconds are left, so 400 away end the buff on return. Running the timers on
    // afterwards must not announce the end a second time.
    away(400);
    EXPECT_EQ(removed.count, 1);
    EXPECT_FLOAT_EQ(SellTime(), 0.0f);
    EXPECT_EQ(Sales().personsCount(), 0);
    RunTimers(400);
    EXPECT_EQ(removed.count, 1);
}

// The sales window, the sell notification and the buff read the added sell time in hours.
TEST_F(SellBuffTest, AddedSellTimeIsInHoursEverywhere) {
    StartEconomy();
    const int32_t hours = Sales().sellAddSellTime;
    EXPECT_EQ(hours, ConfigMgr::Instance().settingConfig->SellAddSellTime);
    AddBuff({BuffType::SellTime});
    // The setting is in hours and the buff in seconds, hence the factor of 3600.
    EXPECT_FLOAT_EQ(SellTime(), static_cast<float>(hours) * 3600.0f);
}

TEST_F(SellBuffTest, PermanentStaffHiresEverySlotForGoodEvenAtTheUpperLimit) {
    StartEconomy();
    // Fills the sell time to its 10 hour limit first, to show that the permanent item is not
    // refused there as an ordinary addition is.
    AddBuff({BuffType::SellTime, 36000});
    // The count is stored as text and may be empty, which std::stoll would answer with an
    // exception.
    const int64_t managers = std::stoll(Player().GetSalesManagerNum().empty() ? "0" : Player().GetSalesManagerNum());
    SellControl::I().AddForeverSellItem();
    EXPECT_EQ(Sales().GetSellData().salesManager, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Sales().GetSellData().salesPerson, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(std::stoll(Player().GetSalesManagerNum()), managers + 2);
    EXPECT_EQ(Player().GetSalesNum(), "3");
    // The longest sell time, computed without overflow.
    EXPECT_FLOAT_EQ(SellTime(), 2147483647.0f);
    // Adding to the maximum leaves it unchanged. The nearest float to 2147483647 is 2147483648, so
    // this value must not be converted back to a 32-bit integer.
    AddBuff({BuffType::SellTime, 600});
    EXPECT_FLOAT_EQ(Sales().GetSellData().time, 2147483647.0f);
    // Its staff stay when the sell time is ended.
    MsgDispatcher::SendMessage("BuffToBeOverSellTime");
    EXPECT_FLOAT_EQ(SellTime(), 0.0f);
    EXPECT_EQ(Sales().personsCount(), 3);
}

TEST_F(SellBuffTest, AddTimeNeverPassesTheMaximum) {
    StartEconomy();
    Sales().SetTime(2147480000.0f);
    // The sum would be far above the largest 32-bit integer and is cut to it; a small sum such as
    // 10 + 5 passes through unchanged.
    EXPECT_FLOAT_EQ(Sales().AddTime(1e10f), 2147483647.0f);
    Sales().SetTime(10.0f);
    EXPECT_FLOAT_EQ(Sales().AddTime(5.0f), 15.0f);
}

// Counts the callbacks of a buff, so a test can tell one completion from two.
class PortOwner : public BuffOwnerBase {
public:
    void EveryTimeEvent(float) override { ++ticks; }
    void CompleteEvent() override { ++completed; }
    int ticks = 0;
    int completed = 0;
};

TEST_F(SellBuffTest, HarbourBoostEndsAtOnceOnRequest) {
    StartEconomy();
    std::shared_ptr<PortOwner> owner;
    // Keeps a second reference to the owner, so its counters can still be read after the buff has
    // ended.
    EconomyWorld::createPortBuffOwner = [&] {
        owner = std::make_shared<PortOwner>();
        return owner;
    };
    // Supplies the duration, because the message below names just the buff type.
    EconomyWorld::portAddTime = [] { return 600.0f; };
    AddBuff({BuffType::Port});
    EXPECT_FLOAT_EQ(BuffControl::I().GetBuffTime(BuffType::Port), 600.0f);
    MsgDispatcher::SendMessage("BuffToBeOverPort");
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->completed, 1);
    EXPECT_FLOAT_EQ(BuffControl::I().GetBuffTime(BuffType::Port), 0.0f);
    // The buff is already over, so a repeated request must not complete it again.
    MsgDispatcher::SendMessage("BuffToBeOverPort");
    EXPECT_EQ(owner->completed, 1);
}

}  // namespace
}  // namespace Proj_Gearloft::testing

// The one check of saved times, days, dates and amounts: a value out of range is logged with its
// model and field, the model's file is marked unclean (kept aside before the next write), and the
// caller gets the value to count from.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/resources/files/GamePath.h"
#include "tests/framework/kernel/data/FrameworkStateTest.h"

namespace GameFrame {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

class SavedRangeTest : public testing::FrameworkStateTest {
protected:
    void SetUp() override {
        // The base SetUp clears the preferences and the path state, so the game name, OnInit and
        // the path lookup have to come after it.
        FrameworkStateTest::SetUp();
        AppSetting::SetMineGameName("Proj_Brov3D");
        UserDataPrefs::OnInit();
        GamePath::Instance().FindMineGamePath();
    }
    // True when a copy of the key's file was kept aside.
    bool KeptAsideOnWrite(const std::string& key) {
        const fs::path file = DataManagerHelper::LocalDataPath(key);
        // The iterator throws if the folder doesn't exist, so a test writes the key's file before
        // asking. rfind with position 0 is a prefix test: only names that begin with the file's
        // own name plus ".corrupt-" count, not copies of another key's file.
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().rfind(file.filename().string() + ".corrupt-", 0) == 0) return true;
        }
        return false;
    }
    // Counts error lines containing the text anywhere, so a longer text with field and value
    // narrows the match and the bare file name catches every error about that file.
    int ErrorLinesNaming(const std::string& text) {
        int count = 0;
        for (const auto& line : log().lines()) {
            if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos) ++count;
        }
        return count;
    }
};

// Days are counted from 0001-01-01 as day 0, the same scale DayOfDate returns.
constexpr int64_t kToday = 739767;  // 2026-06-01

TEST_F(SavedRangeTest, DaysOutsideTheFirstLaunchAndTomorrowAreMarkedAndCountedFromToday) {
    struct Case {
        const char* name;
        int64_t saved;
        int64_t earliest;
        bool kept;
    };
    // A day is kept from earliest up to and including tomorrow: 739768 passes with today at
    // 739767, while 739767 + 3650 = 743417 fails. The last two rows pass 0 as earliest, for
    // counters that start at the first launch, so 0 is valid there and -5 is not.
    const std::vector<Case> cases = {
        {"today", kToday, DataManagerHelper::EarliestSavedDay, true},
        {"a clock set back by a day", kToday + 1, DataManagerHelper::EarliestSavedDay, true},
        {"the first day a save can name", DataManagerHelper::EarliestSavedDay, DataManagerHelper::EarliestSavedDay, true},
        {"ten years ahead", kToday + 3650, DataManagerHelper::EarliestSavedDay, false},
        {"2017", 736329, DataManagerHelper::EarliestSavedDay, false},
        {"below zero", -1, DataManagerHelper::EarliestSavedDay, false},
        {"the int's end", INT32_MAX, DataManagerHelper::EarliestSavedDay, false},
        {"day 0 of the first launch", 0, 0, true},
        {"a day of the first launch below zero", -5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left in the helper and the log, so the marks and error
        // lines counted below belong to this case alone.
        DataManagerHelper::ResetForTests();
        log().Clear();
        // Puts a file on disk before the check, so there is something to keep aside when the value
        // turns out bad.
        ASSERT_TRUE(DataManagerHelper::WriteLocalData("DayManager", "{}"));
        EXPECT_EQ(DataManagerHelper::CheckSavedDay("DayManager", "checkDay", c.saved, kToday, c.earliest), c.kept);
        EXPECT_EQ(ErrorLinesNaming("DayManager.txt checkDay " + std::to_string(c.saved)), c.kept ? 0 : 1);
        EXPECT_EQ(ErrorLinesNaming("DayManager.txt"), c.kept ? 0 : 1) << "one line says what was wrong and what is done";
        // The check only marks the file; the copy is made by this next write, so looking for it
        // any earlier would find nothing.
        ASSERT_TRUE(DataManagerHelper::WriteLocalData("DayManager", "{}"));
        EXPECT_EQ(KeptAsideOnWrite("DayManager"), !c.kept);
        // Removes the copies before the next case. Otherwise the one left by "the int's end" would
        // make the valid "day 0 of the first launch" look kept aside.
        for (const auto& entry : fs::directory_iterator(fs::path(DataManagerHelper::LocalDataPath("DayManager")).parent_path())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) fs::remove(entry.path());
        }
    }
}

TEST_F(SavedRangeTest, DatesMustBeCalendarDatesBetweenTheFirstLaunchAndTomorrow) {
    struct Case {
        int64_t saved;
        bool kept;
    };
    // Dates are packed as year * 10000 + month * 100 + day. Being in numeric range isn't enough:
    // 20260231 lies between the limits but February has no 31st, and 20260600 has no day. 20260602
    // is tomorrow and passes, 20260603 is one day too far.
    const std::vector<Case> cases = {
        {20260601, true}, {20260602, true}, {20200101, true},  {20260603, false}, {20361231, false},
        {20171001, false}, {20261301, false}, {20260231, false}, {20260600, false}, {-20260601, false},
        {99999999, false}, {0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        DataManagerHelper::ResetForTests();
        log().Clear();
        EXPECT_EQ(DataManagerHelper::CheckSavedDate("DateManager", "lastDate", c.saved, 20260601), c.kept);
        EXPECT_EQ(ErrorLinesNaming("DateManager.txt lastDate " + std::to_string(c.saved)), c.kept ? 0 : 1);
    }
    EXPECT_EQ(DataManagerHelper::DayOfDate(20260601), kToday);
    EXPECT_EQ(DataManagerHelper::DayOfDate(20200101), DataManagerHelper::EarliestSavedDay);
    // 2024 is a leap year, so 29 February exists and follows the 28th by one day; in 2023 the same
    // date gives an empty result rather than rolling over to 1 March.
    EXPECT_EQ(DataManagerHelper::DayOfDate(20240229), DataManagerHelper::DayOfDate(20240228).value() + 1);
    EXPECT_FALSE(DataManagerHelper::DayOfDate(20230229));
}

TEST_F(SavedRangeTest, AmountsAreClampedToTheOneBoundOfEveryGame) {
    struct Case {
        int64_t saved;
        int64_t read;
    };
    const std::vector<Case> cases = {
        {0, 0},
        {DataManagerHelper::MaxSavedCount, DataManagerHelper::MaxSavedCount},
        {1'000'000'000, DataManagerHelper::MaxSavedCount},
        {INT32_MAX, DataManagerHelper::MaxSavedCount},
        {INT64_MAX, DataManagerHelper::MaxSavedCount},
        {-1, 0},
        {INT32_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        DataManagerHelper::ResetForTests();
        log().Clear();
        // The check corrects its argument in place, so it works on a copy and c.saved stays
        // available for the expected result and log text.
        int64_t wide = c.saved;
        EXPECT_EQ(DataManagerHelper::CheckSavedCount("CountManager", "coinNum", wide), c.saved == c.read);
        EXPECT_EQ(wide, c.read);
        EXPECT_EQ(ErrorLinesNaming("CountManager.txt coinNum " + std::to_string(c.saved)), c.saved == c.read ? 0 : 1);
        EXPECT_EQ(ErrorLinesNaming("CountManager.txt"), c.saved == c.read ? 0 : 1);
        // Repeats the check on a 32-bit variable, where INT64_MAX is skipped because the cast
        // would change it. It runs after the log counts, so its own error line can't disturb them.
        if (c.saved >= INT32_MIN && c.saved <= INT32_MAX) {
            int32_t narrow = static_cast<int32_t>(c.saved);
            EXPECT_EQ(DataManagerHelper::CheckSavedCount("CountManager", "gold", narrow), c.saved == c.read);
            EXPECT_EQ(narrow, c.read);
        }
    }
    // A counter with a bound of its own below the shared one.
    int32_t times = 8;
    // The optional last argument replaces the shared upper bound: 8 is above 5, so the call
    // reports false and leaves 5 in the variable.
    EXPECT_FALSE(DataManagerHelper::CheckSavedCount("CountManager", "times", times, 5));
    EXPECT_EQ(times, 5);
    // Grants and spendings stop at the same bound, so what play earns always reads back cleanly.
    EXPECT_EQ(DataManagerHelper::AddSavedCount(DataManagerHelper::MaxSavedCount - 1, 5), DataManagerHelper::MaxSavedCount);
    // 3 - 5 = -2 is raised to 0, so spending more than is held never leaves a negative amount.
    EXPECT_EQ(DataManagerHelper::AddSavedCount(3, -5), 0);
    EXPECT_EQ(DataManagerHelper::AddSavedCount(3, INT64_MIN), 0);
    // A plain 64-bit sum of these two would overflow, which is undefined for signed integers; the
    // result still has to be the upper bound.
    EXPECT_EQ(DataManagerHelper::AddSavedCount(INT64_MAX, INT64_MAX), DataManagerHelper::MaxSavedCount);
}

}  // namespace
}  // namespace GameFrame

// The tile puzzle's save started from a file damaged one way at a time, through the game's real
// loader and its shipped tables: a bare word where a number goes (NaN included), a null for a
// field, a file holding none of the record's fields, values past what play reaches and a login
// date before any launch or after today. Each case logs an error line naming the file, keeps
// every value that could be read, and leaves a byte-identical copy of the damaged file beside it
// by the time the next save has replaced it.
#include <functional>
#include <string>
#include <vector>

#include "framework/kernel/data/DataManagerHelper.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/PlayerModel.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "tests/games/brov3d/game/SaveDamageCase.h"

namespace Proj_Brov3D::testing {
namespace {

class SaveDamage : public SaveDamageCase {};

// The last level and chapter of the shipped tables.
int LastLevel() { return ChapterAndLevelCtr::I().LevelSum; }
int LastChapter() {
    int last = 0;
    for (const auto& [id, row] : ConfigMgr::Instance().dicChapter) last = std::max(last, row.ChapterIndex);
    return last;
}

// A first-run record: nothing of the damaged file is used.
void FirstRun(const PlayerModel& m) {
    EXPECT_EQ(m.LevelId, 1);
    EXPECT_EQ(m.CoinNum, 0);
}

TEST_F(SaveDamage, EachDamageIsLoggedKeptAsideByteForByteAndTheReadableValuesKept) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const PlayerModel&)> check;
    };
    const int64_t today = TimeUtilities::TodayStamp();
    const std::vector<Case> cases = {
        {"NaN", R"({"LevelId":3,"CoinNum":NaN,"BestScore":55})", FirstRun},
        {"bare word", R"({"LevelId":3,"CoinNum":4321,"BestScore":lots})", FirstRun},
        {"null", R"({"LevelId":3,"CoinNum":null,"BestScore":55})",
         [](const PlayerModel& m) {
             EXPECT_EQ(m.LevelId, 3);
             EXPECT_EQ(m.BestScore, 55);
             EXPECT_EQ(m.CoinNum, 0);
         }},
        {"no value", R"({"LevelId":3,"BestScore":55,"CoinNum":})",
         [](const PlayerModel& m) {
             EXPECT_EQ(m.LevelId, 3);
             EXPECT_EQ(m.BestScore, 55);
         }},
        {"{}", "{}", FirstRun},
        {"other keys", R"({"levelId":3,"coinNum":4321})", FirstRun},
        {"past the bound",
         R"({"LevelId":1000000000,"ChapterID":1000000000,"BattleModeTicket":2147483647,"QuicklyModeTicket":2147483647,"CoinNum":4321})",
         [](const PlayerModel& m) {
             EXPECT_EQ(m.LevelId, LastLevel());
             EXPECT_EQ(m.ChapterID, LastChapter());
             EXPECT_EQ(m.BattleModeTicket, PlayerModel::MaxTicket);
             EXPECT_EQ(m.QuicklyModeTicket, PlayerModel::MaxTicket);
             EXPECT_EQ(m.CoinNum, 4321);
         }},
        // Half of a real stamp: a day in 1970. Counted from today, so no new login day is paid.
        {"cut login date", R"({"LevelId":3,"CoinNum":4321,"LoginDay":4,"LastLoginDate":17987})",
         [today](const PlayerModel& m) {
             EXPECT_EQ(m.LastLoginDate, today);
             EXPECT_EQ(m.LoginDay, 4);
             EXPECT_EQ(m.CoinNum, 4321);
         }},
        {"login date after today",
         R"({"LevelId":3,"CoinNum":4321,"LoginDay":4,"LastLoginDate":)" + std::to_string(today + 86400 * 30) + "}",
         [today](const PlayerModel& m) {
             EXPECT_EQ(m.LastLoginDate, today);
             EXPECT_EQ(m.LoginDay, 4);
             EXPECT_EQ(m.LevelId, 3);
         }},
        {"skin no row has", R"({"LevelId":3,"NowSkin":999999,"NowTheme":999999})",
         [](const PlayerModel& m) {
             EXPECT_EQ(m.LevelId, 3);
             EXPECT_EQ(m.NowSkin, ConfigMgr::Instance().settingConfig.OriginSkinsID);
             EXPECT_EQ(m.NowTheme, ConfigMgr::Instance().settingConfig.OriginThemeID);
         }},
        // Owned skins and themes the tables do not have are dropped; the rest, repeats included, stay.
        {"owned skin no row has", R"({"LevelId":3,"SkinIDs":[1001,999999,2001,2003,2001,-5],"NowSkin":1001})",
         [](const PlayerModel& m) {
             EXPECT_EQ(m.LevelId, 3);
             EXPECT_EQ(m.SkinIDs, (std::vector<int>{1001, 2001, 2003, 2001}));
             EXPECT_EQ(m.NowSkin, 1001);
         }},
        {"cut ticket date", R"({"LevelId":3,"BattleModeTicket":2,"LastBattleTicketDate":17987})",
         [](const PlayerModel& m) {
             EXPECT_EQ(m.LevelId, 3);
             EXPECT_EQ(m.BattleModeTicket, 2) << "no day's ticket is paid for a damaged date";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetForCase();
        const std::string damaged = WriteSave(c.text);
        log().Clear();
        Start();
        EXPECT_GE(ErrorsNamingTheFile(), 1) << "an error line names PlayerDataMgr.txt";
        c.check(PlayerDataCtr::I().Model());
        ASSERT_NO_FATAL_FAILURE(SaveAndReadBack(damaged, c.check));
    }
}

TEST_F(SaveDamage, TicketGrantsStopAtTheBoundTheLoadChecks) {
    WriteSave(R"({"BattleModeTicket":999999,"QuicklyModeTicket":999999})");
    Start();
    auto& player = PlayerDataCtr::I();
    player.SetBattleTicket(player.BattleModeTicket() + 5);
    EXPECT_EQ(player.BattleModeTicket(), PlayerModel::MaxTicket);
    player.ResetQuicklyModeTickets(player.QuicklyModeTicket() + 5);
    EXPECT_EQ(player.QuicklyModeTicket(), PlayerModel::MaxTicket);
    player.Save();
    log().Clear();
    Restart();
    EXPECT_EQ(PlayerDataCtr::I().BattleModeTicket(), PlayerModel::MaxTicket);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "PlayerDataMgr.txt"));
}

}  // namespace
}  // namespace Proj_Brov3D::testing

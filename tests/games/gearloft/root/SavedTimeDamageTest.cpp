// Gearloft's saved times, days and counters damaged one at a time, as a hand or a disk might
// leave them: a time before any launch (2017) or a day ten years ahead is counted from now and
// pays nothing (no chest opened, no rival moved, no new day); an amount or an id no table can
// place is clamped or dropped. Each logs an error line naming the file, keeps a byte-identical
// copy of the damaged file when the next save replaces it, and keeps the player's other values.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenManager.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/meta/activity/AddupLoginManager.h"
#include "games/gearloft/meta/activity/DayRewardManager.h"
#include "games/gearloft/meta/activity/SevenDaysInManager.h"
#include "games/gearloft/meta/activity/TreasureModel.h"
#include "games/gearloft/meta/rank/RankListManager.h"
#include "games/gearloft/meta/task/AchievementData.h"
#include "games/gearloft/meta/task/DailyTaskData.h"
#include "games/gearloft/root/MineGameMain.h"
#include "games/gearloft/world/carshow/CarShowManager.h"
#include "games/gearloft/world/map/MapManager.h"
#include "games/gearloft/world/port/PortManager.h"
#include "games/gearloft/world/travel/LocalClock.h"
#include "games/gearloft/world/travel/TravelManager.h"
#include "tests/games/gearloft/root/SaveDamageCase.h"

namespace Proj_Gearloft::testing {
namespace {

using nlohmann::json;

// 2017-01-01 on the framework clock: before any copy of the app ran.
constexpr int64_t k2017 = 1483228800;

// Looks the model up in the pool at the moment of the check. Checks call it after EnterGearloft,
// so each one reads the models of the session just started rather than a reference kept from an
// earlier case.
template <class Model>
Model& Loaded() {
    auto model = DataManagerPool::Instance().GetModel<Model>();
    EXPECT_TRUE(model) << "model not registered";
    return *model;
}

class SavedTimeDamageTest : public SaveDamageCase {};

// Runs a table of cases through one loop. Each case changes a single field or entry of a parsed
// record, and what it expects is mostly taken from the undamaged record, so a change to a
// neighbouring value shows up as a failure.
TEST_F(SavedTimeDamageTest, EachDamagedTimeDayOrCounterIsKeptAsideAndPaysNothing) {
    const auto saved = FirstSession();
    const int64_t today = LocalClock::Today();
    // Ten times 365 days, so a few leap days short of ten calendar years, which is still far
    // beyond today.
    const int64_t tenYearsAhead = today + 3650;
    const auto clock = engine::cs::DateTime::FromTicks(engine::Time::NowTicks());
    // Packs the date into one decimal number: 7 March 2024 gives 20240000 + 300 + 7 = 20240307.
    const int32_t todayDate = clock.Year() * 10000 + clock.Month() * 100 + clock.Day();
    // The two functions see different records: damage edits a copy in place, while check gets the
    // original. Lambdas that capture by reference use today, tenYearsAhead and todayDate, which
    // outlive the table.
    struct Case {
        const char* name;
        std::string key;
        // Changes the saved record; false when the first session left nothing to damage.
        std::function<bool(json&)> damage;
        // What the started game holds, given the undamaged record.
        std::function<void(const json&)> check;
    };
    const std::vector<Case> cases = {
        {"box save time in 2017", "BoxManager",
         [](json& j) {
             j["saveTime"] = k2017;
             // Both countdowns must exceed the tolerance of 60 used below. With 40 left, an opened
             // chest at 0 would be only 40 away and pass unnoticed; with 90 left it is 90 away and
             // fails.
             return j["silverCD"].get<double>() > 60 && j["goldCD"].get<double>() > 60;
         },
         [](const json& j) {
             // Neither chest opens: the countdowns go on from where they were saved.
             EXPECT_NEAR(Loaded<Box::BoxManager>().data.silverCD, j["silverCD"].get<double>(), 60.0);
             EXPECT_NEAR(Loaded<Box::BoxManager>().data.goldCD, j["goldCD"].get<double>(), 60.0);
         }},
        {"board start in 2017", "RankListManager",
         [](json& j) {
             j["HourFirst"] = k2017;
             return true;
         },
         [](const json& j) {
             auto& rank = Loaded<RankListManager>();
             // The count starts again: no hours have passed, and the start moves to about now. The
             // 60 seconds allow for the time between the load and this check.
             EXPECT_EQ(rank.data.Hour, 0);
             EXPECT_GE(rank.data.HourFirst, LocalClock::NowSeconds() - 60);
             // No rival moved for the years that did not pass.
             ASSERT_EQ(rank.data.aIDatas.size(), j["aIDatas"].size());
             // The sizes were asserted equal above, so one index is valid in both lists. A rate
             // that differs for a single rival fails.
             for (size_t i = 0; i < rank.data.aIDatas.size(); ++i) {
                 EXPECT_FLOAT_EQ(rank.data.aIDatas[i].goldPowRate, j["aIDatas"][i]["goldPowRate"].get<float>());
             }
         }},
        {"board hours 2^31-1", "RankListManager",
         [](json& j) {
             j["Hour"] = 2147483647;
             return true;
         },
         [](const json&) {
             auto& rank = Loaded<RankListManager>();
             // Hours can be at most those since the start plus one day of slack. A start 7200
             // seconds ago allows (7200 + 86400) / 3600 = 26.
             EXPECT_LE(rank.data.Hour, (LocalClock::NowSeconds() + 86400 - rank.data.HourFirst) / 3600);
         }},
        {"seven-day check ten years ahead", "SevenDaysInManager",
         [&](json& j) {
             j["checkDay"] = tenYearsAhead;
             return true;
         },
         [&](const json& j) {
             // The day comes back to today while the count of days stays as saved, so the
             // correction itself is not taken for a new day.
             EXPECT_EQ(Loaded<SevenDaysInManager>().data.checkDay, today);
             EXPECT_EQ(Loaded<SevenDaysInManager>().data.days, j["days"].get<int>());
         }},
        {"login check ten years ahead", "AddupLoginManager",
         [&](json& j) {
             j["checkDay"] = tenYearsAhead;
             return true;
         },
         [&](const json& j) {
             EXPECT_EQ(Loaded<AddupLoginManager>().userData.checkDay, today);
             EXPECT_EQ(Loaded<AddupLoginManager>().userData.loginId, j["loginId"].get<int>());
         }},
        {"login rows 2^31-1", "AddupLoginManager",
         [](json& j) {
             // Too large for the login table, so the value is expected to come down to the number
             // of rows, not to zero: a table of 30 rows would give 30.
             j["loginId"] = 2147483647;
             return true;
         },
         [](const json&) {
             EXPECT_EQ(Loaded<AddupLoginManager>().userData.loginId,
                       static_cast<int32_t>(ConfigMgr::Instance().dicAddupLogin.size()));
         }},
        {"day reward refill in 2017", "DayRewardManager",
         [](json& j) {
             j["refillDay"] = 736329;
             return true;
         },
         [&](const json&) { EXPECT_EQ(Loaded<DayRewardManager>().data.refillDay, today); }},
        {"daily tasks day ten years ahead", "DailyTaskManager",
         [&](json& j) {
             // Adding 100000 raises only the year part, by ten: 20240307 becomes 20340307, with
             // month and day unchanged.
             j["dayDate"] = todayDate + 100000;
             return true;
         },
         [&](const json& j) {
             auto& tasks = Loaded<DailyTaskManager>();
             EXPECT_EQ(tasks.data.dayDate, todayDate);
             EXPECT_EQ(tasks.dataDic.size(), j["dataList"].size()) << "the day's tasks stay as saved";
         }},
        {"red packets day ten years ahead", "TravelManager",
         [&](json& j) {
             j["redDay"] = tenYearsAhead;
             return true;
         },
         [&](const json& j) {
             EXPECT_EQ(Loaded<TravelManager>().data.redDay, today);
             // The saved number must survive the corrected day; a refill for a new day would show
             // here.
             EXPECT_EQ(Loaded<TravelManager>().data.redNum, j["redNum"].get<int>());
         }},
        {"car show save time in 2017", "CarShowManager",
         [](json& j) {
             j["saveTime"] = k2017;
             return true;
         },
         [](const json& j) {
             // Time since 2017 would use up the countdown many times over, so staying within a
             // minute of the saved value shows that none of it was counted.
             EXPECT_NEAR(Loaded<CarShowManager>().data.countDown, j["countDown"].get<double>(), 60.0);
         }},
        {"car shows 10^9", "CarShowManager",
         [](json& j) {
             j["times"] = 1000000000;
             return true;
         },
         [](const json&) { EXPECT_EQ(Loaded<CarShowManager>().data.times, DataManagerHelper::MaxSavedCount); }},
        {"harbour save time in 2017", "PortManager",
         [](json& j) {
             j["saveTime"] = k2017;
             return true;
         },
         [](const json& j) {
             EXPECT_NEAR(Loaded<PortManager>().data.CDTime, j["CDTime"].get<double>(), 60.0);
         }},
        {"harbour runs -2^31", "PortManager",
         [](json& j) {
             // 2147483648 does not fit a 32-bit int, so LL fixes the literal's type on each
             // platform before the minus gives the lowest int32_t value.
             j["openPortCount"] = -2147483648LL;
             return true;
         },
         [](const json&) { EXPECT_EQ(Loaded<PortManager>().data.openPortCount, 0); }},
        {"legend save time in 2017", "MapManager",
         [](json& j) {
             j["legendTime"] = k2017;
             return true;
         },
         [](const json&) { EXPECT_GE(Loaded<MapManager>().data.legendTime, LocalClock::NowSeconds() - 60); }},
        {"map reached 2^31-1", "MapManager",
         [](json& j) {
             // An upper clamp: the map reached becomes the last one MapHelper knows. The next case
             // goes below the range and falls back to the map reached instead.
             j["MapId"] = 2147483647;
             return true;
         },
         [](const json&) { EXPECT_EQ(Loaded<MapManager>().data.MapId, MapHelper::GetMaxMapId()); }},
        {"map shown -2^31", "MapManager",
         [](json& j) {
             j["UsedMapId"] = -2147483648LL;
             return true;
         },
         [](const json& j) { EXPECT_EQ(Loaded<MapManager>().data.UsedMapId, j["MapId"].get<int>()); }},
        {"legend rental of map 2^31-1", "MapManager",
         [](json& j) {
             // The three name and value pairs form one JSON object, so the array grows by a single
             // entry and the saved rentals before it stay untouched.
             j["legendMapDatas"].push_back({{"mapId", 2147483647}, {"time", 3600.0}, {"unlock", true}});
             return true;
         },
         [](const json& j) {
             auto& legends = Loaded<MapManager>().data.legendMapDatas;
             // The original count shows that only the added entry was dropped, and the loop shows
             // that it was the right one.
             EXPECT_EQ(legends.size(), j["legendMapDatas"].size());
             for (const auto& legend : legends) EXPECT_NE(legend.mapId, 2147483647);
         }},
        {"stall 1 saved as 999", "StallManager",
         [](json& j) {
             // Indexing an empty JSON array that is not const would add an element, and the case
             // would then damage a record the session never wrote. Returning false stops the test
             // with a message instead.
             if (j["stallList"].empty()) return false;
             // This case has no check of its own and rests on the loop's: the error line, the 25
             // diamonds and the copy kept aside.
             j["stallList"][0]["id"] = 999;
             return true;
         },
         [](const json&) {}},
        {"module saved as 999", "ModuleOpenManager",
         [](json& j) {
             if (j["moduleOpenItemDatas"].empty()) return false;
             j["moduleOpenItemDatas"][0]["id"] = 999;
             return true;
         },
         [](const json&) { EXPECT_FALSE(Loaded<Module::ModuleOpenManager>().moduleDic.contains(999)); }},
        {"treasure cell 2^31-1", "TreasureModel",
         [](json& j) {
             j["progressIndex"] = 2147483647;
             return true;
         },
         [](const json& j) {
             // The limit follows the saved list: with 25 entries the index may be at most 26.
             EXPECT_LE(Loaded<TreasureModel>().data.progressIndex, static_cast<int>(j["dataList"].size()) + 1);
         }},
        {"achievement saved as 2^31-1", "AchievementModel",
         [](json& j) {
             if (j["dataList"].empty()) return false;
             j["dataList"][0]["id"] = 2147483647;
             return true;
         },
         [](const json&) { EXPECT_FALSE(Loaded<AchievementModel>().dataDic.contains(2147483647)); }},
        {"achievement reward saved as 999999", "AchievementModel",
         [](json& j) {
             if (j["dataList"].empty()) return false;
             // The id stays valid, so the record can still be matched to its row and only the
             // reward is wrong.
             j["dataList"][0]["config"]["rewardId"] = 999999;
             return true;
         },
         [](const json& j) {
             // The row's reward again; the progress and state stay as saved.
             const json& first = j["dataList"][0];
             const int32_t id = first["id"].get<int32_t>();
             // Guards the at() below, which throws on a missing id. A failure here leaves only
             // this lambda; the loop goes on to the save and the copy.
             ASSERT_TRUE(Loaded<AchievementModel>().dataDic.contains(id));
             const AchievementData& record = *Loaded<AchievementModel>().dataDic.at(id);
             ASSERT_TRUE(ConfigMgr::Instance().dicAchievement.contains(id));
             // The table is the authority for the reward, so the expected value comes from the row
             // with this id and not from the saved record.
             EXPECT_EQ(record.config.rewardId, ConfigMgr::Instance().dicAchievement.at(id)->rewardId);
             EXPECT_EQ(record.curProgress, first["curProgress"].get<std::string>());
             // The state is saved as an object with its number under value__, hence the extra step
             // and the cast.
             EXPECT_EQ(static_cast<int>(record.state), first["state"]["value__"].get<int>());
         }},
        {"diamonds 2^31-1", "PlayerManager",
         [](json& j) {
             j["Diamond"] = 2147483647;
             return true;
         },
         [](const json&) { EXPECT_EQ(Player::PlayerControl::I().Diamond(), DataManagerHelper::MaxSavedCount); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked before at(), which would throw for a missing key and hide which save was absent.
        ASSERT_TRUE(saved.count(c.key)) << c.key << " was not saved by the first session";
        const json original = json::parse(saved.at(c.key));
        json damaged = original;
        ASSERT_TRUE(c.damage(damaged)) << "the first session left nothing of this kind in " << c.key;
        // Dumping the parsed record can change key order and spacing, so the copy is compared with
        // the bytes written here, not with the first session's text.
        const std::string bytes = DamageOne(saved, c.key, damaged.dump());
        // Clears the lines of earlier rounds; several cases share a key, and an old error would
        // satisfy LoggedErrorOf.
        log().Clear();
        EnterGearloft();
        EXPECT_TRUE(MineGameMain::EnterGame);
        EXPECT_TRUE(LoggedErrorOf(c.key)) << "no error line names " << c.key;
        // Runs before the focus loss, so it sees the values as loaded from the damaged file.
        c.check(original);
        // The player record's own case damages the diamonds and checks them itself.
        if (c.key != "PlayerManager") {
            EXPECT_EQ(Player::PlayerControl::I().Diamond(), 25);
        }
        // This save replaces the damaged file, so from here on its bytes must exist as a copy.
        engine().SendApplicationFocus(false);
        ASSERT_NO_FATAL_FAILURE(ExpectKeptAsideAlone(c.key, bytes, saved));
        // Waits for the menu, so the next round rewrites the files after this session has been
        // left.
        Leave();
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing

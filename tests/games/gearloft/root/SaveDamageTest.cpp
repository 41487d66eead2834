// Every Gearloft saved model started from a damaged file, as a player's phone might hold one:
// the game starts, the model logs its error, the file is kept aside as "<file>.corrupt-<time>"
// (at once when nothing can be read, at the next save when a part could), and what could be
// read is kept. Values out of range are refused by field and replaced by a neutral value.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/economy/research/ResearchManager.h"
#include "games/gearloft/root/MineGameMain.h"
#include "tests/games/gearloft/root/SaveDamageCase.h"

namespace Proj_Gearloft::testing {
namespace {

using nlohmann::json;

class SaveDamageTest : public SaveDamageCase {};

TEST_F(SaveDamageTest, EveryModelKeepsAFileThatDoesNotParseAsideAndTheGameStarts) {
    const auto saved = FirstSession();
    ASSERT_GE(saved.size(), 10u);
    for (const auto& [key, text] : saved) Damage(key, "this is no save {[");
    log().Clear();
    EnterGearloft();
    EXPECT_TRUE(MineGameMain::EnterGame);
    for (const auto& [key, text] : saved) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(LoggedErrorOf(key));
        const auto kept = KeptAside(key);
        ASSERT_EQ(kept.size(), 1u);
    }
    // The next save writes fresh files and keeps the damaged copies.
    engine().SendApplicationFocus(false);
    for (const auto& [key, text] : saved) {
        SCOPED_TRACE(key);
        EXPECT_EQ(KeptAside(key).size(), 1u);
    }
}

TEST_F(SaveDamageTest, CutFilesGiveWhatTheyHoldAndAreKeptAsideWhenNextSaved) {
    const auto saved = FirstSession();
    std::vector<std::string> cut;
    for (const auto& [key, text] : saved) {
        if (text.empty() || (text.front() != '{' && text.front() != '[') || text.size() < 8) continue;
        // The player record is cut right after its diamonds, so they are part of what is read.
        size_t at = text.size() / 2;
        if (key == "PlayerManager") {
            const size_t diamonds = text.find("\"Diamond\":");
            ASSERT_NE(diamonds, std::string::npos);
            at = text.find(',', diamonds) + 1;
        }
        Damage(key, text.substr(0, at));
        cut.push_back(key);
    }
    ASSERT_GE(cut.size(), 10u);
    log().Clear();
    EnterGearloft();
    EXPECT_TRUE(MineGameMain::EnterGame);
    EXPECT_EQ(Player::PlayerControl::I().Diamond(), 25);
    engine().SendApplicationFocus(false);
    for (const auto& key : cut) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(LoggedErrorOf(key));
        EXPECT_EQ(KeptAside(key).size(), 1u);
    }
}

TEST_F(SaveDamageTest, ValuesOutOfRangeAreRefusedByFieldAndTheRestIsKept) {
    auto saved = FirstSession();
    int32_t loopId = 0;
    for (const auto& [id, row] : ConfigMgr::Instance().dicResearch) {
        if (row && row->isloop != 0) {
            loopId = id;
            break;
        }
    }
    ASSERT_NE(loopId, 0) << "the shipped research table has no repeating research";
    Damage("ResearchManager", json{{"id", json::array()}, {"count", json::array()}, {"loopId", {loopId}},
                                   {"loopCount", {2147483647}}}
                                  .dump());
    Damage("OfflineManager", "-9223372036854775808");
    json player = json::parse(saved.at("PlayerManager"));
    player["Diamond"] = -5;
    Damage("PlayerManager", player.dump());
    json boxes = json::parse(saved.at("BoxManager"));
    boxes["silverCD"] = -100;
    boxes["goldCD"] = 1e30;
    boxes["CuNum"] = -3;
    boxes["buyTimes"] = 2147483647;
    Damage("BoxManager", boxes.dump());
    log().Clear();
    EnterGearloft();
    EXPECT_TRUE(MineGameMain::EnterGame);
    // Counted as often as a player can buy it, not two thousand million times.
    auto research = DataManagerPool::Instance().GetModel<ResearchManager>();
    ASSERT_TRUE(research);
    EXPECT_EQ(research->dicResearchs.at(loopId)->ResearchCount, ResearchManager::MaxLoopCount);
    EXPECT_TRUE(log().Contains("loopCount 2147483647"));
    // An exit time before the clock's start counts from now: no absence, no overflow.
    auto offline = DataManagerPool::Instance().GetModel<OfflineManager>();
    ASSERT_TRUE(offline);
    EXPECT_GE(offline->exitTime, 0);
    EXPECT_TRUE(log().Contains("exit time -9223372036854775808"));
    EXPECT_EQ(Player::PlayerControl::I().Diamond(), 0);
    EXPECT_TRUE(log().Contains("Diamond"));
    // The rest of the player record stays.
    EXPECT_EQ(Player::PlayerControl::I().glods(), engine::BigInteger::Parse(player["Glod"].get<std::string>()));
    auto box = DataManagerPool::Instance().GetModel<Box::BoxManager>();
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->data.silverCD, 0.0f);
    // Read as a whole countdown, which has been running since the start.
    EXPECT_NEAR(box->data.goldCD, Box::BoxManager::GoldTime, 5.0f);
    EXPECT_EQ(box->data.CuNum, 0);
    EXPECT_EQ(box->data.buyTimes, Box::BoxManager::MaxBuyTimes);
    EXPECT_EQ(box->data.isFirstTenUse, boxes["isFirstTenUse"].get<bool>());
    engine().SendApplicationFocus(false);
    for (const char* key : {"ResearchManager", "OfflineManager", "PlayerManager", "BoxManager"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(KeptAside(key).size(), 1u);
    }
}

// One damage at a time, through the game's real loaders and shipped tables: a bare word where
// a number goes (NaN included), a null, an entry no table row has, a file holding none of the
// record's fields, and exit times cut or after now. Each keeps the player's other values, leaves
// a byte-identical copy of the damaged file beside it by the time the next save replaced it,
// and logs an error line naming it.
TEST_F(SaveDamageTest, EachDamageKeepsACopyAnErrorLineAndTheOtherValues) {
    const auto saved = FirstSession();
    for (const char* key : {"PlayerManager", "TaskManager", "CarTypeManager", "GoldSupplyManager", "DailyTaskManager",
                            "GuideManager", "ResearchManager", "OfflineManager"}) {
        ASSERT_TRUE(saved.count(key)) << key << " was not saved by the first session";
    }
    const json player = json::parse(saved.at("PlayerManager"));
    const std::string glod = player["Glod"].get<std::string>();
    const size_t diamonds = saved.at("PlayerManager").find("\"Diamond\":25");
    ASSERT_NE(diamonds, std::string::npos);
    // The player record with its diamonds replaced by `text`, as a hand or a disk might leave it.
    auto playerWith = [&](const std::string& text) {
        std::string damaged = saved.at("PlayerManager");
        return damaged.replace(diamonds, std::string("\"Diamond\":25").size(), "\"Diamond\":" + text);
    };
    // A list of the saved file with one more entry, a copy of its first under an id no row has.
    auto withUnknownEntry = [&](const std::string& key, const std::string& list, const std::vector<std::string>& idPath) {
        json document = json::parse(saved.at(key));
        EXPECT_FALSE(document[list].empty()) << key;
        if (document[list].empty()) return saved.at(key);
        json entry = document[list][0];
        json* id = &entry;
        for (const std::string& part : idPath) id = &(*id)[part];
        *id = 999999;
        document[list].push_back(entry);
        return document.dump();
    };
    json research = json::parse(saved.at("ResearchManager"));
    research["id"].push_back(999999);
    research["count"].push_back(1);
    const int64_t now = EconomyClock::Now();
    struct Case {
        const char* name;
        std::string key;
        std::string text;
        // Whether the file's own values other than the damaged one are read (the player record).
        bool playerKept;
    };
    const std::vector<Case> cases = {
        {"NaN", "PlayerManager", playerWith("NaN"), false},
        {"bare word", "PlayerManager", playerWith("plenty"), false},
        {"null", "PlayerManager", playerWith("null"), true},
        {"no fields", "PlayerManager", "{}", false},
        {"task no row has", "TaskManager", withUnknownEntry("TaskManager", "datas", {"id"}), true},
        {"car no row has", "CarTypeManager", withUnknownEntry("CarTypeManager", "carTypeList", {"carId"}), true},
        {"offer no row has", "GoldSupplyManager", withUnknownEntry("GoldSupplyManager", "dataList", {"config", "id"}), true},
        {"daily task no row has", "DailyTaskManager", withUnknownEntry("DailyTaskManager", "dataList", {"id"}), true},
        {"guide step no row has", "GuideManager", withUnknownEntry("GuideManager", "datas", {"SID"}), true},
        {"research no row has", "ResearchManager", research.dump(), true},
        {"tasks {}", "TaskManager", "{}", true},
        {"stalls {}", "StallManager", "{}", true},
        {"car show {}", "CarShowManager", "{}", true},
        {"map of other keys", "MapManager", R"({"unknown":1})", true},
        {"cut exit time", "OfflineManager", "17987", true},
        {"exit time after now", "OfflineManager", std::to_string(now + 30 * 86400), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(saved.count(c.key)) << c.key << " was not saved by the first session";
        const std::string damaged = DamageOne(saved, c.key, c.text);
        log().Clear();
        bool offlineShown = false;
        EnterGearloft();
        EXPECT_TRUE(MineGameMain::EnterGame);
        offlineShown = OfflineControl::I().offlineMgr && !OfflineControl::I().offlineMgr->haveGet;
        EXPECT_TRUE(LoggedErrorOf(c.key)) << "no error line names " << c.key;
        // The player's other values: the diamonds of the first session, or the gold of the same
        // record beside a damaged diamond count.
        if (c.key != "PlayerManager") {
            EXPECT_EQ(Player::PlayerControl::I().Diamond(), 25);
        } else if (c.playerKept) {
            EXPECT_EQ(Player::PlayerControl::I().glods(), engine::BigInteger::Parse(glod));
            EXPECT_EQ(Player::PlayerControl::I().Diamond(), 0);
        }
        if (c.key == "OfflineManager") {
            EXPECT_FALSE(offlineShown) << "no offline earnings for a damaged exit time";
            EXPECT_GE(OfflineControl::I().offlineMgr->exitTime, now);
        }
        engine().SendApplicationFocus(false);
        ASSERT_NO_FATAL_FAILURE(ExpectKeptAsideAlone(c.key, damaged, saved));
        Leave();
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing

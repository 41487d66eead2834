// The ball game's saves read by the game's loaders over the shipped tables, damaged one value at
// a time in a record the game wrote: a skin id no row has, gold past the bound every game keeps,
// a task time no row can draw. Each is dropped or read at its bound, logs an error line naming
// the file, keeps the other values, and leaves a byte-identical copy of the damaged file beside
// it when the next save replaces it.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/resources/json/Json.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/Player.h"
#include "tests/games/pemto/logic/PemtoTestScene.h"
#include "tests/games/pemto/logic/SaveDamageCase.h"

namespace Proj_pemto::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Writes `text` as `Model`'s save, loads it with a fresh model, runs `check`, saves, and expects
// the damaged file kept aside byte for byte with an error line naming it.
template <class Model>
void LoadDamaged(engine::testing::LogCapture& log, const std::string& key, const std::string& text,
                 const std::function<void(Model&)>& check) {
    for (const fs::path& old : KeptAside(key)) fs::remove(old);
    Model writer;
    writer.SaveLocalData(text);
    const std::string damaged = FileBytes(GameFrame::DataManagerHelper::LocalDataPath(key));
    log.Clear();
    Model model;
    model.OnInit();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, key + ".txt")) << "an error line names the file";
    check(model);
    model.OnSave();
    const auto kept = KeptAside(key);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(FileBytes(kept.front()), damaged);
}

TEST_F(PemtoTest, ASkinSavedUnderAnIdNoRowHasIsDroppedAndTheFileKeptAside) {
    // The record as the game writes it for a new player.
    {
        Skin::SkinManager fresh;
        fresh.OnInit();
        fresh.OnSave();
    }
    const json written = json::parse(GameFrame::DataManagerHelper::ReadLocalDataFile("SkinManager"));
    ASSERT_GE(written["skinLocks"].size(), 2u);
    size_t locked = 0;
    while (locked < written["skinLocks"].size() && written["skinLocks"][locked]["isUnlock"].get<bool>()) ++locked;
    ASSERT_LT(locked, written["skinLocks"].size()) << "a new player has a locked skin";
    const int realId = written["skinLocks"][locked]["id"].get<int>();
    const int otherId = written["skinLocks"][locked == 0 ? 1 : 0]["id"].get<int>();
    json damaged = written;
    damaged["skinLocks"][locked]["id"] = 999;
    damaged["skinLocks"][locked]["isUnlock"] = true;
    LoadDamaged<Skin::SkinManager>(log(), "SkinManager", damaged.dump(), [&](Skin::SkinManager& skins) {
        EXPECT_FALSE(skins.playerSkinData.count(999));
        ASSERT_TRUE(skins.playerSkinData.count(realId));
        EXPECT_FALSE(skins.playerSkinData.at(realId).isUnlock) << "nothing is unlocked for a damaged id";
        EXPECT_TRUE(skins.playerSkinData.count(otherId));
        for (const auto& l : skins.userData.skinLocks) EXPECT_NE(l.id, 999);
    });
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "SkinManager.txt holds 1 skins (999)"));
}

// The skin record damaged where the game never leaves it so: the unlock list as something other
// than a list, a skin in use that no row has, one left out. The read of that member fails and
// the file is kept aside before the next save replaces it; the skin in use falls back to the
// settings' skin of its kind, and what else the record holds is kept.
TEST_F(PemtoTest, SkinLocksThatAreNoListAndSkinsInUseNoRowHasAreKeptAside) {
    const SettingConfig& settings = ConfigMgr::Instance().settingConfig;
    int chosenBall = 0;
    for (const auto& [id, row] : ConfigMgr::Instance().dicSkin) {
        if (row && static_cast<Skin::SkinType>(row->skinType) == Skin::SkinType::Ball && id != settings.ball_SkinId) {
            chosenBall = id;
            break;
        }
    }
    ASSERT_NE(chosenBall, 0) << "the table has a second ball skin";
    // The record as the game writes it for a player who unlocked and chose that skin.
    {
        Skin::SkinManager player;
        player.OnInit();
        player.playerSkinData[chosenBall].isUnlock = true;
        player.SelectBallSkin(chosenBall);
        player.OnSave();
    }
    const json written = json::parse(GameFrame::DataManagerHelper::ReadLocalDataFile("SkinManager"));
    ASSERT_EQ(written["useBallSkinId"], chosenBall);
    struct Case {
        const char* name;
        const char* member;
        json value;  // null: the member is left out
        const char* logged;
        // Whether the player's unlock and choice survive (the unlock list itself was damaged).
        bool unlockKept;
        bool choiceKept;
    };
    const Case cases[] = {
        {"skinLocks a number", "skinLocks", 7, "could not read skinLocks: stored number", false, true},
        {"skinLocks a text", "skinLocks", "1001,1002", "could not read skinLocks: stored string", false, true},
        {"skinLocks one skin's record", "skinLocks", json{{"id", chosenBall}, {"isUnlock", true}},
         "could not read skinLocks: stored object", false, true},
        {"ball skin no row has", "useBallSkinId", 999999, "useBallSkinId 999999", true, false},
        {"table skin no row has", "useTableSkinId", -5, "useTableSkinId -5", true, true},
        {"super ball skin left out", "useSuperBallId", nullptr, "useSuperBallId 0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json damaged = written;
        if (c.value.is_null()) {
            damaged.erase(c.member);
        } else {
            damaged[c.member] = c.value;
        }
        LoadDamaged<Skin::SkinManager>(log(), "SkinManager", damaged.dump(), [&](Skin::SkinManager& skins) {
            EXPECT_EQ(skins.userData.skinLocks.size(), ConfigMgr::Instance().dicSkin.size()) << "every skin has a record";
            ASSERT_TRUE(skins.playerSkinData.count(chosenBall));
            EXPECT_EQ(skins.playerSkinData.at(chosenBall).isUnlock, c.unlockKept);
            EXPECT_EQ(skins.userData.useBallSkinId, c.choiceKept ? chosenBall : settings.ball_SkinId);
            EXPECT_EQ(skins.userData.useTableSkinId, settings.table_SkinId);
            EXPECT_EQ(skins.userData.usePictureSkinId, settings.picture_SkinId);
            EXPECT_EQ(skins.userData.useSuperBallId, settings.superball__SkinId);
        });
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST_F(PemtoTest, GoldPastTheSharedBoundIsReadAtItAndGrantsStopThere) {
    const Player::PlayerUserData good = PlayedRecord();
    for (const int64_t gold : {int64_t{1000000000}, int64_t{2147483647}}) {
        SCOPED_TRACE(gold);
        json damaged = json::parse(GameFrame::Json::ToJson(good));
        damaged["gold"] = gold;
        LoadDamaged<Player::PlayerManager>(log(), "PlayerManager", damaged.dump(), [](Player::PlayerManager& player) {
            EXPECT_EQ(player.userData.gold, GameFrame::DataManagerHelper::MaxSavedCount);
            EXPECT_EQ(player.userData.highestScore, 777);
        });
    }
    // Grants stop at the same bound, so the saved amount reads back cleanly.
    Player::PlayerControl::I().AddGold(5);
    EXPECT_LE(Player::PlayerControl::I().Data().gold, GameFrame::DataManagerHelper::MaxSavedCount);
    Player::PlayerControl::I().Data().gold = static_cast<int>(GameFrame::DataManagerHelper::MaxSavedCount) - 1;
    Player::PlayerControl::I().AddGold(1000);
    EXPECT_EQ(Player::PlayerControl::I().Data().gold, GameFrame::DataManagerHelper::MaxSavedCount);
    Player::PlayerControl::I().AddGold(-2000000000);
    EXPECT_EQ(Player::PlayerControl::I().Data().gold, 0);
}

TEST_F(PemtoTest, ATaskTimeNoRowCanDrawIsReadAtTheRowsLongest) {
    const BallTaskConfig* row = ConfigMgr::Instance().BallTask(2);
    ASSERT_TRUE(row);
    const int longest = std::max(row->timeDown, row->timeUp);
    struct Case {
        const char* name;
        double taskTime;
        int taskRangeTime;
        double readTime;
        int readRange;
    };
    const Case cases[] = {
        {"time left 10^9", 1e9, row->timeUp, static_cast<double>(longest), row->timeUp},
        {"time left below zero", -5, row->timeUp, 0.0, row->timeUp},
        {"length 2^31-1", 20, 2147483647, 20.0, longest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallTask::BallTaskUserData saved;
        saved.taskId = 2;
        saved.isInTask = true;
        saved.param = 4;
        saved.taskTime = c.taskTime;
        saved.taskRangeTime = c.taskRangeTime;
        saved.lastTaskId = 3;
        LoadDamaged<BallTask::BallTaskManager>(log(), "BallTaskManager", GameFrame::Json::ToJson(saved),
                                              [&](BallTask::BallTaskManager& tasks) {
                                                  EXPECT_DOUBLE_EQ(tasks.userData.taskTime, c.readTime);
                                                  EXPECT_EQ(tasks.userData.taskRangeTime, c.readRange);
                                                  EXPECT_EQ(tasks.userData.taskId, 2);
                                                  EXPECT_EQ(tasks.userData.param, 4);
                                              });
    }
}

}  // namespace
}  // namespace Proj_pemto::testing

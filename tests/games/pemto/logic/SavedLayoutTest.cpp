// The saved table layout, the next-ball pick and the game's tables.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/resources/json/Json.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/PlayHost.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/Player.h"
#include "tests/support/LogCapture.h"

#include "tests/games/pemto/logic/PemtoTestScene.h"
#include "tests/games/pemto/logic/SaveDamageCase.h"

namespace Proj_pemto::testing {
namespace {

// The row ids of a table in file order.
template <class T>
std::vector<int> Ids(const Dict<T>& table) {
    // Pushing in iteration order lets one comparison with a literal list check both which rows
    // were kept and how they are ordered.
    std::vector<int> ids;
    for (const auto& [id, row] : table) ids.push_back(id);
    return ids;
}

// Five different balls are laid out, left to settle and measured, and the same layout is then
// expected from a second start. Numbers and positions are compared separately, because a ball
// could come back with the right number in the wrong place.
TEST_F(PemtoTest, SavedLayoutComesBackAfterARestart) {
    BallControl& c = Start();
    Place(2, {-6, Radius(2), 10});
    Place(3, {-2, Radius(3), 10});
    Place(5, {2.5f, Radius(5), 10});
    Place(7, {7, Radius(7), 14});
    Place(9, {0, Radius(9), 15});
    Steps(200);
    // The snapshot is taken after the 200 steps, since settling can move a ball away from the
    // height at which it was placed.
    std::vector<int> numbers = Numbers();
    std::vector<Vector3> places;
    for (auto& b : c.tableBalls()) places.push_back(b->transform()->position());
    // Set after the snapshot and just before the restart, so the count of 2 read at the end shows
    // that the tool stock is stored along with the balls.
    c.ballMgr->userData.tool_colorBall = 2;
    RestartApp();

    BallControl& again = Start();
    // A fatal check, because the loop below indexes the restored balls by the old count and would
    // read past the end of a shorter list.
    ASSERT_EQ(Numbers(), numbers);
    // Ball i is compared with place i, so the restored list has to keep the saved order as well as
    // the saved positions. This happens before any further step, so the tolerance of 1e-3 covers
    // storing and reading only, with no new movement.
    for (size_t i = 0; i < places.size(); ++i) {
        Vector3 p = again.tableBalls()[i]->transform()->position();
        EXPECT_NEAR(p.x, places[i].x, 1e-3f);
        EXPECT_NEAR(p.y, places[i].y, 1e-3f);
        EXPECT_NEAR(p.z, places[i].z, 1e-3f);
    }
    EXPECT_EQ(again.ColorBallCount(), 2);
    Steps(50);
    EXPECT_EQ(Numbers(), numbers) << "the restored balls lie still and apart";
}

// The test itself never calls a save; the two balls can return only if leaving writes them. Reopen
// is used without the false that other tests pass to keep a planted file from being overwritten.
TEST_F(PemtoTest, LeavingTheGameStoresTheTable) {
    Start();
    Place(4, {0, Radius(4), 10});
    Place(8, {5, Radius(8), 14});
    Steps(5);
    Reopen();
    Start();
    EXPECT_EQ(Numbers(), (std::vector<int>{4, 8}));
}

// A ball is placed first, so the empty list cannot simply come from a table that was empty all
// along. The check passes the record through ToJson and FromJson, which looks at what would be
// stored and not at the balls still in the scene.
TEST_F(PemtoTest, GameOverSavesAnEmptyTable) {
    BallControl& c = Start();
    Place(4, {0, Radius(4), 10});
    H().SaveGameOver();
    c.ballMgr->OnSave();
    EXPECT_TRUE(Ball::BallManager::FromJson(c.ballMgr->ToJson()).ballDatas.empty());
}

TEST_F(PemtoTest, StoredLayoutWithBadEntriesLoadsWhatIsValid) {
    {
        // Five entries, of which the first and last are good. Between them stand a number no ball
        // has (99), a position outside the table (posX 40) and an entry whose id is text. Each bad
        // entry has its own error line checked below, and none may stop the entries after it from
        // loading.
        std::string out;
        out += R"({"ballDatas":[{"ballPointId":3,"posX":1.0,"posY":1.4,"posZ":9.0},)"
               R"({"ballPointId":99,"posX":0,"posY":1,"posZ":9},)"
               R"({"ballPointId":4,"posX":40,"posY":1,"posZ":9},)"
               R"({"ballPointId":"x"},)"
               R"({"ballPointId":6,"posX":-3,"posY":1.8,"posZ":14}],"tool_colorBall":1,"tool_brekeBall":"bad"})";
        BallControl::I().ballMgr->SaveLocalData(out);
        // SaveLocalData puts the raw text in place of the model's record. Passing false leaves the
        // game without saving, as a normal save would replace the planted text before it was ever
        // read.
        Reopen(false);
    }
    BallControl& c = Start();
    // Ball 6 comes after all three bad entries, so its presence shows that reading carried on to
    // the end of the list.
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 6}));
    EXPECT_EQ(c.ColorBallCount(), 1);
    // The text "bad" does not fit a count and reads as 0, while the valid tool_colorBall beside it
    // keeps its 1: a bad field costs only itself.
    EXPECT_EQ(c.BrakeBallCount(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "unknown number 99"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "off the table"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "malformed"));
}

// Four ways to have no usable record: JSON cut inside the first ball, an empty file, an array
// where an object belongs, and a bare null. Each must still give a playable start, hence the check
// that the launcher is ready and not only that the table is empty.
TEST_F(PemtoTest, BrokenStoredLayoutGivesAnEmptyTable) {
    for (const char* text : {"{\"ballDatas\":[{\"ballPo", "", "[1,2]", "null"}) {
        SCOPED_TRACE(text);
        BallControl::I().ballMgr->SaveLocalData(text);
        Reopen(false);
        BallControl& c = Start();
        EXPECT_TRUE(c.tableBalls().empty());
        EXPECT_TRUE(c.launcherView->IsReadyLaunch);
    }
    // The log is not cleared between the texts, so this asks for the line from at least one of
    // them, not from each.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "not readable"));
}

// Copies of a model's file kept aside after damage ("<file>.corrupt-<time>").
int KeptCopies(const std::string& dataKey) {
    // The copies are looked for in the folder of the live file, and their names start with the
    // live file's full name.
    const std::filesystem::path file = GameFrame::DataManagerHelper::LocalDataPath(dataKey);
    int n = 0;
    // directory_iterator throws on a folder that does not exist, so a missing folder is answered
    // as no copies.
    if (!std::filesystem::exists(file.parent_path())) return 0;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
        // rfind with start position 0 can match only at the beginning, which makes it a prefix
        // test. For PlayerManager.txt it counts names starting with "PlayerManager.txt.corrupt-"
        // and passes over the live file itself, which lacks the suffix.
        n += e.path().filename().string().rfind(file.filename().string() + ".corrupt-", 0) == 0 ? 1 : 0;
    }
    return n;
}

// Each case goes through two visits. The first loads the damaged text without saving and shows
// whether the file was moved at once; the second saves and shows that exactly one copy exists by
// then, whichever way the file was damaged.
TEST_F(PemtoTest, DamagedTableAndSkinSavesAreKeptAsideBeforeTheyAreReplaced) {
    struct Case {
        const char* model;
        const char* text;
        bool parses;  // read in part (cut short, values that do not fit): kept aside when next written
    } cases[] = {
        {"BallManager", R"({"ballDatas":[{"ballPointId":3,"posX":1.0,"po)", true},
        {"BallManager", "\x01\x02 not json", false},
        // A bare word where a number goes, a null, and a file holding none of the record's members.
        {"BallManager", R"({"ballDatas":[],"tool_colorBall":NaN})", false},
        {"BallManager", "{}", false},
        {"BallManager", R"({"ballDatas":[],"tool_colorBall":3,"isFinishToolGuide":null})", true},
        {"BallManager", R"({"ballDatas":[{"ballPointId":"x"}],"tool_colorBall":2})", true},
        {"SkinManager", R"({"useBallSkinId":1001,"skinLo)", true},
        {"SkinManager", "{broken", false},
        {"SkinManager", R"({"useBallSkinId":"no","skinLocks":[{"id":"x"}]})", true},
        {"SkinManager", R"({"useBallSkinId":null,"skinLocks":[]})", true},
        {"SkinManager", R"({"useBallSkinId":lots,"skinLocks":[]})", false},
        {"SkinManager", R"({"other":1})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + ": " + c.text);
        // Copies from earlier cases stay in the folder, so each case measures against its own
        // starting count and not against zero.
        const int before = KeptCopies(c.model);
        if (std::string(c.model) == "BallManager") {
            BallControl::I().ballMgr->SaveLocalData(c.text);
        } else {
            Skin::SkinControl::I().skinMgr->SaveLocalData(c.text);
        }
        Reopen(false);
        // For example "{}" yields before + 1 already here, while the record cut short after posX
        // still yields before, since its readable part was loaded and the file left in place.
        EXPECT_EQ(KeptCopies(c.model), c.parses ? before : before + 1) << "a file that does not parse is moved at once";
        Reopen(true);  // the next save writes a fresh file
        // The same number for both kinds: a partly read file gains its copy during the save, and a
        // file moved earlier must not gain a second one.
        EXPECT_EQ(KeptCopies(c.model), before + 1);
    }
    // The 2 comes from the last BallManager case, where the only ball entry is malformed but
    // tool_colorBall is good. The later cases damage only the skin record, so the value also has
    // to survive their reopens.
    EXPECT_EQ(BallControl::I().ColorBallCount(), 2) << "what could be read is kept";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "BallManager"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "SkinManager"));
}

// The player record damaged one way at a time and read by the game's loader over the shipped
// tables: an error line names the file, what could be read stays, and a byte-identical copy of
// the damaged file lies beside it by the time the next save has replaced it.
TEST_F(PemtoTest, EachDamageOfThePlayerRecordIsLoggedKeptAsideAndTheRestKept) {
    Player::PlayerUserData good = PlayedRecord();
    // A value other than 0, so a gold that was kept (55) can be told from one that was reset.
    good.gold = 55;
    const std::string text = GameFrame::Json::ToJson(good);
    // Swaps the value of one member in the JSON text: with("gold", "NaN") turns "gold":55 into
    // "gold":NaN and leaves everything else as it was. The value is taken to end at the next comma
    // or closing brace, so this suits plain numbers but not arrays or text holding those
    // characters. It also relies on there being no space after the colon.
    auto with = [&](const std::string& field, const std::string& value) {
        const std::string member = "\"" + field + "\":";
        std::string damaged = text;
        const size_t at = damaged.find(member);
        EXPECT_NE(at, std::string::npos) << field;
        const size_t end = damaged.find_first_of(",}", at + member.size());
        return damaged.replace(at + member.size(), end - at - member.size(), value);
    };
    struct Case {
        const char* name;
        std::string text;
        // Whether the rest of the record is read (the best score stays).
        bool restKept;
        int gold;
        int levelId;
    };
    // Both ends are asked of the table, so the expectations follow the shipped levels when rows
    // are added or removed.
    const int first = ConfigMgr::Instance().FirstLevelId();
    const int last = ConfigMgr::Instance().LastLevelId();
    // Text that does not parse, or holds no known field, loses the whole record: gold 0, first
    // level, no best score. A null or negative gold costs only the gold, which becomes 0. A level
    // of 2147483647 is pulled back to the last level while the gold of 55 stays.
    const std::vector<Case> cases = {
        {"NaN", with("gold", "NaN"), false, 0, first},
        {"bare word", with("gold", "nonsense"), false, 0, first},
        {"null", with("gold", "null"), true, 0, good.levelId},
        {"no fields", "{}", false, 0, first},
        {"past the last level", with("levelId", "2147483647"), true, 55, last},
        {"below zero", with("gold", "-5"), true, 0, good.levelId},
    };
    const std::filesystem::path file = GameFrame::DataManagerHelper::LocalDataPath("PlayerManager");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies left by the previous case are removed, so that the count of exactly 1 further
        // down belongs to this case alone.
        for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
            if (e.path().filename().string().rfind("PlayerManager.txt.corrupt-", 0) == 0) std::filesystem::remove(e.path());
        }
        // This manager only plants the text and never loads. A second one does the reading, so
        // nothing held in memory by the writer can reach the checks.
        Player::PlayerManager writer;
        writer.SaveLocalData(c.text);
        // Read before OnInit, because loading may already move the file aside, and the bytes are
        // needed later for the comparison with the copy.
        const std::string damaged = FileBytes(file);
        log().Clear();
        Player::PlayerManager player;
        player.OnInit();
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "PlayerManager.txt")) << "an error line names the file";
        // 777 is the best score in the played record; 0 shows that the whole record was started
        // anew.
        EXPECT_EQ(player.userData.highestScore, c.restKept ? 777 : 0);
        EXPECT_EQ(player.userData.gold, c.gold);
        EXPECT_EQ(player.userData.levelId, c.levelId);
        // The save has to come before the count: a record that was read in part is copied only
        // when it is about to be replaced.
        player.OnSave();
        EXPECT_EQ(KeptCopies("PlayerManager"), 1);
        for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
            if (e.path().filename().string().rfind("PlayerManager.txt.corrupt-", 0) == 0) {
                EXPECT_EQ(FileBytes(e.path()), damaged);
            }
        }
    }
}

// The task record read by the game's loader over the shipped task table: a task id no row has
// (the one under way, the last one) is read as no task, with an error line naming the file and
// the id, and the file is kept aside byte for byte before the next save; the rest stays.
TEST_F(PemtoTest, SavedTaskIdsTheTableDoesNotHaveAreDroppedAndTheFileKeptAside) {
    // The cases below depend on these ids, so a change to the shipped task table stops the test
    // here and not in a confusing later check.
    ASSERT_TRUE(ConfigMgr::Instance().BallTask(2) && ConfigMgr::Instance().BallTask(3));
    ASSERT_FALSE(ConfigMgr::Instance().BallTask(99));
    struct Case {
        const char* name;
        int taskId;
        int lastTaskId;
        // What the record reads as.
        int readTaskId;
        bool readInTask;
        int readParam;
        int readLastTaskId;
        const char* dropped;  // how many ids the error line names, and which ("" for none)
    };
    // No task is written differently in the two fields: 0 for the one under way, -1 for the last
    // one. Dropping the task under way also clears its flag and its progress, so 99 reads as 0,
    // false and 0, while an unknown last task of 42 leaves task 2 running with its progress of 4.
    const Case cases[] = {
        {"known ids", 2, 3, 2, true, 4, 3, ""},
        {"unknown task under way", 99, 3, 0, false, 0, 3, "1 task ids (99)"},
        {"unknown last task", 2, 42, 2, true, 4, -1, "1 task ids (42)"},
        {"both unknown", -7, 0, 0, false, 0, -1, "2 task ids (-7, 0)"},
    };
    const std::filesystem::path file = GameFrame::DataManagerHelper::LocalDataPath("BallTaskManager");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
            if (e.path().filename().string().rfind("BallTaskManager.txt.corrupt-", 0) == 0) std::filesystem::remove(e.path());
        }
        // The flag and the progress are set in every case, so that a reset of either can be seen.
        // The 12.5 has an exact binary form and can be compared without allowing for rounding.
        BallTask::BallTaskUserData saved;
        saved.taskId = c.taskId;
        saved.isInTask = true;
        saved.param = 4;
        saved.taskTime = 30;
        saved.lastTaskId = c.lastTaskId;
        saved.taskCD = 12.5;
        BallTask::BallTaskManager writer;
        writer.SaveLocalData(GameFrame::Json::ToJson(saved));
        const std::string damaged = FileBytes(file);
        // Cleared after planting and before loading, so both the expected error and the expected
        // absence of errors speak of this load only.
        log().Clear();
        BallTask::BallTaskManager tasks;
        tasks.OnInit();
        EXPECT_EQ(tasks.userData.taskId, c.readTaskId);
        EXPECT_EQ(tasks.userData.isInTask, c.readInTask);
        EXPECT_EQ(tasks.userData.param, c.readParam);
        EXPECT_EQ(tasks.userData.lastTaskId, c.readLastTaskId);
        EXPECT_DOUBLE_EQ(tasks.userData.taskCD, 12.5) << "the rest of the record is kept";
        tasks.OnSave();
        // Tests the first character: an empty text marks the case with known ids, which must cause
        // neither an error line nor a copy.
        if (*c.dropped) {
            EXPECT_TRUE(log().Contains(engine::LogLevel::Error, std::string("BallTaskManager.txt holds ") + c.dropped));
            ASSERT_EQ(KeptCopies("BallTaskManager"), 1);
            for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
                if (e.path().filename().string().rfind("BallTaskManager.txt.corrupt-", 0) == 0) {
                    EXPECT_EQ(FileBytes(e.path()), damaged);
                }
            }
        } else {
            EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
            EXPECT_EQ(KeptCopies("BallTaskManager"), 0);
        }
    }
}

// A saved level the table does not have (a damaged file, a shorter table) is read as the nearest
// level it has, with the field and file named; the next level then stays within the table.
TEST_F(PemtoTest, SavedLevelOutsideTheTableReadsAsTheNearestLevel) {
    // The two ends of the int range are as far outside the table as a saved level can be, one on
    // each side; max should read as the last level and min as the first.
    for (int saved : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(saved);
        Player::PlayerUserData record = Player::PlayerManager::NewRecord();
        record.levelId = saved;
        record.gameOver = false;
        record.levelOver = false;
        Player::PlayerManager writer;
        writer.SaveLocalData(GameFrame::Json::ToJson(record));
        Player::PlayerManager player;
        player.OnInit();
        const int nearest = saved > 0 ? ConfigMgr::Instance().LastLevelId() : ConfigMgr::Instance().FirstLevelId();
        EXPECT_EQ(player.userData.levelId, nearest);
        // The saved number is part of the expected text, so the second round cannot be satisfied
        // by the line the first one logged.
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                                   "PlayerManager.txt levelId " + std::to_string(saved) + " is no level of the table"));
        // In the max round the player already stands on the last level, which is where finishing a
        // level could lead past the table.
        player.SetLevelData(true, true);
        EXPECT_LE(player.userData.levelId, ConfigMgr::Instance().LastLevelId());
    }
}

TEST(PemtoTables, IntegerColumnsOutsideTheIntRangeReadAsTheirNeutralValue) {
    engine::testing::LogCapture log;
    // A manager of its own, so the made-up rows do not touch the shipped tables held by the shared
    // instance.
    ConfigMgr cfg;
    // The key 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, clashing with the first
    // row. -3000000000 lies below the smallest int, while 2147483647 is the largest one and must
    // be kept.
    EXPECT_TRUE(cfg.LoadTable(R"([{"id":1,"point":"2","score":1e30,"skinId":-3000000000,"weight":[5,1e12,-1e300,2]},)"
                                  R"({"id":4294967297,"point":"big"},{"id":2,"point":"4","score":2147483647},)"
                                  R"({"id":3,"point":"8","score":2.5}])", cfg.dicBallPoint));
    EXPECT_EQ(Ids(cfg.dicBallPoint), (std::vector<int>{1, 2, 3})) << "a row whose key does not fit is left out";
    EXPECT_EQ(cfg.dicBallPoint.at(1)->score, 0);
    EXPECT_EQ(cfg.dicBallPoint.at(1)->skinId, 0);
    // Bad weights become 0 but keep their slots. The slot decides which ball a weight belongs to,
    // so dropping them would hand the final 2 to another ball.
    EXPECT_EQ(cfg.dicBallPoint.at(1)->weight, (std::vector<int>{5, 0, 0, 2}));
    EXPECT_EQ(cfg.dicBallPoint.at(2)->score, 2147483647);
    EXPECT_EQ(cfg.dicBallPoint.at(3)->score, 0) << "a fraction is no whole number";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "score"));
    EXPECT_TRUE(cfg.LoadTable(R"([{"id":1,"mul":-1e30,"audioId":1e19}])", cfg.dicContinueHit));
    // The neutral value depends on the column: mul falls back to 1, whereas audioId falls back to
    // 0.
    EXPECT_EQ(cfg.dicContinueHit.at(1)->mul, 1);
    EXPECT_EQ(cfg.dicContinueHit.at(1)->audioId, 0);
    EXPECT_TRUE(cfg.LoadSetting(R"([{"ball_same_SpeedCut":1e30,"RestartCountCondition":4}])"));
    EXPECT_EQ(cfg.settingConfig.ball_same_SpeedCut, 50) << "the default stays";
    EXPECT_EQ(cfg.settingConfig.RestartCountCondition, 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ball_same_SpeedCut"));
}

// Two runs of 40 draws from the same seed must agree. The last drawn ball also steers the pick, so
// it is reset together with the seed; resetting only one of them could make the runs differ.
TEST_F(PemtoTest, NextBallIsDrawnByWeightAndNeverRepeatsUnderAFixedSeed) {
    BallControl& c = Start();
    engine::Random::InitState(7);
    c.ballMgr->lastRandomId = -1;
    std::vector<int> first;
    for (int i = 0; i < 40; ++i) first.push_back(c.ballMgr->Ver1_4_RandomBallPoint());
    engine::Random::InitState(7);
    c.ballMgr->lastRandomId = -1;
    std::vector<int> second;
    for (int i = 0; i < 40; ++i) second.push_back(c.ballMgr->Ver1_4_RandomBallPoint());
    EXPECT_EQ(first, second);
    std::map<int, int> counts;
    for (size_t i = 0; i < first.size(); ++i) {
        counts[first[i]]++;
        // The first draw has no predecessor to compare with.
        if (i) {
            EXPECT_NE(first[i], first[i - 1]);
        }
        EXPECT_GE(first[i], 1);
        EXPECT_LE(first[i], 6);
    }
    // Because no ball may follow itself, ball 1 can take at most 20 of the 40 draws. The counts
    // therefore need not show the ratio of the weights, only its direction.
    EXPECT_GT(counts[1], counts[6]) << "weight 10 against 1";
}

TEST_F(PemtoTest, NextBallEdgeWeights) {
    BallControl& c = Start();
    auto& row = *ConfigMgr::Instance().dicBallPoint.at(LevelControl::I().TargetBallId());
    // Slot i holds the weight of ball i + 1, so only ball 3 can be drawn. The first pick is 3; the
    // second may not repeat it, finds no other weight and falls back to 1; the third may take 3
    // again.
    row.weight = {0, 0, 5, 0};
    c.ballMgr->lastRandomId = -1;
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 3);
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 1);
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 3);
    // With no weight at all the fallback is 1 every time, so here a repeat is allowed.
    row.weight = {0, 0, 0};
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 1);
    EXPECT_EQ(c.ballMgr->Ver1_4_RandomBallPoint(), 1);
}

TEST_F(PemtoTest, ComingBallQueueFeedsTheLauncherInOrder) {
    BallControl& c = Start();
    // Both are read before the shot, since shooting moves the queue on.
    int head = H().GetLaunchBall(0);
    int next = H().GetLaunchBall(1);
    EXPECT_EQ(c.launcherView->ballPointConfig->id, head);
    ASSERT_TRUE(Shoot());
    Steps(60);
    // The launcher is given time to reload, and its ball is compared only once it reports ready.
    ASSERT_TRUE(c.launcherView->IsReadyLaunch);
    EXPECT_EQ(c.launcherView->ballPointConfig->id, next);
}

TEST(PemtoTables, IdListsVersionNamesAndMalformedTables) {
    // The piece that is no number is skipped without ending the list, and the closing ";" adds no
    // extra entry.
    EXPECT_EQ(GameCollectionConst::GetIntListByStr("3;5;x;8;"), (std::vector<int>{3, 5, 8}));
    EXPECT_TRUE(GameCollectionConst::GetIntListByStr("").empty());
    EXPECT_EQ(GameVersionConst::GetGameVersionName(GameVersion::TableBall), "MainPlay_TableBall");
    EXPECT_EQ(GameVersionConst::GetGameVersionName(static_cast<GameVersion>(0)), "MainPlay_TableBall");
    EXPECT_EQ(GameVersionConst::GetGameVersionName(GameVersion::Cartoon), "MainPlay_Cartoon");
    EXPECT_STREQ(GlobalEventType::BallTask_RefreshTaskPro, "MainFunUI_RefreshTaskPro");
    // The constant's name and its text differ, so the text is checked by itself; EXPECT_STREQ
    // compares the characters and not the pointers.
    EXPECT_STREQ(GlobalEventType::Guide_MainUI_Tool, "Guide_MainUI_Mask");
    ConfigMgr cfg;
    EXPECT_FALSE(cfg.LoadTable("{not json", cfg.dicBallPoint));
    EXPECT_TRUE(cfg.dicBallPoint.empty());
    // Dropped rows do not make the load fail. The row with a text key is left out, the second row
    // with id 1 loses to the first, and the row without a point is still kept.
    EXPECT_TRUE(cfg.LoadTable(R"([{"id":1,"point":"2"},{"id":"bad"},{"id":1,"point":"dup"},{"id":2}])", cfg.dicBallPoint));
    EXPECT_EQ(Ids(cfg.dicBallPoint), (std::vector<int>{1, 2}));
    EXPECT_EQ(cfg.dicBallPoint.at(1)->point, "2");
    EXPECT_FALSE(cfg.LoadFolder("/nonexistent"));
}

TEST_F(PemtoTest, ShippedTablesAreComplete) {
    ConfigMgr& cfg = ConfigMgr::Instance();
    EXPECT_GE(cfg.dicBallPoint.size(), 11u);
    EXPECT_EQ(cfg.dicBallScale.size(), 11u);
    // Each weight above or below 0 must belong to a ball that exists: a weight in slot 5, for
    // instance, needs a row for ball 6, or the pick could name a ball without settings.
    for (const auto& [id, row] : cfg.dicBallPoint) {
        for (size_t i = 0; i < cfg.dicBallPoint.at(id)->weight.size(); ++i) {
            if (cfg.dicBallPoint.at(id)->weight[i]) {
                EXPECT_TRUE(cfg.BallPoint(static_cast<int>(i) + 1));
            }
        }
    }
    EXPECT_FALSE(cfg.dicContinueHit.empty());
    EXPECT_TRUE(log().Count(engine::LogLevel::Error) == 0);
}

}  // namespace
}  // namespace Proj_pemto::testing

/*
 * Runs the model pool against real files: models load from them, save to them, upload through a
 * login link and are released. Restart drops the engine and the static state before it starts a
 * game again, so what a model holds afterwards comes from the disk. The damage tests write a bad
 * file, restart, and look at the model, the log and the copy kept under a ".corrupt-" name. They
 * set the clock before the restart because that name holds the time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/SaveGroup.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "tests/framework/kernel/data/FrameworkStateTest.h"
#include "tests/framework/kernel/data/TestModels.h"

namespace DwPuzzle {

// Reads its text first (to log its size or test it for emptiness) and gives that text to the
// record reader, as the games' models do; not in the pool, so the tests call OnInit.
class KeptTextManager : public GameFrame::DataManagerBase {
public:
    // The text as OnInit read it, for comparison with what the test wrote.
    std::string text;
    // Empty when the text gave no usable record; a save then writes a default one.
    std::optional<Proj_pemto::PlayerData> record;
    void OnInit() override {
        text = ReadLocalData();
        record = ReadLocalRecord<Proj_pemto::PlayerData>(text);
    }
    void OnSave() override { SaveLocalData(GameFrame::Json::ToJson(record.value_or(Proj_pemto::PlayerData{}))); }
    void OnRelease() override {}
    REFLECT(KeptTextManager, "DwPuzzle.KeptTextManager", GameFrame::DataManagerBase)
};

// Notes whether the pool was releasing it when it was saved.
class ReleaseWatcher : public GameFrame::DataManagerBase {
public:
    // One entry per save, in order. It is static and so outlives the model, which the pool drops
    // on release; a test clears it before use.
    static inline std::vector<bool> savedWhileReleasing;
    void OnInit() override {}
    void OnSave() override { savedWhileReleasing.push_back(GameFrame::DataManagerPool::Instance().Releasing()); }
    void OnRelease() override {}
    REFLECT(ReleaseWatcher, "DwPuzzle.ReleaseWatcher", GameFrame::DataManagerBase)
};

// The call runs while static objects are initialised, so the model is declared for its game before
// a test starts the pool. The constant exists to carry that call.
const bool watcherDeclared = GameFrame::DataManagerPool::DeclareModel<ReleaseWatcher>("DwPuzzle");

}  // namespace DwPuzzle

namespace GameFrame {
namespace {

using engine::File;
using engine::LogLevel;

// Stands in for the login: realAccount decides whether data may go to the server, and uploads and
// requests are kept in order for comparison.
struct FakeLogin : LoginDataLink {
    bool realAccount = false;
    std::vector<std::pair<std::string, std::string>> uploads;
    std::vector<std::string> requests;
    bool CanSendDataToServer() const override { return realAccount; }
    void UploadCloudData(const std::string& dataKey, const std::string& json) override {
        uploads.emplace_back(dataKey, json);
    }
    void RequestCloudData(const std::string& dataKey) override { requests.push_back(dataKey); }
};

class DataManagerPoolTest : public testing::FrameworkStateTest {
protected:
    void SetUp() override {
        FrameworkStateTest::SetUp();
        StartGame("Proj_pemto");
    }
    void StartGame(const std::string& game) {
        // The folder and the pool's set of models depend on the name, so it is set first. The pool
        // reads the model files in OnInit, so it comes last, once the folder is known.
        AppSetting::SetMineGameName(game);
        UserDataPrefs::OnInit();
        GamePath::Instance().FindMineGamePath();
        pool().OnInit();
    }
    // The next run of the app, with the same data root.
    void Restart(const std::string& game = "Proj_pemto") {
        RestartEngine();
        ResetAll();
        StartGame(game);
    }
    DataManagerPool& pool() { return DataManagerPool::Instance(); }
    // Shares its name with the engine's File class. File::Exists(File(key)) still works, because a
    // name before :: is looked up among types and namespaces only. The path follows the game that
    // is running at the time of the call.
    std::string File(const std::string& key) const {
        return GamePath::Instance().MineGameDataPath() + key + ".txt";
    }
};

TEST_F(DataManagerPoolTest, ModelsOfEveryFieldKindSurviveARestart) {
    auto player = pool().GetModel<Proj_pemto::PlayerManager>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->DataKey(), "PlayerManager");
    // 40 digits are far beyond 64 bits, so the value would not survive a trip through an integer
    // or a double.
    player->data.coins = engine::BigInteger::Parse("9876543210987654321098765432109876543210");
    // Above 2 to the power 53 a double no longer holds each integer, so a reader that went through
    // double would change this one.
    player->data.lastLogin = 1234567890123456789;
    player->data.volume = 0.75f;
    player->data.ratio = 1.0 / 3.0;
    player->data.noAds = true;
    // Quotes, a line break, a backslash, a tab and non-ASCII text each have to survive the JSON
    // escaping.
    player->data.name = "\"Ann\"\n\\x\t名字";
    player->data.rank = Proj_pemto::Rank::Gold;
    player->data.stages = {{3, {1, 2}}, {4, {}}};
    player->data.items = {{"key \"gold\"", 5}};
    player->data.byChapter[7] = {9, {3}};
    player->data.current.level = 12;
    pool().GetModel<Proj_pemto::TaskManager>()->data.done = {"t1", "t,2"};
    pool().GetModel<Proj_pemto::SkinManager>()->data.done = {"red"};
    // Releasing saves first and then drops the models: a lookup gives nothing afterwards, yet the
    // files are there.
    pool().OnRelease();
    EXPECT_FALSE(pool().GetModel<Proj_pemto::PlayerManager>());
    for (const char* key : {"PlayerManager", "TaskManager", "SkinManager"})
        EXPECT_TRUE(File::Exists(File(key)));

    Restart();
    log().Clear();
    // Each model read its file once as it loaded.
    EXPECT_EQ(DataManagerHelper::LocalReads(),
              (std::map<std::string, int>{{"PlayerManager", 1}, {"SkinManager", 1}, {"TaskManager", 1}}));
    auto back = pool().GetModel<Proj_pemto::PlayerManager>();
    ASSERT_TRUE(back);
    const Proj_pemto::PlayerData& d = back->data;
    EXPECT_EQ(d.coins.ToString(), "9876543210987654321098765432109876543210");
    EXPECT_EQ(d.lastLogin, 1234567890123456789);
    EXPECT_EQ(d.volume, 0.75f);
    // Compared with a margin, as the decimal text need not give back the last bit of a third. The
    // volume of 0.75 is exact in binary and is compared as it is.
    EXPECT_NEAR(d.ratio, 1.0 / 3.0, 1e-15);
    EXPECT_TRUE(d.noAds);
    EXPECT_EQ(d.name, "\"Ann\"\n\\x\t名字");
    EXPECT_EQ(d.rank, Proj_pemto::Rank::Gold);
    ASSERT_EQ(d.stages.size(), 2u);
    EXPECT_EQ(d.stages[0].stars, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(d.items.at("key \"gold\""), 5);
    EXPECT_EQ(d.byChapter.at(7).level, 9);
    EXPECT_EQ(d.current.level, 12);
    EXPECT_EQ(pool().GetModel<Proj_pemto::TaskManager>()->data.done, (std::vector<std::string>{"t1", "t,2"}));
    EXPECT_EQ(pool().GetModel<Proj_pemto::SkinManager>()->data.done, (std::vector<std::string>{"red"}));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(DataManagerPoolTest, OnlyTheRunningGamesModelsExist) {
    EXPECT_FALSE(pool().GetModel<Proj_Gearloft::PlayerManager>());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "未找到[Proj_Gearloft.PlayerManager]数据管理器"));
    ASSERT_TRUE(pool().Models());
    EXPECT_EQ(pool().Models()->size(), 3u);
    // The order of the models is fixed, with PlayerManager first; the server test below compares
    // requests in that order.
    EXPECT_EQ((*pool().Models())[0].first->Name(), "PlayerManager");
    EXPECT_TRUE(log().Contains("初始化DataManagerPool完成"));
    DataManagerPool::ResetForTests();
    // A pool that has not been initialised gives nothing for a model it would otherwise have.
    EXPECT_FALSE(pool().GetModel<Proj_pemto::PlayerManager>());
}

TEST_F(DataManagerPoolTest, SameClassNamesOfTwoGamesUseTwoFolders) {
    pool().GetModel<Proj_pemto::PlayerManager>()->data.name = "pemto";
    pool().SaveData();
    // Both games have a PlayerManager with the same file name, so the folder alone keeps this save
    // from overwriting the first one.
    Restart("Proj_Gearloft");
    pool().GetModel<Proj_Gearloft::PlayerManager>()->data.done = {"gear"};
    pool().SaveData();
    const std::string root = GamePath::Instance().RootPath();
    EXPECT_TRUE(File::Exists(root + "Proj_pemto/PlayerManager.txt"));
    EXPECT_TRUE(File::Exists(root + "Proj_Gearloft/PlayerManager.txt"));
    Restart();
    EXPECT_EQ(pool().GetModel<Proj_pemto::PlayerManager>()->data.name, "pemto");
}

TEST_F(DataManagerPoolTest, OneFailingModelDoesNotStopTheOthersSaving) {
    // TaskManager stands before SkinManager in the pool, so SkinManager's file below shows that
    // saving went on after the failure.
    pool().GetModel<Proj_pemto::TaskManager>()->failSave = true;
    pool().GetModel<Proj_pemto::SkinManager>()->data.done = {"blue"};
    pool().SaveData();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "disk quota"));
    EXPECT_TRUE(File::Exists(File("SkinManager")));
    // Must be true after a failed save too, or later saves of this model would leave its file out.
    EXPECT_TRUE(pool().GetModel<Proj_pemto::TaskManager>()->writeLocal);
}

TEST_F(DataManagerPoolTest, AnUnreadableModelFileIsKeptAsideAndDefaultsUsed) {
    pool().GetModel<Proj_pemto::PlayerManager>()->data.name = "kept";
    pool().SaveData();
    const std::vector<uint8_t> good = *File::ReadAllBytes(File("PlayerManager"));
    // These bytes cannot be deciphered, so this file fails before any parsing. TaskManager gets a
    // text that is enciphered properly but is not JSON, so it fails one step later.
    ASSERT_TRUE(File::WriteAllBytes(File("PlayerManager"), std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F}));
    ASSERT_TRUE(DataManagerHelper::WriteLocalData("TaskManager", "done: a"));
    SetWallClock(2026, 5, 6, 7, 8, 9);
    Restart();
    EXPECT_EQ(pool().GetModel<Proj_pemto::PlayerManager>()->data.name, "player");
    // The name holds the clock's time: 6 May 2026, 07:08:09 becomes 20260506-070809.
    EXPECT_TRUE(File::Exists(File("PlayerManager") + ".corrupt-20260506-070809"));
    EXPECT_TRUE(File::Exists(File("TaskManager") + ".corrupt-20260506-070809"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "PlayerManager.txt cannot be deciphered"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "TaskManager.txt does not parse"));
    // Writes a new PlayerManager.txt in the usual place; the copy must still hold the damaged
    // bytes afterwards.
    pool().SaveData();
    EXPECT_EQ(*File::ReadAllBytes(File("PlayerManager") + ".corrupt-20260506-070809"),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F}));
    EXPECT_NE(good.size(), 0u);
}

TEST_F(DataManagerPoolTest, AModelReadOnlyInPartIsKeptAsideBeforeTheNextSave) {
    // Four ways to be readable in part: a text cut inside the stages, a word where a number
    // belongs, a null, and a value left out. In each row the coins come before the fault.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"coins":5,"name":"cut","stages":[{"level":1)", "PlayerManager.txt is cut short"},
        {R"({"coins":5,"name":"typed","volume":"loud"})", "PlayerManager.txt holds values that do not fit"},
        {R"({"coins":5,"name":"nulled","lastLogin":null})", "PlayerManager.txt holds values that do not fit"},
        {R"({"coins":5,"name":"empty","lastLogin":})", "PlayerManager.txt holds values that do not fit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(DataManagerHelper::WriteLocalData("PlayerManager", c.text));
        const std::vector<uint8_t> stored = *File::ReadAllBytes(File("PlayerManager"));
        SetWallClock(2026, 5, 6, 7, 8, 9);
        Restart();
        // What could be read is used, so the coins are 5 and not the default.
        EXPECT_EQ(pool().GetModel<Proj_pemto::PlayerManager>()->data.coins.ToString(), "5");
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.why));
        // The file stays where it is until a save would replace it, since it is still the only
        // place that holds the part that could not be read.
        EXPECT_EQ(*File::ReadAllBytes(File("PlayerManager")), stored);
        pool().SaveData();
        EXPECT_EQ(*File::ReadAllBytes(File("PlayerManager") + ".corrupt-20260506-070809"), stored);
        // The file is a sound one by now, so this save must not make another copy. Once the first
        // copy is deleted, the search below would find one under a different time or name.
        pool().SaveData();
        File::Delete(File("PlayerManager") + ".corrupt-20260506-070809");
        EXPECT_TRUE(File::GetFiles(File::GetDirectoryName(File("PlayerManager")), "*.corrupt-*").empty());
    }
}

TEST_F(DataManagerPoolTest, AFileWithABareWordOrNoneOfTheFieldsIsKeptAsideAtOnce) {
    // Nothing in these texts is used, unlike the partly readable ones above. One bare word spoils
    // the whole text even after a good coins value, and field names are matched with their case,
    // so Coins is not a field.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"coins":5,"lastLogin":NaN,"name":"x"})", "PlayerManager.txt does not parse"},
        {R"({"coins":5,"lastLogin":nonsense})", "PlayerManager.txt does not parse"},
        {R"({"coins":5,"noAds":tru})", "PlayerManager.txt does not parse"},
        {"{}", "PlayerManager.txt holds none of the record's fields"},
        {R"({"Coins":5})", "PlayerManager.txt holds none of the record's fields"},
        {"{", "PlayerManager.txt is cut short before its first field"},
    };
    // A sound file for another model, to show that the damage of one leaves the loading of the
    // others alone.
    pool().GetModel<Proj_pemto::TaskManager>()->data.done = {"a"};
    pool().SaveData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(DataManagerHelper::WriteLocalData("PlayerManager", c.text));
        const std::vector<uint8_t> stored = *File::ReadAllBytes(File("PlayerManager"));
        SetWallClock(2026, 5, 6, 7, 8, 9);
        // Cleared before the restart, so the count of 1 below cannot include lines of an earlier
        // round.
        log().Clear();
        Restart();
        EXPECT_EQ(pool().GetModel<Proj_pemto::PlayerManager>()->data.name, "player");
        EXPECT_EQ(pool().GetModel<Proj_pemto::TaskManager>()->data.done, std::vector<std::string>{"a"});
        EXPECT_EQ(log().CountContaining(c.why), 1);
        EXPECT_EQ(*File::ReadAllBytes(File("PlayerManager") + ".corrupt-20260506-070809"), stored);
        // The next round uses the same clock and so the same copy name, which must be free again.
        File::Delete(File("PlayerManager") + ".corrupt-20260506-070809");
        EXPECT_TRUE(File::GetFiles(File::GetDirectoryName(File("PlayerManager")), "*.corrupt-*").empty());
    }
}

// No model writes an empty text: a model file of 0 bytes, or one that deciphers to nothing, is
// what a torn write leaves, and is kept aside as damage rather than read as no save.
TEST_F(DataManagerPoolTest, AnEmptyModelFileIsKeptAsideAsDamage) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* why;
    } cases[] = {
        {"0 bytes", {}, "PlayerManager.txt is empty (0 bytes)"},
        {"an empty text enciphered", {0, 0, 0, 0}, "PlayerManager.txt deciphers to an empty text"},
    };
    const std::string aside = File("PlayerManager") + ".corrupt-20260506-070809";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes sure first that the bytes decipher to an empty text and do not fail, so that the
        // row tests emptiness and not a broken cipher.
        ASSERT_EQ(XXTEAHelper::Decrypt(c.bytes, XXTEAHelper::KeyBytes(GameConst::encryptKey())),
                  std::vector<uint8_t>{});
        // Saved before the damage, so that 0 coins after the restart can only be the default and
        // not this earlier save.
        pool().GetModel<Proj_pemto::PlayerManager>()->data.coins = engine::BigInteger(555);
        pool().SaveData();
        ASSERT_TRUE(File::WriteAllBytes(File("PlayerManager"), c.bytes));
        SetWallClock(2026, 5, 6, 7, 8, 9);
        log().Clear();
        Restart();
        EXPECT_EQ(pool().GetModel<Proj_pemto::PlayerManager>()->data.coins.ToString(), "0");
        EXPECT_EQ(log().CountContaining(c.why), 1);
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.why));
        ASSERT_TRUE(File::Exists(aside));
        EXPECT_EQ(*File::ReadAllBytes(aside), c.bytes);
        // The model saves afresh; the copy stays.
        pool().SaveData();
        EXPECT_EQ(*File::ReadAllBytes(aside), c.bytes);
        EXPECT_NE(DataManagerHelper::ReadLocalDataFile("PlayerManager"), "");
        File::Delete(aside);
    }
}

// A purchase's group saves two models; one of the files cannot be written (a folder stands where
// it goes), so the journal is kept. The game saves again later, outside any group: the next two
// starts give the later values, never the purchase-time copies the journal held.
TEST_F(DataManagerPoolTest, ASaveAfterAFailedGroupIsNotTakenBackByTheNextStarts) {
    struct Case {
        const char* what;
        std::function<void(DataManagerPool&)> later;
        std::vector<std::string> tasks;  // the tasks after the next starts
    };
    // Each of the three saves the coins again, so 5000 is expected in each. Where TaskManager is
    // not saved again, the journal still owes it the purchase-time tasks, and "bought" comes from
    // there.
    const Case cases[] = {
        {"every model saved again", [](DataManagerPool& p) { p.SaveData(); }, {"bought", "later"}},
        {"only the coins saved again", [](DataManagerPool& p) { p.GetModel<Proj_pemto::PlayerManager>()->OnSave(); },
         {"bought"}},
        {"every model saved again in a group",
         [](DataManagerPool& p) {
             SaveGroup group;
             p.SaveData();
             // The folder in the way is gone by now, so this group can write both files and must
             // report success.
             EXPECT_TRUE(group.Commit());
         },
         {"bought", "later"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fetched anew in each round, because the restarts at the end of a round replace the
        // models.
        auto player = pool().GetModel<Proj_pemto::PlayerManager>();
        auto tasks = pool().GetModel<Proj_pemto::TaskManager>();
        player->data.coins = engine::BigInteger(100);
        tasks->data.done = {"bought"};
        ASSERT_TRUE(File::Delete(File("TaskManager")));
        ASSERT_TRUE(File::CreateDirectory(File("TaskManager")));
        {
            // The braces end this group's life before the later save, which has to run outside it.
            SaveGroup group;
            pool().SaveData();
            EXPECT_FALSE(group.Commit());
        }
        // Clears the way, so that the later save or the start that works off the journal can write
        // the file.
        ASSERT_TRUE(File::DeleteDirectory(File("TaskManager")));
        player->data.coins = engine::BigInteger(5000);
        tasks->data.done = {"bought", "later"};
        c.later(pool());
        // The first start deals with the journal, which must be gone after it. The second start
        // shows that the values hold without it.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            log().Clear();
            Restart();
            EXPECT_EQ(pool().GetModel<Proj_pemto::PlayerManager>()->data.coins.ToString(), "5000");
            EXPECT_EQ(pool().GetModel<Proj_pemto::TaskManager>()->data.done, c.tasks);
            EXPECT_EQ(log().Count(LogLevel::Error), 0);
            EXPECT_FALSE(File::Exists(FileManager::SaveJournalPath()));
        }
    }
}

// Files read only in part (a model's and the store's) are kept aside as the group that saves
// them commits. A kill before any step of that save (each copy, the journal, each file, the
// journal's removal) leaves each file or its replacement, never neither: the next start reads
// what could be read or the new save, and the copy is there before the file is replaced.
TEST_F(DataManagerPoolTest, AKillAtAnyStepOfAGroupKeepsTheFilesReadInPartOrTheirReplacements) {
    namespace fs = std::filesystem;
    const std::string cut = R"({"coins":5,"name":"cut","stages":[{"level":1)";
    // The store's text ends inside its second entry, so "a" can still be read and "b" cannot.
    const std::string cutStore = R"({"UserDataList":[{"Key":"a","StrVar":null,"IntVar":1,"FloatVar":0},{"Key":"b")";
    ASSERT_TRUE(DataManagerHelper::WriteLocalData("PlayerManager", cut));
    ASSERT_TRUE(File::WriteAllText(UserDataPrefs::FilePath(), cutStore));
    const std::vector<uint8_t> stored = *File::ReadAllBytes(File("PlayerManager"));
    SetWallClock(2026, 5, 6, 7, 8, 9);
    Restart();
    // Both files must really have been read in part, or the group below would have nothing to keep
    // aside.
    ASSERT_EQ(pool().GetModel<Proj_pemto::PlayerManager>()->data.name, "cut");
    ASSERT_EQ(UserDataPrefs::GetInt("a"), 1);
    const fs::path data = engine::Paths::persistentDataPath();
    // Has to lie outside the data folder, which is wiped and filled again from these states in
    // each round below.
    const fs::path steps = dataRoot().path() / "steps";
    std::vector<fs::path> states;
    // Copies the data folder as it stands, which is what a kill at this moment would leave behind.
    auto snapshot = [&] {
        const fs::path state = steps / std::to_string(states.size());
        fs::create_directories(state);
        fs::copy(data, state, fs::copy_options::recursive);
        states.push_back(state);
    };
    // The observer is called before each disk step, so state 0 is the disk before the first step
    // and state i the disk before step i + 1.
    FileManager::SetDiskStepObserver([&](const std::string&) { snapshot(); });
    pool().GetModel<Proj_pemto::PlayerManager>()->data.name = "saved";
    UserDataPrefs::SetInt("c", 3);
    {
        SaveGroup group;
        pool().SaveData();
        ASSERT_TRUE(UserDataPrefs::OnSave());
        EXPECT_TRUE(group.Commit());
    }
    // Detached once the save is done: it captures locals by reference, and the disk steps of the
    // restarts below would add states to the list being walked.
    FileManager::SetDiskStepObserver({});
    snapshot();
    // Two copies, the journal, four files, the journal's removal, and the end.
    ASSERT_GE(states.size(), 9u);
    // Finds the copies of one file by its name, whatever time they carry.
    const auto keptCopies = [](const std::string& file) {
        return File::GetFiles(File::GetDirectoryName(file), File::GetFileName(file) + ".corrupt-*");
    };
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("killed before step " + std::to_string(i + 1));
        // Starts from an empty folder, as files left by the round before would otherwise mix with
        // this state.
        fs::remove_all(data);
        fs::copy(states[i], data, fs::copy_options::recursive);
        // Checked before the restart, because the start may work off the journal and write the
        // files itself.
        EXPECT_TRUE(File::Exists(File("PlayerManager"))) << "the model's file or its replacement is on the disk";
        EXPECT_TRUE(File::Exists(UserDataPrefs::FilePath())) << "the store or its replacement is on the disk";
        Restart();
        const Proj_pemto::PlayerData& read = pool().GetModel<Proj_pemto::PlayerManager>()->data;
        // The coins are 5 in the cut file and in the new save alike, so they must be right after a
        // kill at any step. The name tells which of the two was read.
        EXPECT_EQ(read.coins.ToString(), "5");
        EXPECT_TRUE(read.name == "cut" || read.name == "saved") << read.name;
        // The new name shows that the file has been replaced, and from then on its copy must
        // exist. While the name is still "cut", the original is in place and no copy is required.
        if (read.name == "saved") {
            const std::vector<std::string> kept = keptCopies(File("PlayerManager"));
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(*File::ReadAllBytes(kept[0]), stored);
        }
        EXPECT_EQ(UserDataPrefs::GetInt("a"), 1);
        // The cut store has no "c", so a 3 marks the replaced store as the name marks the replaced
        // model file.
        if (UserDataPrefs::GetInt("c") == 3) {
            const std::vector<std::string> kept = keptCopies(UserDataPrefs::FilePath());
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(File::ReadAllText(kept[0]), cutStore);
        }
    }
}

TEST_F(DataManagerPoolTest, AnInterruptedModelSaveLeavesTheOldFile) {
    pool().GetModel<Proj_pemto::SkinManager>()->data.done = {"old"};
    pool().SaveData();
    // What a save leaves when it stops before its temporary file takes the place of the real one.
    // The next start must not read it.
    ASSERT_TRUE(File::WriteAllText(File("SkinManager") + ".tmp", "half"));
    Restart();
    EXPECT_EQ(pool().GetModel<Proj_pemto::SkinManager>()->data.done, (std::vector<std::string>{"old"}));
}

TEST_F(DataManagerPoolTest, ARealAccountUploadsAndAsksTheServer) {
    FakeLogin login;
    // Hands out a pointer to the local object, so the change of realAccount below is seen without
    // setting the source again.
    DataManagerBase::loginProcedureSource = [&] { return &login; };
    auto player = pool().GetModel<Proj_pemto::PlayerManager>();
    player->OnSave();
    // Without a real account the model is applied at once. No request goes out either, as the list
    // at the end of the test shows.
    player->UpdataData(true);
    EXPECT_TRUE(login.uploads.empty());
    EXPECT_EQ(player->applied, 1);

    login.realAccount = true;
    // Makes sure the file is absent, so that its absence after SaveData(false) shows that the save
    // went up without touching the disk.
    File::Delete(File("SkinManager"));
    pool().SaveData(false);
    EXPECT_EQ(login.uploads.size(), 3u);
    EXPECT_FALSE(File::Exists(File("SkinManager")));
    EXPECT_TRUE(player->writeLocal);
    // The key that no model has is passed over: the last upload is the one of TaskManager.
    pool().SaveModelsToServer({"TaskManager", "Unknown"});
    EXPECT_EQ(login.uploads.back().first, "TaskManager");
    EXPECT_FALSE(File::Exists(File("TaskManager")));
    pool().UpdateModelsByKey({"PlayerManager"});
    pool().UpdateData();
    // The first entry comes from UpdateModelsByKey, the other three from UpdateData.
    EXPECT_EQ(login.requests,
              (std::vector<std::string>{"PlayerManager", "PlayerManager", "TaskManager", "SkinManager"}));
}

TEST_F(DataManagerPoolTest, ServerDataIsAppliedAndWrittenEvenWithoutWriteLocal) {
    auto player = pool().GetModel<Proj_pemto::PlayerManager>();
    player->writeLocal = false;
    pool().OnServerData("PlayerManager", R"({"name":"server","coins":"12"})");
    player->writeLocal = true;
    EXPECT_EQ(player->data.name, "server");
    // The file holds the received text itself, not a fuller record that the model wrote from its
    // fields.
    EXPECT_EQ(DataManagerHelper::ReadLocalDataFile("PlayerManager"), R"({"name":"server","coins":"12"})");
    EXPECT_FALSE(log().Contains("server\""));
}

// The record read from the text the model has already read: the file is read once, and the text
// is kept aside or marked exactly as the reading form does.
TEST_F(DataManagerPoolTest, ARecordReadFromTheTextAlreadyReadIsCheckedAsTheFileIsAndReadsItOnce) {
    // The model under test is made by hand, but its game must be running so that the paths lead to
    // that game's folder.
    Restart("DwPuzzle");
    const struct {
        const char* text;
        bool record;      // a record is given
        const char* why;  // the error line ("" none)
        bool asideAtOnce; // moved aside as it is read, not at the next save
    } cases[] = {
        // The writer writes every field.
        {R"({"coins":"5","lastLogin":0,"volume":1,"ratio":0,"noAds":false,"name":"good","rank":{"value__":0},)"
         R"("stages":[],"items":{},"byChapter":{},"current":{"level":1,"stars":[]}})",
         true, "", false},
        // A field left out is damage, as a value that does not fit is.
        {R"({"coins":5,"name":"good"})", true, "KeptTextManager.txt holds values that do not fit", false},
        {R"({"coins":5,"lastLogin":NaN})", false, "KeptTextManager.txt does not parse", true},
        {"{}", false, "KeptTextManager.txt holds none of the record's fields", true},
        {R"({"coins":5,"name":"cut","stages":[{"level":1)", true, "KeptTextManager.txt is cut short", false},
        {R"({"coins":5,"volume":"loud"})", true, "KeptTextManager.txt holds values that do not fit", false},
    };
    const std::string aside = File("KeptTextManager") + ".corrupt-20260506-070809";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(DataManagerHelper::WriteLocalData("KeptTextManager", c.text));
        const std::vector<uint8_t> stored = *File::ReadAllBytes(File("KeptTextManager"));
        SetWallClock(2026, 5, 6, 7, 8, 9);
        Restart("DwPuzzle");
        log().Clear();
        // Made after the restart and outside the pool, so the one read counted below is the one in
        // OnInit.
        DwPuzzle::KeptTextManager model;
        model.OnInit();
        EXPECT_EQ(model.text, c.text);
        EXPECT_EQ(DataManagerHelper::LocalReads().at("KeptTextManager"), 1);
        EXPECT_EQ(model.record.has_value(), c.record);
        if (c.record) {
            EXPECT_EQ(model.record->coins.ToString(), "5");
        }
        // An empty text here marks the sound row, for which no error at all may be logged.
        if (*c.why) {
            EXPECT_EQ(log().CountContaining(c.why), 1);
        } else {
            EXPECT_EQ(log().Count(LogLevel::Error), 0);
        }
        EXPECT_EQ(File::Exists(aside), c.asideAtOnce);
        // For a file read only in part, this save is the moment when it is kept aside.
        model.OnSave();
        // Tests the first character of why, which is zero for an empty text. Damage of either kind
        // has a copy by now, made at the read or at the save; the sound file has none.
        const bool kept = c.asideAtOnce || *c.why;
        ASSERT_EQ(File::Exists(aside), kept);
        if (kept) {
            EXPECT_EQ(*File::ReadAllBytes(aside), stored);
            File::Delete(aside);
        }
    }
}

TEST_F(DataManagerPoolTest, TheLastSavesAsTheGameGoesAwayAreToldApart) {
    DwPuzzle::ReleaseWatcher::savedWhileReleasing.clear();
    Restart("DwPuzzle");
    pool().SaveData();
    pool().OnRelease();
    // SaveData runs while the pool is not releasing and gives false. OnRelease saves once more
    // with the flag up and gives true, and the flag is down again when it returns.
    EXPECT_EQ(DwPuzzle::ReleaseWatcher::savedWhileReleasing, (std::vector<bool>{false, true}));
    EXPECT_FALSE(pool().Releasing());
}

}  // namespace
}  // namespace GameFrame

REFLECT_DEFINE(::DwPuzzle::KeptTextManager)
REFLECT_DEFINE(::DwPuzzle::ReleaseWatcher)

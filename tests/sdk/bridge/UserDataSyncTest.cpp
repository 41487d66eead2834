/*
 * Drives the per-user data sync through a fake native layer: a test switches the user, feeds in
 * the server's version list and data records by hand, and checks state, versions and native calls.
 * Keys travel as a data name, an underscore and the user id. A version list is compared with the
 * local one, higher server versions become pending downloads, and received records reach the
 * managers when ApplyReceivedData runs. Two small managers in a reflected game namespace supply
 * the data, and the fixture resets the static state they share before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/GamePath.h"
#include "sdk/bridge/UserDataSync.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace SyncGame {

// The record both managers store; its JSON form is an object such as {"value":7}.
struct Counter {
    int32_t value = 0;
    REFLECT_ROOT(Counter, "SyncGame.Counter", FIELD(value))
};
REFLECT_DEFINE(Counter)

class CoinManager : public GameFrame::DataManagerBase {
public:
    // Tests set this field directly, which changes the data without raising its version; the
    // version moves only through BumpDataVersion or a download.
    Counter data;
    void OnInit() override { data = LoadLocalRecord<Counter>(); }
    void OnSave() override { SaveLocalData(GameFrame::Json::ToJson(data)); }
    void OnRelease() override { data = {}; }
    void UpdateDataCallBack(const std::string& json) override {
        // Text that does not parse as a Counter puts the data back to value 0 instead of keeping
        // the old value.
        data = GameFrame::Json::ToObject<Counter>(json).value_or(Counter{});
    }
    // Version lists name this manager by the bare class name, "CoinManager", not by the reflected
    // name with its namespace.
    REFLECT(CoinManager, "SyncGame.CoinManager", GameFrame::DataManagerBase)
};
REFLECT_DEFINE(CoinManager)

class StarManager : public GameFrame::DataManagerBase {
public:
    // A second model lets a test move one key and check that the other keeps its own version and
    // is not transferred with it.
    Counter data;
    void OnInit() override { data = LoadLocalRecord<Counter>(); }
    void OnSave() override { SaveLocalData(GameFrame::Json::ToJson(data)); }
    void OnRelease() override { data = {}; }
    void UpdateDataCallBack(const std::string& json) override {
        data = GameFrame::Json::ToObject<Counter>(json).value_or(Counter{});
    }
    REFLECT(StarManager, "SyncGame.StarManager", GameFrame::DataManagerBase)
};
REFLECT_DEFINE(StarManager)

}  // namespace SyncGame

namespace GameFrame {
namespace {

using engine::LogLevel;
using testing::FakeNative;

// The managers are declared under this name and the running game is set to it, so the two must
// agree for the pool to find both models.
constexpr const char* kGame = "Proj_pemto";

class UserDataSyncTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
        // A function-local static is initialised once per process, so the models are declared a
        // single time although SetUp runs for each test.
        static const bool declared = DataManagerPool::DeclareModel<SyncGame::CoinManager>(kGame) &&
                                     DataManagerPool::DeclareModel<SyncGame::StarManager>(kGame);
        (void)declared;
        native = FakeNative::Install();
        AppSetting::SetMineGameName(kGame);
        UserDataPrefs::OnInit();
        GamePath::Instance().FindMineGamePath();
        // Comes last because the managers' OnInit reads local records, which depend on the game
        // name, the prefs and the game path set up above.
        DataManagerPool::Instance().OnInit();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    // This state is static and outlives the fixture object. It is cleared at both ends so that a
    // login or a cached path from one test cannot reach the next.
    static void Reset() {
        AppSetting::ResetForTests();
        CLog::ResetForTests();
        GamePath::ResetForTests();
        // No one logged in until a test says so (the player store installs the real source).
        GamePath::SetLoginUserIdSource([] { return std::string(); });
        UserDataPrefs::ResetForTests();
        GlobalData::ResetForTests();
        DataManagerPool::ResetForTests();
        // The app installs the running game's login procedure; none in these runs.
        DataManagerBase::loginProcedureSource = []() -> LoginDataLink* { return nullptr; };
    }
    // Collects the first argument of the recorded calls to one method, in call order. A call
    // without arguments adds an empty string, so the size still equals the number of calls; a
    // first argument must hold a string.
    std::vector<std::string> Args(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& call : native->calls) {
            if (call.method == method) out.push_back(call.args.empty() ? "" : call.args[0].Get<std::string>());
        }
        return out;
    }
    // Looks the manager up in the pool on each use, so a test sees the instance the sync works on.
    std::shared_ptr<SyncGame::CoinManager> Coins() { return DataManagerPool::Instance().GetModel<SyncGame::CoinManager>(); }
    std::shared_ptr<FakeNative> native;
};

TEST_F(UserDataSyncTest, VersionListRoundTripsAndRejectsMalformedText) {
    const std::string text = UserDataSync::ToJson({{"A", 2}, {"B", 0}});
    EXPECT_EQ(text, R"([{"dataKey":"A","versionNumber":2},{"dataKey":"B","versionNumber":0}])");
    auto back = UserDataSync::ParseVersions(text);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0].dataKey, "A");
    EXPECT_EQ((*back)[0].versionNumber, 2);
    // In turn: not an array, an element that is not an object, a missing version number, the same
    // key twice, and text that is not JSON. One bad entry refuses the whole list.
    for (const char* bad : {"{}", "[1]", R"([{"dataKey":"A"}])", R"([{"dataKey":"A","versionNumber":1},{"dataKey":"A","versionNumber":2}])",
                            "nope"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(UserDataSync::ParseVersions(bad));
    }
}

TEST_F(UserDataSyncTest, FirstLoginAsksForTheServerListWithLocalKeysAtZero) {
    UserDataSync sync;
    sync.SwitchUser("u1", true, nullptr);
    EXPECT_EQ(sync.state(), DataSyncState::WaitServerDataVer);
    EXPECT_EQ(Args("loginGetUserDataStatic"), std::vector<std::string>{"GameDataVer_u1"});
    ASSERT_TRUE(sync.localVersions());
    EXPECT_EQ(sync.localVersions()->size(), 2u);
    EXPECT_EQ(GlobalData::LoginUserID(), "u1");
    // The version file is already written at login, before the server has answered, with a zero
    // entry for each declared manager.
    EXPECT_EQ(DataManagerHelper::ReadLocalDataFile("GameDataVer"),
              R"([{"dataKey":"CoinManager","versionNumber":0},{"dataKey":"StarManager","versionNumber":0}])");
    // The user id must not show up in this bracketed form at info level.
    EXPECT_FALSE(log().Contains(LogLevel::Info, "u1]"));
}

TEST_F(UserDataSyncTest, HigherServerVersionsDownloadAndFinishInOneFrameStep) {
    UserDataSync sync;
    int done = 0;
    sync.SwitchUser("u1", true, [&] { ++done; });
    // Drops the calls made by the login, so the upload check at the end sees only what the
    // download caused.
    native->calls.clear();
    sync.OnServerData("GameDataVer_u1",
                      R"([{"dataKey":"CoinManager","versionNumber":3},{"dataKey":"Gone","versionNumber":9}])");
    EXPECT_EQ(sync.state(), DataSyncState::Syning);
    // Server version 3 beats local version 0, so CoinManager is fetched. "Gone" has no local
    // manager and is dropped, and StarManager, at 0 and not in the server list, is not uploaded
    // either.
    EXPECT_EQ(sync.pendingDownloads(), std::vector<std::string>{"CoinManager"});
    EXPECT_TRUE(sync.pendingUploads().empty());
    EXPECT_FALSE(sync.serverVersions()->contains("Gone"));
    // A record for another user is ignored; if it were taken, the value could end as 99 instead of
    // 7.
    sync.OnServerData("CoinManager_u2", R"({"value":99})");
    sync.OnServerData("CoinManager_u1", R"({"value":7})");
    sync.ApplyReceivedData();
    EXPECT_EQ(Coins()->data.value, 7);
    EXPECT_EQ(sync.state(), DataSyncState::None);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sync.localVersions()->at("CoinManager").versionNumber, 3);
    // After a download only the version list goes up, not the record that just came down.
    EXPECT_EQ(Args("loginUploadUserDataStatic"), std::vector<std::string>{"GameDataVer_u1"});
}

TEST_F(UserDataSyncTest, EqualVersionsTransferNothingAndFinish) {
    UserDataSync sync;
    int done = 0;
    sync.SwitchUser("u1", true, [&] { ++done; });
    // Local versions are all 0 and the server lists none, which counts as no difference. The sync
    // finishes inside this call, without waiting for ApplyReceivedData.
    sync.OnServerData("GameDataVer_u1", "[]");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sync.state(), DataSyncState::None);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Login:本地数据与服务器数据没有差异，不需要上传下载数据"));
}

TEST_F(UserDataSyncTest, VersionListOutsideWaitingOrForAnotherUserIsIgnored) {
    UserDataSync sync;
    sync.SwitchUser("u1", true, nullptr);
    sync.OnServerData("GameDataVer_u2", "[]");
    EXPECT_EQ(sync.state(), DataSyncState::WaitServerDataVer);
    // A list that does not parse leaves the sync waiting, so a later good list can still be
    // handled.
    sync.OnServerData("GameDataVer_u1", "broken");
    EXPECT_EQ(sync.state(), DataSyncState::WaitServerDataVer);
    EXPECT_EQ(sync.receivedCount(), 0u);
}

TEST_F(UserDataSyncTest, GuestDataGoesUpToANewAccountWithoutServerData) {
    Coins()->data.value = 42;
    UserDataSync sync;
    sync.SwitchUser("u1", false, nullptr);
    EXPECT_TRUE(sync.mergeGuestData());
    native->calls.clear();
    sync.OnServerData("GameDataVer_u1", "");
    EXPECT_EQ(sync.state(), DataSyncState::Syning);
    // Both keys are queued although their versions are still 0: merging guest data uploads what
    // the version comparison alone would skip.
    EXPECT_EQ(sync.pendingUploads(), (std::vector<std::string>{"CoinManager", "StarManager"}));
    EXPECT_EQ(Coins()->data.value, 42);
    sync.BumpDataVersion("CoinManager");
    EXPECT_EQ(sync.localVersions()->at("CoinManager").versionNumber, 1);
    sync.OnUploadConfirmed("CoinManager_u1");
    sync.OnUploadConfirmed("StarManager_u1");
    // The confirmation takes over the local version at that moment. The bump raised it from 0 to 1
    // while the upload was pending, so the server entry becomes 1.
    EXPECT_EQ(sync.serverVersions()->at("CoinManager").versionNumber, 1);
    EXPECT_TRUE(sync.pendingUploads().empty());
    sync.ApplyReceivedData();
    EXPECT_EQ(sync.state(), DataSyncState::None);
}

TEST_F(UserDataSyncTest, IdleUploadConfirmationReuploadsTheServerList) {
    UserDataSync sync;
    sync.SwitchUser("u1", true, nullptr);
    sync.OnServerData("GameDataVer_u1", "[]");
    native->calls.clear();
    sync.BumpDataVersion("CoinManager");
    sync.OnUploadConfirmed("CoinManager_u1");
    EXPECT_EQ(Args("loginUploadUserDataStatic"), std::vector<std::string>{"GameDataVer_u1"});
    native->calls.clear();
    sync.OnUploadConfirmed("GameDataVer_u1");
    // Confirming the version list itself must send nothing; otherwise each confirmation would
    // start the next upload without end.
    EXPECT_TRUE(native->calls.empty());
}

TEST_F(UserDataSyncTest, SameUserTwiceDeletesNothingAndAsksAgain) {
    UserDataSync sync;
    sync.SwitchUser("u1", true, nullptr);
    Coins()->data.value = 5;
    // Puts the file on disk first, so that the second switch has something it could wrongly
    // delete.
    DataManagerPool::Instance().SaveData(true);
    const std::string file = GamePath::Instance().MineGameDataPath() + "CoinManager.txt";
    ASSERT_TRUE(engine::File::Exists(file));
    sync.SwitchUser("u1", true, nullptr);
    EXPECT_TRUE(engine::File::Exists(file));
    EXPECT_EQ(Args("loginGetUserDataStatic").size(), 2u);
}

TEST_F(UserDataSyncTest, EmptyIdTwiceOnlyCallsBackAndLogoutKeepsMemoryAsGuestData) {
    UserDataSync sync;
    int done = 0;
    sync.SwitchUser("", false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(native->calls.empty());
    sync.SwitchUser("u1", true, nullptr);
    Coins()->data.value = 8;
    sync.SwitchUser("", false, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(GlobalData::LoginUserID(), "");
    // The value 8 was never saved by the test itself; the logout writes it from memory to the data
    // of the logged-out state.
    EXPECT_NE(DataManagerHelper::ReadLocalDataFile("CoinManager").find("8"), std::string::npos);
}

TEST_F(UserDataSyncTest, UnusableUserIdSwitchesNothing) {
    UserDataSync sync;
    int done = 0;
    sync.SwitchUser("../evil", true, [&] { ++done; });
    // A refused id does not run the callback, unlike the repeated empty id, so a caller cannot
    // count on being called back here.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(sync.currentUserId(), "");
    EXPECT_TRUE(native->calls.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Login:用户ID格式错误"));
}

TEST_F(UserDataSyncTest, AVersionAtTheLargestValueStaysThereInsteadOfOverflowing) {
    UserDataSync sync;
    sync.SwitchUser("u1", true, nullptr);
    sync.OnServerData("GameDataVer_u1", R"([{"dataKey":"CoinManager","versionNumber":2147483647}])");
    sync.OnServerData("CoinManager_u1", R"({"value":7})");
    sync.ApplyReceivedData();
    ASSERT_EQ(sync.localVersions()->at("CoinManager").versionNumber, INT32_MAX);
    sync.BumpDataVersion("CoinManager");
    // Adding 1 to INT32_MAX would be signed overflow, which is undefined in C++. The version stays
    // put and an error is logged instead.
    EXPECT_EQ(sync.localVersions()->at("CoinManager").versionNumber, INT32_MAX);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "is at its largest value"));
    // The limit holds per key: StarManager still goes from 0 to 1.
    sync.BumpDataVersion("StarManager");
    EXPECT_EQ(sync.localVersions()->at("StarManager").versionNumber, 1);
}

TEST_F(UserDataSyncTest, IdsWithDotsAtSignsAndUnderscoresSyncLikeAnyOther) {
    // The ids test how a key is split. Cutting "CoinManager_a.b_c" at its last underscore would
    // give the user "c", and the id "GameDataVer" repeats the name of the version list. The loop
    // variable is a std::string so that the concatenations below work on strings, not on literals.
    for (const std::string id : {"player@example.com", "a.b_c", "GameDataVer"}) {
        SCOPED_TRACE(id);
        UserDataSync sync;
        int done = 0;
        sync.SwitchUser(id, true, [&] { ++done; });
        ASSERT_EQ(sync.state(), DataSyncState::WaitServerDataVer);
        EXPECT_FALSE(GamePath::Instance().MineGameDataPath().empty());
        sync.OnServerData("GameDataVer_" + id, R"([{"dataKey":"CoinManager","versionNumber":3}])");
        sync.OnServerData("CoinManager_" + id, R"({"value":11})");
        sync.ApplyReceivedData();
        EXPECT_EQ(Coins()->data.value, 11);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(sync.localVersions()->at("CoinManager").versionNumber, 3);
        // Logging out keeps memory as guest data, so the value is cleared first; the next id's 11
        // must then come from its own download.
        Coins()->data.value = 0;
        sync.SwitchUser("", true, nullptr);
    }
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(UserDataSyncTest, BumpBeforeAnyLoginOnlyLogs) {
    UserDataSync sync;
    // No version list is loaded before a login, so there is no entry to raise and the call ends in
    // an error line.
    sync.BumpDataVersion("CoinManager");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Login:本地数据版本错误，未找到DataKey[CoinManager]"));
}

}  // namespace
}  // namespace GameFrame

/*
 * Checks how a model's text goes to and from its save file, and how the keys used on the server
 * are built and taken apart. A write enciphers the text into a file under the folder that GamePath
 * works out from the game's name and the user's id, so the tests that log a user in ask GamePath
 * to work it out again. Refusals show as false or an empty result, some with an error in the log.
 * The log is also searched for texts that must not appear there.
 */
#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "tests/framework/kernel/data/FrameworkStateTest.h"

namespace GameFrame {
namespace {

using engine::File;
using engine::LogLevel;

class DataManagerHelperTest : public testing::FrameworkStateTest {
protected:
    void SetUp() override {
        FrameworkStateTest::SetUp();
        // The name comes first because the folder found at the end is derived from it.
        AppSetting::SetMineGameName("Proj_Brov3D");
        UserDataPrefs::OnInit();
        GamePath::Instance().FindMineGamePath();
    }
    std::string Root() const { return GamePath::Instance().RootPath(); }
};

TEST_F(DataManagerHelperTest, SaveFilesAreXxteaUnderTheSixLetterKey) {
    ASSERT_TRUE(DataManagerHelper::WriteLocalData("LevelManager", R"({"level":3})"));
    const std::vector<uint8_t> stored = *File::ReadAllBytes(Root() + "Proj_Brov3D/LevelManager.txt");
    // XXTEA works on 4-byte words: the 11 bytes of text fill three of them, and one more for the
    // length makes 16 bytes.
    EXPECT_EQ(stored.size(), 16u);
    // Each letter takes two bytes, low byte first as in UTF-16, so six letters give 12 bytes.
    const std::vector<uint8_t> key{'P', 0, 'e', 0, 'l', 0, 'v', 0, 'a', 0, 'r', 0};
    const std::optional<std::vector<uint8_t>> plain = XXTEAHelper::Decrypt(stored, key);
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), R"({"level":3})");
    EXPECT_EQ(DataManagerHelper::ReadLocalDataFile("LevelManager"), R"({"level":3})");
    // Looks for the lower-case field name of the content; the file name LevelManager does appear
    // in the log.
    EXPECT_FALSE(log().Contains("level"));
    EXPECT_TRUE(log().Contains("Login:读取本地数据文件=savePath:[LevelManager.txt]  str[11 bytes]"));
}

// No model writes an empty text, so an empty file is damage when it is read: writing one is
// refused, and the file there stays.
TEST_F(DataManagerHelperTest, AnEmptyTextIsNotWrittenAndMissingFilesReadEmpty) {
    EXPECT_FALSE(DataManagerHelper::WriteLocalData("EmptyManager", ""));
    EXPECT_FALSE(File::Exists(Root() + "Proj_Brov3D/EmptyManager.txt"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[EmptyManager]: the text to save is empty"));
    ASSERT_TRUE(DataManagerHelper::WriteLocalData("EmptyManager", R"({"level":3})"));
    EXPECT_FALSE(DataManagerHelper::WriteLocalData("EmptyManager", ""));
    EXPECT_EQ(DataManagerHelper::ReadLocalDataFile("EmptyManager"), R"({"level":3})");
    // Since an empty text is not written, an empty result cannot be mistaken for a real save.
    EXPECT_EQ(DataManagerHelper::ReadLocalDataFile("NoManager"), "");
    DataManagerHelper::DeleteLocalData("EmptyManager");
    EXPECT_FALSE(File::Exists(Root() + "Proj_Brov3D/EmptyManager.txt"));
}

TEST_F(DataManagerHelperTest, TheLoggedInUsersFilesLiveInTheirOwnFolder) {
    GlobalData::SetLoginUserID("u123");
    // Worked out again after the login, so that the path gains the user's folder.
    GamePath::Instance().FindMineGamePath();
    ASSERT_TRUE(DataManagerHelper::WriteLocalData("LevelManager", "{}"));
    EXPECT_TRUE(File::Exists(Root() + "Proj_Brov3D/u123/LevelManager.txt"));
    // The id is part of the path, so a log line with the full path would show it.
    EXPECT_FALSE(log().Contains("u123"));
}

TEST_F(DataManagerHelperTest, KeysAndFoldersThatAreNotPlainNamesAreRefused) {
    // A key becomes a file name, so an empty one, a step to the parent folder, a subfolder and a
    // dot are refused for writing and reading alike.
    for (const char* key : {"", "..", "../x", "a/b", "a.b"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(DataManagerHelper::WriteLocalData(key, "{}"));
        EXPECT_EQ(DataManagerHelper::ReadLocalDataFile(key), "");
    }
    // Now the key is fine and the folder is not: the id would climb two levels. The write must
    // fail, keep the id out of the log and leave no file under the root.
    GlobalData::SetLoginUserID("../../escape");
    GamePath::Instance().UpdateMineGamePath();
    EXPECT_FALSE(DataManagerHelper::WriteLocalData("LevelManager", "{}"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "存储本地文件发生异常"));
    EXPECT_FALSE(log().Contains("escape"));
    EXPECT_TRUE(File::GetFiles(Root(), "*", true).empty());
}

TEST_F(DataManagerHelperTest, DeleteGameDataDirEmptiesOnlyTheRunningGamesFolder) {
    ASSERT_TRUE(DataManagerHelper::WriteLocalData("LevelManager", "{}"));
    GlobalData::SetLoginUserID("u1");
    GamePath::Instance().FindMineGamePath();
    ASSERT_TRUE(DataManagerHelper::WriteLocalData("LevelManager", "{}"));
    // Stands beside the running game's folder, to show that the deletion stops at that folder's
    // edge.
    ASSERT_TRUE(File::WriteAllText(Root() + "UserData/keep.txt", "x"));
    DataManagerHelper::DeleteGameDataDir();
    EXPECT_TRUE(File::DirectoryExists(Root() + "Proj_Brov3D"));
    // Both saves are gone, the one made without a user and the one of u1, so the deletion covers
    // the whole game and not just the current user.
    EXPECT_TRUE(File::GetFiles(Root() + "Proj_Brov3D", "*", true).empty());
    EXPECT_TRUE(File::Exists(Root() + "UserData/keep.txt"));

    // With this name the folder to empty would lie above the root and take in the other folders,
    // so the call deletes nothing and logs an error.
    AppSetting::SetMineGameName("..");
    DataManagerHelper::DeleteGameDataDir();
    EXPECT_TRUE(File::Exists(Root() + "UserData/keep.txt"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "nothing is deleted"));
}

TEST_F(DataManagerHelperTest, ServerKeysRoundTripForEveryAcceptedDataKeyAndUserId) {
    // Data keys and user ids may both hold underscores: A_B with c_d_e joins to A_B_c_d_e, which
    // has four places to split. Knowing the id settles it, as the id is taken off the end together
    // with the underscore before it.
    const std::pair<const char*, const char*> cases[] = {
        {"PlayerManager", "u42"},     {"Player_Manager", "u42"}, {"PlayerManager", "u_42"},
        {"A_B", "c_d_e"},             {"GameDataVer", "a.b"},    {"X", "player@example.com"},
        {"CoinManager", "GameDataVer"}, {"K", "_"},
    };
    for (const auto& [dataKey, userId] : cases) {
        SCOPED_TRACE(std::string(dataKey) + " / " + userId);
        ASSERT_TRUE(GamePath::IsValidUserId(userId));
        const std::string key = DataManagerHelper::MakeServerKey(dataKey, userId);
        EXPECT_EQ(DataManagerHelper::SplitServerKey(key, userId), std::optional<std::string>(dataKey));
        // An id that the key does not end with gives nothing, not a wrong data key.
        EXPECT_EQ(DataManagerHelper::SplitServerKey(key, std::string(userId) + "x"), std::nullopt);
    }
    // In order: an empty key, the id alone, no data key before the underscore, a data key with a
    // dot, and an id with no underscore before it.
    for (const char* bad : {"", "u42", "_u42", "a.b_u42", "xu42"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DataManagerHelper::SplitServerKey(bad, "u42"), std::nullopt);
    }
}

TEST_F(DataManagerHelperTest, ServerKeysJoinAndSplitAtOneUnderscore) {
    EXPECT_EQ(DataManagerHelper::MakeServerKey("PlayerManager", "u42"), "PlayerManager_u42");
    EXPECT_EQ(DataManagerHelper::SplitServerKey("PlayerManager_u42"),
              std::make_pair(std::string("PlayerManager"), std::string("u42")));
    // Without the id the key must hold exactly one underscore: none leaves no id to find, and two
    // leave two possible splits.
    for (const char* bad : {"PlayerManager", "Player_Manager_u42", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DataManagerHelper::SplitServerKey(bad), std::nullopt);
    }
    EXPECT_TRUE(log().Contains(LogLevel::Error, "服务器上的数据类Key格式错误["));
    EXPECT_FALSE(log().Contains("u42"));
}

}  // namespace
}  // namespace GameFrame

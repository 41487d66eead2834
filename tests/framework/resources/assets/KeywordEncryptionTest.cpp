/*
 * Writes an encrypted name map to disk, runs the loading coroutine and checks which names then
 * translate. WriteMap encrypts plain text under the key GameConst gives out, and RunInit pumps
 * frames until the coroutine ends, so WriteMap has to come first when a test wants entries. The
 * entries live in static state, so a second RunInit within one test adds to what the first left
 * behind.
 */
#include "framework/resources/assets/KeywordEncryption.h"

#include <gtest/gtest.h>

#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

class KeywordEncryptionTest : public testing::AssetsTest {
protected:
    void WriteMap(std::string_view plain) {
        auto path = std::filesystem::path(KeywordEncryption::FilePath());
        ASSERT_TRUE(engine::File::CreateDirectory(path.parent_path()));
        std::string key = GameConst::PLXKey();
        ASSERT_TRUE(engine::File::WriteAllBytes(
            path, XXTEAHelper::Encrypt(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), key)));
    }
    // The coroutine advances only as frames run, hence the RunUntil. A failed ASSERT leaves just
    // this helper, and the calling test goes on.
    void RunInit() {
        auto routine = UpdateManager::Instance()->StartCoroutine(KeywordEncryption::Init());
        ASSERT_TRUE(RunUntil([&] { return routine.IsDone(); }));
    }
};

TEST_F(KeywordEncryptionTest, EntriesFollowTheLineRules) {
    // A line counts only with exactly one bar: "Two|bars|here" and "nobar" give no entry, so
    // GetValue returns the key itself. The key keeps its trailing space, so "Spaced " maps to x
    // while "Spaced" stays unmapped. The repeated Proj_pemto line loses to the first.
    WriteMap("Proj_pemto|pemto_dir\r\nEmpty|\nSpaced |x\nTwo|bars|here\nnobar\n\nProj_pemto|second\n");
    RunInit();
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Proj_pemto", "pemto_dir"}, {"Empty", ""}, {"Spaced", "Spaced"}, {"Spaced ", "x"}, {"Two", "Two"},
        {"nobar", "nobar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(KeywordEncryption::GetValue(c.key), c.value);
    }
}

TEST_F(KeywordEncryptionTest, SecondRunKeepsTheFirstValuesAndAddsNewKeys) {
    WriteMap("A|1\n");
    RunInit();
    WriteMap("A|2\nB|3\n");
    RunInit();
    EXPECT_EQ(KeywordEncryption::GetValue("A"), "1");
    EXPECT_EQ(KeywordEncryption::GetValue("B"), "3");
}

TEST_F(KeywordEncryptionTest, MissingOrUndecipherableFileLeavesKeysUnmapped) {
    RunInit();
    EXPECT_EQ(KeywordEncryption::GetValue("Proj_pemto"), "Proj_pemto");
    ASSERT_TRUE(engine::File::CreateDirectory(std::filesystem::path(KeywordEncryption::FilePath()).parent_path()));
    // Three bytes are less than one 4-byte XXTEA word, so the file cannot be deciphered.
    ASSERT_TRUE(engine::File::WriteAllText(KeywordEncryption::FilePath(), "xyz"));
    RunInit();
    EXPECT_TRUE(KeywordEncryption::Entries().empty());
}

TEST_F(KeywordEncryptionTest, ValuesThatWouldLeaveThePackagedFolderAreRefused) {
    WriteMap("A|../../etc\nB|/abs\nC|ok\n");
    RunInit();
    EXPECT_EQ(KeywordEncryption::GetValue("A"), "A");
    EXPECT_EQ(KeywordEncryption::GetValue("B"), "B");
    EXPECT_EQ(KeywordEncryption::GetValue("C"), "ok");
    // One error for each refused line; the good line after them is still taken.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2);
}

TEST_F(KeywordEncryptionTest, GameFolderOfTheStreamingPathsComesFromTheMap) {
    WriteMap("Proj_pemto|pm\n");
    RunInit();
    AppSetting::SetMineGameName("Proj_pemto");
    EXPECT_EQ(AppSetting::StreamingAssetsPath(), engine::Paths::streamingAssetsPath() + "/Android/pm/");
}

}  // namespace
}  // namespace GameFrame

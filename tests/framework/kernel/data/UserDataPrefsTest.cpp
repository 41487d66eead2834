/*
 * Runs the key-value store against a real file: values are set, saved, and read back after a
 * simulated restart of the app. Other tests write a damaged file by hand first, then check what is
 * loaded, what is logged and where the original text ends up. The wall clock is pinned in those
 * tests because the name of the kept-aside copy contains the time. Reading the file takes a reset
 * followed by OnInit, since OnInit on a loaded store leaves it alone.
 */
#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "tests/framework/kernel/data/FrameworkStateTest.h"
#include "tests/support/FullDisk.h"

namespace GameFrame {
namespace {

using engine::File;
using engine::LogLevel;

class UserDataPrefsTest : public testing::FrameworkStateTest {
protected:
    std::string Path() const { return UserDataPrefs::FilePath(); }
    // A new run of the app: the engine and every static start again over the same data root.
    void Restart() {
        RestartEngine();
        // Must come before OnInit: a store that still counts as initialized would keep its values
        // in memory and never look at the file.
        ResetAll();
        UserDataPrefs::OnInit();
    }
};

// Until OnInit runs, a read gives the caller's default, a write is dropped, and a save returns
// false without creating a file.
TEST_F(UserDataPrefsTest, BeforeOnInitEverythingIsNeutral) {
    EXPECT_EQ(UserDataPrefs::GetInt("k", 5), 5);
    UserDataPrefs::SetInt("k", 1);
    EXPECT_FALSE(UserDataPrefs::HasKey("k"));
    EXPECT_FALSE(UserDataPrefs::OnSave());
    EXPECT_FALSE(File::Exists(Path()));
}

TEST_F(UserDataPrefsTest, EachKeyHasThreeIndependentSlots) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetString("text", "v");
    // The result is 0, not the default 7: the key exists, and its integer slot starts at zero. The
    // string slot starts as null instead, so GetString below does fall back to its default.
    EXPECT_EQ(UserDataPrefs::GetInt("text", 7), 0);
    UserDataPrefs::SetInt("number", 3);
    EXPECT_EQ(UserDataPrefs::GetString("number", "dflt"), "dflt");
    UserDataPrefs::SetString("number", "three");
    UserDataPrefs::SetFloat("number", 0.5f);
    EXPECT_EQ(UserDataPrefs::GetInt("number"), 3);
    EXPECT_EQ(UserDataPrefs::GetString("number"), "three");
    EXPECT_EQ(UserDataPrefs::GetFloat("number"), 0.5f);
    // An empty key is ignored on write, so it never becomes an entry.
    UserDataPrefs::SetString("", "lost");
    EXPECT_FALSE(UserDataPrefs::HasKey(""));
    UserDataPrefs::DeleteKey("text");
    EXPECT_FALSE(UserDataPrefs::HasKey("text"));
}

TEST_F(UserDataPrefsTest, SavesTheDocumentedFileFormat) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("a", 3);
    UserDataPrefs::SetString("b", "x");
    UserDataPrefs::SetFloat("b", 0.25f);
    ASSERT_TRUE(UserDataPrefs::OnSave());
    // The exact text is compared, so member order and spacing count. An unset string is written as
    // null and unset numbers as 0. The value 0.25 has an exact binary form, so its text needs no
    // rounding.
    EXPECT_EQ(File::ReadAllText(Path()),
              R"({"UserDataList":[{"Key":"a","StrVar":null,"IntVar":3,"FloatVar":0},)"
              R"({"Key":"b","StrVar":"x","IntVar":0,"FloatVar":0.25}]})");
    UserDataPrefs::DeleteAll();
    ASSERT_TRUE(UserDataPrefs::OnSave());
    EXPECT_EQ(File::ReadAllText(Path()), R"({"UserDataList":[]})");
}

TEST_F(UserDataPrefsTest, ValuesSurviveARestart) {
    UserDataPrefs::OnInit();
    GlobalData::SetMusicGameVolume(0.3f);
    GlobalData::SetMineGameMainGame("Proj_pemto");
    UserDataPrefs::SetString("quoted", "say \"hi\"\nback\\slash");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    UserDataPrefs::SetInt("min", -2147483647 - 1);
    ASSERT_TRUE(UserDataPrefs::OnSave());
    Restart();
    EXPECT_EQ(GlobalData::MusicGameVolume(), 0.3f);
    EXPECT_EQ(GlobalData::MineGameMainGame(), "Proj_pemto");
    EXPECT_EQ(UserDataPrefs::GetString("quoted"), "say \"hi\"\nback\\slash");
    EXPECT_EQ(UserDataPrefs::GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(UserDataPrefsTest, ASecondOnInitDoesNotRereadTheFile) {
    UserDataPrefs::OnInit();
    // This value is never saved, so rereading the file in the second OnInit would lose it.
    UserDataPrefs::SetInt("k", 4);
    UserDataPrefs::OnInit();
    EXPECT_EQ(UserDataPrefs::GetInt("k"), 4);
    EXPECT_TRUE(log().Contains("UserDataPrefs已经初始化"));
}

TEST_F(UserDataPrefsTest, LaterDuplicatesWinAndEmptyKeysAreDropped) {
    GamePath::Instance();
    ASSERT_TRUE(File::WriteAllText(Path(), R"({"UserDataList":[{"Key":"k","IntVar":1},{"Key":"","IntVar":9},)"
                                           R"({"Key":"k","IntVar":2,"FloatVar":1e39}]})"));
    UserDataPrefs::OnInit();
    EXPECT_EQ(UserDataPrefs::GetInt("k"), 2);
    ASSERT_TRUE(UserDataPrefs::OnSave());
    // One entry remains for "k", with the later IntVar of 2. The number 1e39 is beyond the float
    // range, about 3.4e38, and ends up as 0.
    EXPECT_EQ(File::ReadAllText(Path()),
              R"({"UserDataList":[{"Key":"k","StrVar":null,"IntVar":2,"FloatVar":0}]})");
}

TEST_F(UserDataPrefsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    for (const char* broken : {"{\"UserDataList\":[{\"Key\":", "[1,2]", "", "not json", "{\"Other\":1}", "{}",
                               R"({"UserDataList":[{"Key":"k","StrVar":null,"IntVar":NaN,"FloatVar":0}]})",
                               R"({"UserDataList":[{"Key":"k","StrVar":none,"IntVar":1,"FloatVar":0}]})"}) {
        SCOPED_TRACE(broken);
        // Each round starts from a fresh run, which may load the file saved by the round before;
        // the log is cleared after it so that only this round's error can match.
        Restart();
        log().Clear();
        SetWallClock(2026, 1, 2, 3, 4, 5);
        ASSERT_TRUE(File::WriteAllText(Path(), broken));
        // Restart has already loaded the store, so it has to be reset again before OnInit will
        // read the broken text.
        UserDataPrefs::ResetForTests();
        UserDataPrefs::OnInit();
        // Holds for the last two texts as well, which do name "k" but contain a bare NaN or none.
        EXPECT_FALSE(UserDataPrefs::HasKey("k"));
        EXPECT_TRUE(log().Contains(LogLevel::Error, "UserData.txt cannot be parsed"));
        // The suffix is the pinned clock, 2026-01-02 03:04:05, as date and time digits.
        const std::string aside = Path() + ".corrupt-20260102-030405";
        EXPECT_EQ(File::ReadAllText(aside), broken);
        UserDataPrefs::SetInt("k", 1);
        ASSERT_TRUE(UserDataPrefs::OnSave());
        // Checked again after a save, which must write the new store without touching the copy.
        EXPECT_EQ(File::ReadAllText(aside), broken);
        // The clock is the same in every round, so a copy left here would already hold the next
        // round's name.
        File::Delete(aside);
    }
}

// The brace stands where an entry should begin. Reaching the checks at all shows that the parser
// stopped; the store then counts as loaded and the text is kept aside.
TEST_F(UserDataPrefsTest, AClosingBraceInsideTheListEndsTheLoadInsteadOfHanging) {
    SetWallClock(2026, 1, 2, 3, 4, 5);
    ASSERT_TRUE(File::WriteAllText(Path(), R"({"UserDataList":[}]})"));
    UserDataPrefs::OnInit();
    EXPECT_TRUE(UserDataPrefs::IsLoaded());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UserData.txt cannot be parsed"));
    EXPECT_EQ(File::ReadAllText(Path() + ".corrupt-20260102-030405"), R"({"UserDataList":[}]})");
}

// A store that reads only in part gives what it holds, and stays on disk untouched until the
// next save, which first moves it aside.
TEST_F(UserDataPrefsTest, AStoreReadOnlyInPartIsKeptAsideBeforeTheNextSave) {
    // In each text entry "a" is whole and the damage comes after it; why is the part of the logged
    // error that tells the kinds of damage apart.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"UserDataList":[{"Key":"a","StrVar":null,"IntVar":1,"FloatVar":0},{"Key":"b","StrVar":null,"IntVar":2)",
         "cut short"},
        {R"({"UserDataList":[{"Key":"a","StrVar":null,"IntVar":1,"FloatVar":0},{"Key":"b","IntVar":"two"}]})",
         "did not fit"},
        {R"({"UserDataList":[{"Key":"a","StrVar":null,"IntVar":1,"FloatVar":0},{"Key":"b","IntVar":null}]})",
         "did not fit"},
        {R"({"UserDataList":[{"Key":"a","StrVar":null,"IntVar":1,"FloatVar":0},{"Key":"b","FloatVar":}]})",
         "did not fit"},
        {R"({"UserDataList":[{"Key":"a","StrVar":null,"IntVar":1,"FloatVar":0},{"IntVar":2}]})",
         "had no key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        log().Clear();
        SetWallClock(2026, 1, 2, 3, 4, 5);
        ASSERT_TRUE(File::WriteAllText(Path(), c.text));
        UserDataPrefs::ResetForTests();
        UserDataPrefs::OnInit();
        EXPECT_EQ(UserDataPrefs::GetInt("a"), 1);
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.why));
        EXPECT_EQ(File::ReadAllText(Path()), c.text);
        const std::string aside = Path() + ".corrupt-20260102-030405";
        // Loading alone moves nothing; the copy appears only with the save below.
        EXPECT_FALSE(File::Exists(aside));
        UserDataPrefs::SetInt("c", 3);
        ASSERT_TRUE(UserDataPrefs::OnSave());
        EXPECT_EQ(File::ReadAllText(aside), c.text);
        ASSERT_TRUE(UserDataPrefs::OnSave());
        // The second save finds a file the store wrote itself, so it adds no further copy.
        EXPECT_EQ(File::GetFiles(File::GetDirectoryName(Path()), "*.corrupt-*").size(), 1u);
        File::Delete(aside);
        Restart();
        EXPECT_EQ(UserDataPrefs::GetInt("a"), 1);
        EXPECT_EQ(UserDataPrefs::GetInt("c"), 3);
    }
}

TEST_F(UserDataPrefsTest, AnInterruptedSaveLeavesTheOldFile) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("coins", 10);
    ASSERT_TRUE(UserDataPrefs::OnSave());
    // What a crash between writing and renaming leaves behind: a half-written temporary file.
    ASSERT_TRUE(File::WriteAllText(Path() + ".tmp", R"({"UserDataList":[{"Key":"coi)"));
    Restart();
    // The half-written .tmp is not read; the value comes from the last complete save.
    EXPECT_EQ(UserDataPrefs::GetInt("coins"), 10);
    UserDataPrefs::SetInt("coins", 11);
    // Also shows that a leftover .tmp does not block the next save.
    ASSERT_TRUE(UserDataPrefs::OnSave());
    Restart();
    EXPECT_EQ(UserDataPrefs::GetInt("coins"), 11);
}

TEST_F(UserDataPrefsTest, AFailedSaveIsLoggedAndKeepsTheOldFile) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("coins", 10);
    ASSERT_TRUE(UserDataPrefs::OnSave());
    UserDataPrefs::SetInt("coins", 20);
    {
        // The disk is full only while this object lives, so the block ends before the restart
        // reads the file.
        engine::testing::FullDisk full;
        EXPECT_FALSE(UserDataPrefs::OnSave());
    }
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UserData.txt could not be written"));
    Restart();
    // The 20 existed only in memory, so the restart brings back the 10 saved earlier.
    EXPECT_EQ(UserDataPrefs::GetInt("coins"), 10);
}

TEST_F(UserDataPrefsTest, TheLogGetsASummaryNotTheStore) {
    UserDataPrefs::OnInit();
    GlobalData::SetLoginUserID("user7781");
    UserDataPrefs::SetString("Proj_pemto_secret", "s3cr3t");
    ASSERT_TRUE(UserDataPrefs::OnSave());
    // The two keys are the login ID and the secret. The closing parenthesis is left out of the
    // match, so whatever follows the count is not checked.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "保存文件:UserData.txt (2 keys"));
    EXPECT_FALSE(log().Contains("user7781"));
    EXPECT_FALSE(log().Contains("s3cr3t"));
}

}  // namespace
}  // namespace GameFrame

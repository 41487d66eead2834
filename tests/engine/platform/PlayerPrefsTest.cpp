/*
 * Checks the key-value store behind PlayerPrefs: typed reads with defaults, saving and loading as
 * JSON, and what happens when a save fails or the file is broken. The store is static, so the
 * fixture opens it on a fresh path before each test and closes it afterwards. Round-trip tests set
 * values, save, then open again, since Open replaces what is in memory with what is on disk.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/platform/File.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/FullDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The file does not exist yet, so this also shows that opening a missing file succeeds.
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(file_)); }
    void TearDown() override { PlayerPrefs::Close(); }

    // Files in the temp folder whose name starts with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& f : File::GetFiles(dir_.path())) {
            // rfind with position 0 tries only the start of the name, so a prefix found further in
            // does not count.
            if (File::GetFileName(f).rfind(prefix, 0) == 0) out.push_back(f);
        }
        return out;
    }

    // Members are built in this order: the log capture first, so it hears messages from SetUp on,
    // and dir_ before file_, which is made from it.
    test::LogCapture log_;
    test::TempDir dir_;
    fs::path file_ = dir_ / "prefs.json";
};

TEST_F(PlayerPrefsTest, MissingKeysGiveDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("none", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_EQ(PlayerPrefs::GetString("none", "fallback"), "fallback");
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

TEST_F(PlayerPrefsTest, TypeMismatchGivesDefault) {
    PlayerPrefs::SetString("s", "12");
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 2.5f);
    // Reads do not convert: the text "12" is not parsed, the int 3 is not widened to float and 2.5
    // is not cut to 2. Each gives the caller's default although the key exists.
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
}

TEST_F(PlayerPrefsTest, SettingAgainReplacesValueAndType) {
    PlayerPrefs::SetInt("k", 1);
    // A key holds one value whatever its type, so the string replaces the int instead of standing
    // beside it.
    PlayerPrefs::SetString("k", "now a string");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "now a string");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SaveThenOpenRestoresEveryValue) {
    PlayerPrefs::SetInt("min", std::numeric_limits<int32_t>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int32_t>::max());
    PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON has no number for infinity or NaN, so these two check that the file carries them in
    // some other form.
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("text", "quote \" back\\slash \n new line, z\xc3\xa9ro");
    PlayerPrefs::SetString("", "empty key");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(File::GetFiles(dir_.path()), (std::vector<std::string>{file_.generic_string()})) << "no temporary file is left";

    PlayerPrefs::Close();
    // Close empties the store, so the values read below can only come from the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("min"));
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN never equals itself, so EXPECT_EQ would fail here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("text"), "quote \" back\\slash \n new line, z\xc3\xa9ro");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(PlayerPrefsTest, OpenDropsUnsavedChanges) {
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("unsaved", 2);
    PlayerPrefs::Open(file_);
    EXPECT_TRUE(PlayerPrefs::HasKey("saved"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, SaveCreatesMissingFolder) {
    fs::path nested = dir_ / "a" / "b" / "prefs.json";
    PlayerPrefs::Open(nested);
    PlayerPrefs::SetInt("x", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Open(nested);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 5);
}

TEST_F(PlayerPrefsTest, SaveWithoutOpenedFileKeepsValuesInMemory) {
    PlayerPrefs::Close();
    PlayerPrefs::SetInt("x", 1);
    // With no file open, Save reports failure but leaves the values readable.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    EXPECT_TRUE(PlayerPrefs::path().empty());
}

TEST_F(PlayerPrefsTest, FailedSaveLogsAndKeepsOldFile) {
    PlayerPrefs::SetInt("x", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("x", 2);
    {
        // The guard lives only for this one save. The failed attempt must leave the earlier file
        // whole, so opening it again gives 1 and not the unsaved 2.
        engine::testing::FullDisk full;
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_TRUE(log_.HasError("not saved"));
    PlayerPrefs::Open(file_);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}

TEST_F(PlayerPrefsTest, BrokenFileIsKeptAsideAndStoreStartsEmpty) {
    // One bad entry makes the whole file count as broken. 4294967296 is 2 to the power 32, which
    // cut to 32 bits would become 0 instead of being refused. An empty file is broken too, unlike
    // a missing one.
    struct Case {
        const char* name;
        const char* contents;
    };
    const Case cases[] = {
        {"not json", "{\"a\": {\"type\": \"int\", "},
        {"not an object", "[1, 2, 3]"},
        {"entry not an object", "{\"a\": 5}"},
        {"unknown type", "{\"a\": {\"type\": \"bool\", \"value\": true}}"},
        {"int out of range", "{\"a\": {\"type\": \"int\", \"value\": 4294967296}}"},
        {"int given as text", "{\"a\": {\"type\": \"int\", \"value\": \"5\"}}"},
        {"float given as word", "{\"a\": {\"type\": \"float\", \"value\": \"big\"}}"},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies set aside by earlier cases are removed and the log is cleared, so the one file
        // and one error counted below belong to this case alone.
        for (const auto& f : FilesStartingWith("prefs.json.corrupt-")) fs::remove(f);
        log_.Clear();
        ASSERT_TRUE(File::WriteAllText(file_, c.contents));
        // This unsaved value shows that a failed Open also empties the store.
        PlayerPrefs::SetInt("stale", 1);

        EXPECT_FALSE(PlayerPrefs::Open(file_));
        EXPECT_FALSE(PlayerPrefs::HasKey("stale"));
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(log_.errors(), 1);
        // The broken file is moved, not copied: its old name is free again and its contents
        // survive under the new one.
        EXPECT_FALSE(fs::exists(file_));
        auto aside = FilesStartingWith("prefs.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(File::ReadAllText(aside[0]), c.contents);

        // The store still works and saves a fresh file.
        PlayerPrefs::SetInt("fresh", 1);
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    }
}

TEST_F(PlayerPrefsTest, HandWrittenFileIsRead) {
    ASSERT_TRUE(File::WriteAllText(file_, R"({
        "music": {"type": "float", "value": 0.25},
        "level": {"type": "int", "value": 12},
        "name": {"type": "string", "value": "Ann"}
    })"));
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    // 0.25 has an exact float form, so plain equality holds.
    EXPECT_EQ(PlayerPrefs::GetFloat("music"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
}

}  // namespace
}  // namespace engine

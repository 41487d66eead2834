#include "engine/platform/File.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
protected:
    std::string P(const std::string& name) const { return (dir_ / name).generic_string(); }
    test::LogCapture log_;
    test::TempDir dir_;
};

TEST_F(FileTest, TextRoundTripsIncludingNulAndNonAscii) {
    const std::string text("line1\nzw\xc3\xb6lf\0tail\r\n", 18);
    ASSERT_TRUE(File::WriteAllText(P("a.txt"), text));
    auto back = File::ReadAllText(P("a.txt"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, text);
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(FileTest, BytesRoundTripLargerThanOneChunk) {
    std::vector<uint8_t> bytes(200 * 1024 + 7);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + 7);
    ASSERT_TRUE(File::WriteAllBytes(P("b.bin"), bytes));
    auto back = File::ReadAllBytes(P("b.bin"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
}

TEST_F(FileTest, EmptyFileReadsAsEmpty) {
    ASSERT_TRUE(File::WriteAllText(P("empty"), ""));
    EXPECT_EQ(File::ReadAllText(P("empty")), std::string());
    EXPECT_EQ(File::ReadAllBytes(P("empty")), std::vector<uint8_t>());
}

TEST_F(FileTest, WriteReplacesWholeFileAndLeavesNoTemp) {
    ASSERT_TRUE(File::WriteAllText(P("a.txt"), "a much longer first version"));
    ASSERT_TRUE(File::WriteAllText(P("a.txt"), "short"));
    EXPECT_EQ(File::ReadAllText(P("a.txt")), "short");
    EXPECT_FALSE(fs::exists(P("a.txt.tmp")));
}

TEST_F(FileTest, ReadingMissingOrFolderLogsAndGivesNothing) {
    EXPECT_FALSE(File::ReadAllText(P("missing.txt")));
    EXPECT_TRUE(log_.HasError("missing.txt"));
    log_.Clear();
    EXPECT_FALSE(File::ReadAllBytes(dir_.path()));
    EXPECT_TRUE(log_.HasError("folder"));
}

TEST_F(FileTest, WriteIntoMissingFolderFailsAndLogs) {
    EXPECT_FALSE(File::WriteAllText(P("no/such/dir/a.txt"), "x"));
    EXPECT_TRUE(log_.HasError("a.txt"));
}

TEST_F(FileTest, FailedWriteKeepsOldContents) {
    ASSERT_TRUE(File::WriteAllText(P("keep.txt"), "old"));
    // A folder where the temp file must go makes the write fail before touching the target.
    fs::create_directory(P("keep.txt.tmp"));
    EXPECT_FALSE(File::WriteAllText(P("keep.txt"), "new"));
    EXPECT_EQ(File::ReadAllText(P("keep.txt")), "old");
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(FileTest, WriteOverFolderIsRefused) {
    fs::create_directory(P("d"));
    EXPECT_FALSE(File::WriteAllText(P("d"), "x"));
    EXPECT_TRUE(fs::is_directory(P("d")));
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(FileTest, AppendCreatesThenAppends) {
    ASSERT_TRUE(File::AppendAllText(P("log.txt"), "one\n"));
    ASSERT_TRUE(File::AppendAllText(P("log.txt"), "two\n"));
    EXPECT_EQ(File::ReadAllText(P("log.txt")), "one\ntwo\n");
    EXPECT_FALSE(File::AppendAllText(P("missing/log.txt"), "x"));
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(FileTest, ExistsDistinguishesFilesAndFolders) {
    File::WriteAllText(P("f"), "x");
    fs::create_directory(P("d"));
    EXPECT_TRUE(File::Exists(P("f")));
    EXPECT_FALSE(File::Exists(P("d")));
    EXPECT_FALSE(File::Exists(P("none")));
    EXPECT_TRUE(File::DirectoryExists(P("d")));
    EXPECT_FALSE(File::DirectoryExists(P("f")));
    EXPECT_FALSE(File::DirectoryExists(P("none")));
}

TEST_F(FileTest, CreateDirectoryMakesParentsAndAcceptsExisting) {
    EXPECT_TRUE(File::CreateDirectory(P("x/y/z")));
    EXPECT_TRUE(File::DirectoryExists(P("x/y/z")));
    EXPECT_TRUE(File::CreateDirectory(P("x/y/z")));
    File::WriteAllText(P("file"), "x");
    EXPECT_FALSE(File::CreateDirectory(P("file")));
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(FileTest, DeleteRemovesFilesAndToleratesMissing) {
    File::WriteAllText(P("f"), "x");
    EXPECT_TRUE(File::Delete(P("f")));
    EXPECT_FALSE(File::Exists(P("f")));
    EXPECT_TRUE(File::Delete(P("f")));
    EXPECT_EQ(log_.errors(), 0);
    fs::create_directory(P("d"));
    EXPECT_FALSE(File::Delete(P("d")));
    EXPECT_TRUE(File::DirectoryExists(P("d")));
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(FileTest, DeleteDirectoryIsRecursive) {
    File::CreateDirectory(P("d/e"));
    File::WriteAllText(P("d/e/f.txt"), "x");
    File::WriteAllText(P("plain"), "x");
    EXPECT_TRUE(File::DeleteDirectory(P("d")));
    EXPECT_FALSE(fs::exists(P("d")));
    EXPECT_TRUE(File::DeleteDirectory(P("d")));
    EXPECT_FALSE(File::DeleteDirectory(P("plain")));
    EXPECT_TRUE(File::Exists(P("plain")));
}

TEST_F(FileTest, MoveAndCopyRespectOverwrite) {
    File::WriteAllText(P("a"), "A");
    File::WriteAllText(P("b"), "B");

    EXPECT_FALSE(File::Copy(P("a"), P("b")));
    EXPECT_EQ(File::ReadAllText(P("b")), "B");
    EXPECT_TRUE(File::Copy(P("a"), P("b"), true));
    EXPECT_EQ(File::ReadAllText(P("b")), "A");
    EXPECT_TRUE(File::Copy(P("a"), P("c")));
    EXPECT_TRUE(File::Exists(P("a")));

    File::WriteAllText(P("b"), "B");
    EXPECT_FALSE(File::Move(P("a"), P("b")));
    EXPECT_TRUE(File::Exists(P("a")));
    EXPECT_TRUE(File::Move(P("a"), P("b"), true));
    EXPECT_FALSE(File::Exists(P("a")));
    EXPECT_EQ(File::ReadAllText(P("b")), "A");
    EXPECT_TRUE(File::Move(P("b"), P("moved")));
    EXPECT_EQ(File::ReadAllText(P("moved")), "A");
    EXPECT_EQ(log_.errors(), 2);
}

TEST_F(FileTest, MoveAndCopyOfMissingSourceFail) {
    EXPECT_FALSE(File::Move(P("none"), P("x")));
    EXPECT_FALSE(File::Copy(P("none"), P("x")));
    EXPECT_FALSE(File::Exists(P("x")));
    EXPECT_EQ(log_.errors(), 2);
}

TEST_F(FileTest, GetFilesFiltersByPatternSortedAndOptionallyRecursive) {
    File::CreateDirectory(P("root/sub/deeper"));
    for (const char* f : {"root/b.txt", "root/a.txt", "root/c.json", "root/sub/d.txt", "root/sub/deeper/e.txt"}) {
        File::WriteAllText(P(f), "x");
    }
    EXPECT_EQ(File::GetFiles(P("root"), "*.txt"), (std::vector<std::string>{P("root/a.txt"), P("root/b.txt")}));
    EXPECT_EQ(File::GetFiles(P("root")).size(), 3u);
    EXPECT_EQ(File::GetFiles(P("root"), "*.txt", true),
              (std::vector<std::string>{P("root/a.txt"), P("root/b.txt"), P("root/sub/d.txt"),
                                        P("root/sub/deeper/e.txt")}));
    EXPECT_EQ(File::GetDirectories(P("root")), (std::vector<std::string>{P("root/sub")}));
    EXPECT_EQ(File::GetDirectories(P("root"), "*", true),
              (std::vector<std::string>{P("root/sub"), P("root/sub/deeper")}));
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(FileTest, GetFilesOfMissingFolderLogsAndIsEmpty) {
    EXPECT_TRUE(File::GetFiles(P("none")).empty());
    EXPECT_TRUE(File::GetDirectories(P("none")).empty());
    EXPECT_EQ(log_.errors(), 2);
}

TEST(FilePattern, MatchesGlobs) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"a.txt", "*.txt", true},     {"a.txt.bak", "*.txt", false}, {"a.txt", "*", true},
        {"", "*", true},              {"", "?", false},              {"abc", "a?c", true},
        {"ac", "a?c", false},         {"level-10.json", "level-*.json", true},
        {"a.b.c", "*.*.*", true},     {"aaab", "*a*b", true},        {"abc", "abc", true},
        {"abc", "ab", false},         {"ab", "abc", false},          {"xyz", "*z*", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(File::MatchesPattern(c.name, c.pattern), c.matches);
    }
}

TEST(FilePathStrings, SplitLikeDotNetPath) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* extension;
        const char* stem;
        const char* directory;
    };
    const Case cases[] = {
        {"a/b/c.txt", "c.txt", ".txt", "c", "a/b"},
        {"c.txt", "c.txt", ".txt", "c", ""},
        {"/c.txt", "c.txt", ".txt", "c", "/"},
        {"/", "", "", "", ""},
        {"a/b/", "", "", "", "a/b"},
        {"a/archive.tar.gz", "archive.tar.gz", ".gz", "archive.tar", "a"},
        {"a/.hidden", ".hidden", ".hidden", "", "a"},
        {"a/noext", "noext", "", "noext", "a"},
        {"a/trailing.", "trailing.", "", "trailing", "a"},
        {"a.d/file", "file", "", "file", "a.d"},
        {"a//b", "b", "", "b", "a"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(File::GetFileName(c.path), c.fileName);
        EXPECT_EQ(File::GetExtension(c.path), c.extension);
        EXPECT_EQ(File::GetFileNameWithoutExtension(c.path), c.stem);
        EXPECT_EQ(File::GetDirectoryName(c.path), c.directory);
    }
}

TEST(FilePathStrings, CombineJoinsWithOneSeparator) {
    EXPECT_EQ(File::Combine("a", "b"), "a/b");
    EXPECT_EQ(File::Combine("a/", "b"), "a/b");
    EXPECT_EQ(File::Combine("a", "/abs"), "/abs");
    EXPECT_EQ(File::Combine("", "b"), "b");
    EXPECT_EQ(File::Combine("a", ""), "a");
    EXPECT_EQ(File::Combine("root", "sub", "file.txt"), "root/sub/file.txt");
}

}  // namespace
}  // namespace engine

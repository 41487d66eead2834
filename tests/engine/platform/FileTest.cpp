/*
 * Exercises the File functions against a real temporary folder: whole-file reads and writes,
 * appends, folder handling, moves, copies, listings and path strings. FileTest gives each test a
 * fresh folder and a log capture, and most tests check both the result and the number of errors
 * logged, so a call that fails silently or complains without cause is caught. A group of tests
 * covers how writes go through a temporary file: a failed write keeps the old text, names differ
 * between calls and processes, and concurrent writers do not mix. The last tests need no disk, as
 * they only work on strings.
 */
#include "engine/platform/File.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/FullDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Members are destroyed in reverse order, so log_, declared first, still exists while dir_ is torn
// down. P gives a path inside the folder with forward slashes, the form in which the listings
// below are compared.
class FileTest : public ::testing::Test {
protected:
    std::string P(const std::string& name) const { return (dir_ / name).generic_string(); }
    test::LogCapture log_;
    test::TempDir dir_;
};

TEST_F(FileTest, TextRoundTripsIncludingNulAndNonAscii) {
    // The explicit length carries the text past the NUL; built from the bare literal, the string
    // would end at "lf".
    const std::string text("line1\nzw\xc3\xb6lf\0tail\r\n", 18);
    ASSERT_TRUE(File::WriteAllText(P("a.txt"), text));
    auto back = File::ReadAllText(P("a.txt"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, text);
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(FileTest, BytesRoundTripLargerThanOneChunk) {
    std::vector<uint8_t> bytes(200 * 1024 + 7);
    // As 31 is odd, each run of 256 bytes holds every byte value once (7, 38, 69, ...), so a byte
    // altered or dropped by text handling would show.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + 7);
    ASSERT_TRUE(File::WriteAllBytes(P("b.bin"), bytes));
    auto back = File::ReadAllBytes(P("b.bin"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
}

TEST_F(FileTest, EmptyFileReadsAsEmpty) {
    ASSERT_TRUE(File::WriteAllText(P("empty"), ""));
    // The result is an optional, and an empty optional does not equal an empty string. The
    // comparison thus tells an empty file from a failed read.
    EXPECT_EQ(File::ReadAllText(P("empty")), std::string());
    EXPECT_EQ(File::ReadAllBytes(P("empty")), std::vector<uint8_t>());
}

TEST_F(FileTest, WriteReplacesWholeFileAndLeavesNoTemp) {
    ASSERT_TRUE(File::WriteAllText(P("a.txt"), "a much longer first version"));
    // The second text is shorter on purpose: writing over the old bytes without cutting the file
    // would leave a tail of the first.
    ASSERT_TRUE(File::WriteAllText(P("a.txt"), "short"));
    EXPECT_EQ(File::ReadAllText(P("a.txt")), "short");
    // The whole folder is listed, so a temporary file left behind would appear as a second entry.
    EXPECT_EQ(File::GetFiles(dir_.path()), (std::vector<std::string>{P("a.txt")}));
}

TEST_F(FileTest, ReadingMissingOrFolderLogsAndGivesNothing) {
    EXPECT_FALSE(File::ReadAllText(P("missing.txt")));
    EXPECT_TRUE(log_.HasError("missing.txt"));
    // Cleared so that the next check can only be met by the message of the folder read.
    log_.Clear();
    EXPECT_FALSE(File::ReadAllBytes(dir_.path()));
    EXPECT_TRUE(log_.HasError("folder"));
}

TEST_F(FileTest, WriteIntoMissingFolderFailsAndLogs) {
    // Writing does not create parent folders; that is left to CreateDirectory.
    EXPECT_FALSE(File::WriteAllText(P("no/such/dir/a.txt"), "x"));
    EXPECT_TRUE(log_.HasError("a.txt"));
}

TEST_F(FileTest, FailedWriteKeepsOldContents) {
    ASSERT_TRUE(File::WriteAllText(P("keep.txt"), "old"));
    {
        // No room left: the temporary file cannot take the text, so the target is never touched.
        engine::testing::FullDisk full;
        EXPECT_FALSE(File::WriteAllText(P("keep.txt"), "new"));
    }
    // Read after the inner block has ended, so the full-disk condition no longer holds for this
    // and the checks below.
    EXPECT_EQ(File::ReadAllText(P("keep.txt")), "old");
    EXPECT_EQ(log_.errors(), 1);
    EXPECT_TRUE(log_.HasError("write failed"));
    EXPECT_EQ(File::GetFiles(dir_.path()), (std::vector<std::string>{P("keep.txt")})) << "the temporary file is removed";
}

// Each write has a temporary name of its own: another call, or another process, never gets the
// same one, so two writers of one file cannot write into each other's temporary file.
TEST_F(FileTest, TempNamesAreOwnedByOneWriter) {
    const File::Path first = File::TempPathFor(P("s.txt"));
    const File::Path second = File::TempPathFor(P("s.txt"));
    EXPECT_NE(first, second);
    for (const File::Path& name : {first, second}) {
        // The temporary file sits beside its target and so on the same file system, which a rename
        // needs.
        EXPECT_EQ(name.parent_path(), dir_.path()) << name;
        // rfind with position 0 only matches at the start, so this is a prefix test. A name looks
        // like s.txt.4321-7.tmp: target, process id, count.
        EXPECT_EQ(name.filename().string().rfind("s.txt." + std::to_string(::getpid()) + "-", 0), 0u) << name;
        EXPECT_EQ(name.extension(), ".tmp") << name;
    }
    // A second process counts from where this one stood, yet names its files by its own id.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // The fork copies the parent's memory, including any count kept there, so both processes would
    // go on from the same number.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child only builds the name, sends it through the pipe and leaves with _exit. It must
        // not return into the test runner or run the exit handlers copied from the parent.
        const std::string name = File::TempPathFor(P("s.txt")).string();
        const ssize_t written = ::write(pipe[1], name.data(), name.size());
        ::_exit(written == static_cast<ssize_t>(name.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string theirs;
    char chunk[256];
    // read returns 0 only when no write end is open any more, which is why the parent closes its
    // own copy first; otherwise this loop would wait for ever.
    for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) > 0;) theirs.append(chunk, static_cast<size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    // Waits for the child so that it does not stay a zombie, and makes sure it sent the whole name
    // before the name is judged.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Taken after the fork, so this is the parent's next name just as theirs was the child's; a
    // name made of the count alone could be the same in both.
    const File::Path mine = File::TempPathFor(P("s.txt"));
    EXPECT_NE(theirs, mine.string());
    EXPECT_NE(theirs.find("." + std::to_string(child) + "-"), std::string::npos) << theirs;
}

// A temporary file a killed writer left under the very name the next write would take is passed
// over, not written into nor removed.
TEST_F(FileTest, AStaleTempFileUnderTheNextNameIsPassedOver) {
    const std::string last = File::TempPathFor(P("s.txt")).filename().string();
    const size_t dash = last.rfind('-');
    // stoi stops at the dot: for s.txt.4321-7.tmp it reads 7 from "7.tmp", and next becomes 8.
    const int next = std::stoi(last.substr(dash + 1)) + 1;
    const std::string stale = P(last.substr(0, dash + 1) + std::to_string(next) + ".tmp");
    ASSERT_TRUE(File::WriteAllText(stale, "left by a killed write"));
    ASSERT_TRUE(File::WriteAllText(P("s.txt"), "whole"));
    EXPECT_EQ(File::ReadAllText(P("s.txt")), "whole");
    EXPECT_EQ(File::ReadAllText(stale), "left by a killed write");
    EXPECT_EQ(log_.errors(), 0);
}

// Writers of one file at the same time (threads here; processes share the same names' rule) each
// publish a whole file: a reader only ever sees one writer's text in full.
TEST_F(FileTest, WritersOfOneFileAtOnceNeverPublishAMixedFile) {
    const std::string path = P("shared.txt");
    constexpr int kWriters = 4;
    constexpr int kWrites = 60;
    std::vector<std::string> texts;
    // Each writer has its own letter and its own length (98304, 102403, 106502 and 110601 bytes),
    // so a mixture or a cut text equals none of the four.
    for (int w = 0; w < kWriters; ++w) texts.push_back(std::string(96 * 1024 + w * 4099, static_cast<char>('a' + w)));
    // The file exists before the threads start, so a reader that finds nothing has met a real gap
    // and not the time before the first write.
    ASSERT_TRUE(File::WriteAllText(path, texts[0]));
    std::atomic<int> running{kWriters};
    std::atomic<int> failedWrites{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        // w is captured by value because the loop goes on changing it while the thread runs; the
        // rest is shared by reference and outlives the threads, which are joined below.
        writers.emplace_back([&, w] {
            for (int i = 0; i < kWrites; ++i) {
                // Failures are only counted here and checked on the main thread after the join.
                if (!File::WriteAllText(path, texts[w])) ++failedWrites;
            }
            --running;
        });
    }
    int reads = 0;
    int mixed = 0;
    // The second condition ensures at least one read even if all writers finish before this loop
    // begins.
    while (running > 0 || reads == 0) {
        const std::optional<std::string> seen = File::ReadAllText(path);
        ++reads;
        // A failed read counts as mixed too: the target must stay readable at each moment while it
        // is being replaced.
        if (!seen || std::find(texts.begin(), texts.end(), *seen) == texts.end()) ++mixed;
    }
    // Joining comes before the checks, so that the counts are final and no writer still has a
    // temporary file open when the folder is listed.
    for (std::thread& t : writers) t.join();
    EXPECT_EQ(failedWrites, 0);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    const std::optional<std::string> last = File::ReadAllText(path);
    ASSERT_TRUE(last);
    // Which writer comes last is up to the scheduler, so any of the four texts will do.
    EXPECT_NE(std::find(texts.begin(), texts.end(), *last), texts.end());
    EXPECT_EQ(File::GetFiles(dir_.path()), (std::vector<std::string>{path})) << "no temporary file is left";
}

TEST_F(FileTest, WriteOverFolderIsRefused) {
    // Made with std::filesystem, so this setup does not depend on the File functions under test.
    fs::create_directory(P("d"));
    EXPECT_FALSE(File::WriteAllText(P("d"), "x"));
    EXPECT_TRUE(fs::is_directory(P("d")));
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(FileTest, AppendCreatesThenAppends) {
    ASSERT_TRUE(File::AppendAllText(P("log.txt"), "one\n"));
    ASSERT_TRUE(File::AppendAllText(P("log.txt"), "two\n"));
    EXPECT_EQ(File::ReadAllText(P("log.txt")), "one\ntwo\n");
    // Append creates a missing file but not a missing folder.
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
    // Asking again for a folder that exists succeeds and logs nothing; the one error counted below
    // comes from the file standing in the way.
    EXPECT_TRUE(File::CreateDirectory(P("x/y/z")));
    File::WriteAllText(P("file"), "x");
    EXPECT_FALSE(File::CreateDirectory(P("file")));
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(FileTest, DeleteRemovesFilesAndToleratesMissing) {
    File::WriteAllText(P("f"), "x");
    EXPECT_TRUE(File::Delete(P("f")));
    EXPECT_FALSE(File::Exists(P("f")));
    // A file that is already gone counts as deleted: the call returns true and logs no error.
    EXPECT_TRUE(File::Delete(P("f")));
    EXPECT_EQ(log_.errors(), 0);
    fs::create_directory(P("d"));
    // Delete is for files only and refuses even an empty folder; folders go through
    // DeleteDirectory.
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
    // The reverse of Delete: a plain file is refused and stays. The missing folder just before
    // counts as success.
    EXPECT_FALSE(File::DeleteDirectory(P("plain")));
    EXPECT_TRUE(File::Exists(P("plain")));
}

TEST_F(FileTest, MoveAndCopyRespectOverwrite) {
    File::WriteAllText(P("a"), "A");
    File::WriteAllText(P("b"), "B");

    // Overwriting is off unless asked for, so the existing target keeps its text.
    EXPECT_FALSE(File::Copy(P("a"), P("b")));
    EXPECT_EQ(File::ReadAllText(P("b")), "B");
    EXPECT_TRUE(File::Copy(P("a"), P("b"), true));
    EXPECT_EQ(File::ReadAllText(P("b")), "A");
    EXPECT_TRUE(File::Copy(P("a"), P("c")));
    EXPECT_TRUE(File::Exists(P("a")));

    // The copy has left "A" in b. Restoring "B" lets the check after the move tell a real
    // replacement from old contents.
    File::WriteAllText(P("b"), "B");
    EXPECT_FALSE(File::Move(P("a"), P("b")));
    EXPECT_TRUE(File::Exists(P("a")));
    EXPECT_TRUE(File::Move(P("a"), P("b"), true));
    EXPECT_FALSE(File::Exists(P("a")));
    EXPECT_EQ(File::ReadAllText(P("b")), "A");
    EXPECT_TRUE(File::Move(P("b"), P("moved")));
    EXPECT_EQ(File::ReadAllText(P("moved")), "A");
    // One error for the refused copy and one for the refused move; the calls that succeed log
    // nothing.
    EXPECT_EQ(log_.errors(), 2);
}

TEST_F(FileTest, MoveAndCopyOfMissingSourceFail) {
    EXPECT_FALSE(File::Move(P("none"), P("x")));
    EXPECT_FALSE(File::Copy(P("none"), P("x")));
    // A failed move or copy must not leave an empty target behind.
    EXPECT_FALSE(File::Exists(P("x")));
    EXPECT_EQ(log_.errors(), 2);
}

TEST_F(FileTest, GetFilesFiltersByPatternSortedAndOptionallyRecursive) {
    File::CreateDirectory(P("root/sub/deeper"));
    // b.txt is written before a.txt, so a listing in creation order would not pass for a sorted
    // one.
    for (const char* f : {"root/b.txt", "root/a.txt", "root/c.json", "root/sub/d.txt", "root/sub/deeper/e.txt"}) {
        File::WriteAllText(P(f), "x");
    }
    EXPECT_EQ(File::GetFiles(P("root"), "*.txt"), (std::vector<std::string>{P("root/a.txt"), P("root/b.txt")}));
    // With no pattern all files directly in the folder are listed: a.txt, b.txt and c.json, but
    // not the folder sub.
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
    // The result is an empty list, the same as for an empty folder, so only the log tells the two
    // apart.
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
    // The pattern must cover the whole name: * takes any run of characters, even none, and ? takes
    // exactly one. In "aaab" against "*a*b" the stars have to take up the extra letters before the
    // final b can match.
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
    // The extension starts at the last dot, so archive.tar.gz gives .gz, and .hidden is all
    // extension with an empty stem. A final dot gives no extension and is dropped from the stem.
    // The root has no directory of its own, while /c.txt has "/", and the doubled slash in a//b
    // does not stay in the directory.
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
    // An absolute second part replaces the first instead of being joined to it.
    EXPECT_EQ(File::Combine("a", "/abs"), "/abs");
    EXPECT_EQ(File::Combine("", "b"), "b");
    // An empty part adds no separator, so the result is "a" and not "a/".
    EXPECT_EQ(File::Combine("a", ""), "a");
    EXPECT_EQ(File::Combine("root", "sub", "file.txt"), "root/sub/file.txt");
}

}  // namespace
}  // namespace engine

// Saves made in one group reach the disk together: through one journal, replayed at the next
// start when a kill came between, kept aside when it is damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/SaveGroup.h"
#include "framework/resources/files/SaveJournal.h"
#include "tests/framework/resources/files/FilesTest.h"
#include "tests/support/FullDisk.h"

namespace GameFrame {
namespace {

using engine::File;
namespace fs = std::filesystem;

// Works on two saves in different folders, A and B. The tests set what FileManager reads, held
// saves included, against what engine::File finds on the disk, so the two must not be swapped in a
// check.
class SaveGroupTest : public testing::FilesTest {
protected:
    void TearDown() override {
        // An observer may hold a test's local variables by reference. Clearing it here, which also
        // happens after a failed ASSERT, keeps later saves from calling into variables that are
        // gone.
        FileManager::SetDiskStepObserver({});
        FilesTest::TearDown();
    }
    static std::string Root() { return GamePath::Instance().RootPath(); }
    static std::string A() { return Root() + "Proj_pemto/A.txt"; }
    static std::string B() { return Root() + "UserData/UserData.txt"; }
    static std::vector<fs::path> KeptJournals() {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(Root())) {
            // rfind with position 0 can match only at the start of the name, so this is a "begins
            // with" test; whatever follows ".corrupt-" is free.
            if (entry.path().filename().string().rfind(std::string(SaveJournal::FileName) + ".corrupt-", 0) == 0)
                kept.push_back(entry.path());
        }
        return kept;
    }
    // The app's next start over the same data folder: a fresh run, the journal completed first.
    void NextStart() {
        RestartEngine();
        ResetAll();
        files.CompleteInterruptedSaves();
    }
    static std::vector<fs::path> KeptAside(const std::string& file) {
        std::vector<fs::path> kept;
        const fs::path dir = fs::path(file).parent_path();
        // directory_iterator throws on a missing folder, so a missing one counts as nothing kept.
        if (!fs::is_directory(dir)) return kept;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().rfind(fs::path(file).filename().string() + ".corrupt-", 0) == 0)
                kept.push_back(entry.path());
        }
        return kept;
    }
    // What the journal on the disk holds, by path under the root.
    static std::map<std::string, std::string> JournalHolds() {
        std::map<std::string, std::string> holds;
        const std::optional<std::string> bytes = File::ReadAllText(FileManager::SaveJournalPath());
        // No journal gives an empty map, while one that cannot be decoded gives a "(damaged)"
        // entry, so a comparison can tell the two apart.
        if (!bytes) return holds;
        const std::optional<SaveJournal::Entries> entries = SaveJournal::Decode(Root(), *bytes);
        if (!entries) return {{"(damaged)", ""}};
        // Cuts the root off the front, so B's key is "UserData/UserData.txt" wherever the test's
        // data folder lies.
        for (const auto& [path, data] : *entries) holds[path.substr(Root().size())] = std::string(data.begin(), data.end());
        return holds;
    }
    FileManager& files = FileManager::Instance();
};

TEST_F(SaveGroupTest, HeldSavesAreReadBackAndReachTheDiskOnlyAtTheCommit) {
    // Saved before the observer is set, so this write is not among the recorded steps.
    ASSERT_TRUE(files.SaveFile(A(), "old a"));
    std::vector<std::string> steps;
    FileManager::SetDiskStepObserver([&](const std::string& path) { steps.push_back(path); });
    {
        SaveGroup group;
        ASSERT_TRUE(files.SaveFile(A(), "new a"));
        ASSERT_TRUE(files.SaveFileByEncrypt(B(), "store"));
        {
            // An inner group joins the outer one.
            SaveGroup inner;
            ASSERT_TRUE(files.SaveFile(A(), "newer a"));
            // The inner commit reports success but writes nothing; the empty step list below shows
            // that the saves wait for the outer group.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(steps.empty()) << "nothing reaches the disk before the outermost commit";
        // engine::File goes straight to the disk and still sees the old state, while the
        // FileManager reads below see the held saves.
        EXPECT_EQ(File::ReadAllText(A()), "old a");
        EXPECT_FALSE(File::Exists(B()));
        // This class's reads see what the group holds.
        EXPECT_EQ(files.ReadFileText(A()), "newer a");
        EXPECT_TRUE(files.IsFileExists(B()));
        EXPECT_EQ(files.ReadFilByEncrypt(B()), "store");
        EXPECT_TRUE(group.Commit());
    }
    // The order is what protects the saves: the journal is written first, then each file, and the
    // journal is removed last. A kill after the first step leaves a whole journal to replay. A
    // appears once although it was saved twice, because only its last content is written.
    EXPECT_EQ(steps, (std::vector<std::string>{FileManager::SaveJournalPath(), A(), B(), FileManager::SaveJournalPath()}));
    EXPECT_EQ(File::ReadAllText(A()), "newer a");
    EXPECT_EQ(files.ReadFilByEncrypt(B()), "store");
    EXPECT_FALSE(File::Exists(FileManager::SaveJournalPath()));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(SaveGroupTest, AJournalLeftByAKillIsCompletedAtTheNextStart) {
    ASSERT_TRUE(files.SaveFile(A(), "old a"));
    // Holds a zero, a newline and 255, so the journal has to carry raw bytes and not text.
    const std::vector<uint8_t> store = {0, 1, 2, '\n', 255};
    const std::string journal =
        SaveJournal::Encode(Root(), {{A(), {'n', 'e', 'w'}}, {B(), store}});
    // Putting the journal there by hand gives the state of a kill after the journal was written
    // but before a file was.
    ASSERT_TRUE(File::WriteAllText(FileManager::SaveJournalPath(), journal));
    files.CompleteInterruptedSaves();
    EXPECT_EQ(File::ReadAllText(A()), "new");
    EXPECT_EQ(File::ReadAllBytes(B()), store);
    EXPECT_FALSE(File::Exists(FileManager::SaveJournalPath()));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
    // A completed journal is reported as a warning, since no save was lost; errors are for
    // journals that could not be used.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "completed from SaveJournal.bin"));
    // Nothing left to do the next time.
    log().Clear();
    files.CompleteInterruptedSaves();
    EXPECT_EQ(log().lines().size(), 0u);
}

TEST_F(SaveGroupTest, ADamagedJournalIsKeptAsideAndWritesNothing) {
    const std::string whole = SaveJournal::Encode(Root(), {{A(), {'n', 'e', 'w'}}, {B(), {'s'}}});
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = whole;
    // Changes one byte of A's content and no length, so only a check over the bytes themselves can
    // notice it.
    flipped[flipped.find("new")] = 'N';
    // The first cut takes just the last 10 bytes, and still neither file may be written: a journal
    // is used whole or not at all. The empty file shows that a journal without bytes counts as
    // damaged, not as one without entries.
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() - 10)},
        {"cut in the middle of a file", whole.substr(0, whole.find("new") + 1)},
        {"a byte changed", flipped},
        {"empty", ""},
        {"another file's bytes", "{\"UserDataList\":[]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the state before the journal, so a write made in an earlier round cannot hide
        // or fake one in this round.
        ASSERT_TRUE(files.SaveFile(A(), "old a"));
        fs::remove(B());
        ASSERT_TRUE(File::WriteAllText(FileManager::SaveJournalPath(), c.bytes));
        log().Clear();
        files.CompleteInterruptedSaves();
        EXPECT_EQ(File::ReadAllText(A()), "old a");
        EXPECT_FALSE(File::Exists(B()));
        EXPECT_FALSE(File::Exists(FileManager::SaveJournalPath()));
        const std::vector<fs::path> kept = KeptJournals();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(File::ReadAllText(kept[0]), c.bytes) << "kept byte for byte";
        EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kept[0].filename().string()));
        // Removes the kept copy so that the next round again expects exactly one.
        fs::remove(kept[0]);
    }
    // Paths that would leave the root are refused, however whole the journal is.
    for (const std::string& path : {Root() + "../outside.txt", std::string("/tmp/outside.txt"),
                                    Root() + "a/../../outside.txt", Root() + "a//b.txt", Root()}) {
        SCOPED_TRACE(path);
        // Encode makes a journal that is whole, so nullopt can come only from the path. "a//b.txt"
        // would stay under the root but has an empty part, and the root itself names no file; both
        // are refused too.
        EXPECT_EQ(SaveJournal::Decode(Root(), SaveJournal::Encode(Root(), {{path, {'x'}}})), std::nullopt);
    }
}

// A group whose file B cannot be written (a folder stands where it goes) keeps the journal with
// B alone; whatever the run does next, the next two starts find no file older than its last save.
TEST_F(SaveGroupTest, AJournalKeptAfterAFailedWriteNeverTakesBackALaterSave) {
    const std::string blocked = B();
    struct Case {
        const char* what;
        bool failureStays;                 // the folder still stands at B's place afterwards
        std::function<void(FileManager&)> later;  // what the run does after the failed commit
        const char* a;                     // A after the next two starts
        std::optional<std::string> b;      // B after them (nullopt: no file)
        bool journalAfterLater;            // the journal is still on the disk before the next start
    };
    // In the first case A is written straight to the disk as "a 5000" while the journal holds only
    // B. The next start therefore writes "b bought" and leaves A alone; had the journal kept A as
    // well, it would bring back "a bought". Removing B, or emptying its folder, must drop its
    // entry too, or the next start would bring the file back.
    const Case cases[] = {
        {"A saved again outside a group", false, [](FileManager& f) { EXPECT_TRUE(f.SaveFile(A(), "a 5000")); },
         "a 5000", "b bought", true},
        {"B saved again outside a group", false, [](FileManager& f) { EXPECT_TRUE(f.SaveFile(B(), "b later")); },
         "a bought", "b later", false},
        {"both saved in a later group", false,
         [](FileManager& f) {
             // The newer B takes the place of the pending "b bought", so this commit leaves no
             // journal and the next start has nothing to replay over it.
             SaveGroup group;
             EXPECT_TRUE(f.SaveFile(A(), "a 5000"));
             EXPECT_TRUE(f.SaveFile(B(), "b later"));
             EXPECT_TRUE(group.Commit());
         },
         "a 5000", "b later", false},
        {"A saved in a later group", false,
         [](FileManager& f) {
             // This group does not touch B, yet its commit uses the same journal path. The pending
             // "b bought" must be carried along and not overwritten: B still ends as "b bought",
             // and the journal is already gone before the next start.
             SaveGroup group;
             EXPECT_TRUE(f.SaveFile(A(), "a 5000"));
             EXPECT_TRUE(group.Commit());
         },
         "a 5000", "b bought", false},
        {"B removed", false, [](FileManager& f) { f.DelFile(B()); }, "a bought", std::nullopt, false},
        {"B's folder emptied", false, [](FileManager& f) { f.DeletDir(Root() + "UserData"); }, "a bought",
         std::nullopt, false},
        {"B saved while the disk is full", false,
         [](FileManager& f) {
             // The disk is full only inside this lambda. The failed save must not cost the pending
             // entry: the journal stays with "b bought", which the next start can write.
             engine::testing::FullDisk full;
             EXPECT_FALSE(f.SaveFile(B(), "b lost"));
         },
         "a bought", "b bought", true},
        {"B still cannot be written when saved again", true,
         [](FileManager& f) {
             // Here the disk has room and only B's place is blocked, so the journal can take "b
             // later" in place of "b bought". The folder stays, so B never becomes a file and
             // nullopt is expected.
             EXPECT_TRUE(f.SaveFile(A(), "a 5000"));
             EXPECT_FALSE(f.SaveFile(B(), "b later"));
         },
         "a 5000", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also clears journals left or kept aside by the round before, which would otherwise add
        // to the counts at the end.
        fs::remove_all(Root());
        ASSERT_TRUE(files.SaveFile(A(), "a old"));
        // A folder at B's path makes B's write fail while A's succeeds, which gives a commit that
        // is only half done.
        ASSERT_TRUE(File::CreateDirectory(blocked));
        {
            SaveGroup group;
            ASSERT_TRUE(files.SaveFile(A(), "a bought"));
            ASSERT_TRUE(files.SaveFile(B(), "b bought"));
            // False means that not everything was written, not that nothing was: A already has its
            // new content.
            EXPECT_FALSE(group.Commit());
        }
        EXPECT_EQ(File::ReadAllText(A()), "a bought");
        // The journal holds only what did not reach the disk.
        EXPECT_EQ(JournalHolds(), (std::map<std::string, std::string>{{"UserData/UserData.txt", "b bought"}}));
        // With the folder gone B can be written again, by the run itself or by the next start.
        if (!c.failureStays) {
            ASSERT_TRUE(File::DeleteDirectory(blocked));
        }
        c.later(files);
        EXPECT_EQ(File::Exists(FileManager::SaveJournalPath()), c.journalAfterLater);
        if (c.failureStays) {
            // What B's latest save holds is what the journal now gives the next start.
            EXPECT_EQ(JournalHolds(), (std::map<std::string, std::string>{{"UserData/UserData.txt", "b later"}}));
        }
        // The first start completes the journal or sets it aside; the second shows that nothing is
        // replayed or logged again.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            log().Clear();
            NextStart();
            if (start == 2) {
                EXPECT_EQ(log().lines().size(), 0u) << "nothing is left to do";
            }
            EXPECT_EQ(File::ReadAllText(A()), c.a);
            // A missing file and, in the last case, the folder at B's place both come out as
            // nullopt.
            EXPECT_EQ(File::Exists(B()) ? File::ReadAllText(B()) : std::nullopt, c.b);
            EXPECT_FALSE(File::Exists(FileManager::SaveJournalPath()));
        }
        // A journal that still cannot be completed was kept aside, once.
        EXPECT_EQ(KeptJournals().size(), c.failureStays ? 1u : 0u);
    }
}

// A crafted or stale journal whose entries the disk does not let stand: the live saves stay as
// they are, what can be written is, and the journal is kept aside once with one error line.
TEST_F(SaveGroupTest, AJournalThatCannotBeCompletedIsKeptAsideOnceAndTakesNoSaveAway) {
    // Some entries below use this file as if it were a folder, so writing them would mean moving
    // the live save out of the way.
    const std::string live = Root() + "DwPuzzle/LevelManager.txt";
    const std::string folder = Root() + "DwPuzzle/Levels";
    struct Case {
        const char* what;
        std::string entry;
        const char* why;
    };
    // All these paths lie under the root, so decoding lets them through and the trouble shows only
    // at the write. Names of 300 characters exceed the 255 bytes that common file systems allow,
    // which gives a failure that no look at existing files or folders would foresee.
    const Case cases[] = {
        {"a part of its path is a save", live + "/sub.txt", "a part of its path is a file"},
        {"a part of its path is a save, deeper", live + "/a/b/sub.txt", "a part of its path is a file"},
        {"it names a folder", folder, "it names a folder"},
        {"an over-long name", Root() + "DwPuzzle/" + std::string(300, 'x') + ".txt", "could not be written"},
        {"an over-long folder", Root() + std::string(300, 'y') + "/a.txt", "could not be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Root());
        ASSERT_TRUE(files.SaveFile(live, "level 7"));
        ASSERT_TRUE(File::CreateDirectory(folder));
        // A file within the folder shows whether the folder was emptied or replaced to make room
        // for the entry.
        ASSERT_TRUE(File::WriteAllText(folder + "/inside.txt", "inside"));
        ASSERT_TRUE(files.SaveFile(A(), "a old"));
        // The bad entry comes first and A second, so stopping at the first failure would leave A
        // at "a old".
        const std::string journal = SaveJournal::Encode(Root(), {{c.entry, {'x'}}, {A(), {'n', 'e', 'w'}}});
        ASSERT_TRUE(File::WriteAllText(FileManager::SaveJournalPath(), journal));
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            log().Clear();
            NextStart();
            if (start == 2) {
                EXPECT_EQ(log().lines().size(), 0u) << "not tried again";
            }
            EXPECT_EQ(File::ReadAllText(live), "level 7");
            EXPECT_TRUE(KeptAside(live).empty()) << "the live save is not moved aside";
            EXPECT_EQ(File::ReadAllText(folder + "/inside.txt"), "inside");
            EXPECT_EQ(File::ReadAllText(A()), "new") << "the entry that can be written is";
            EXPECT_FALSE(File::Exists(FileManager::SaveJournalPath()));
            const std::vector<fs::path> kept = KeptJournals();
            // Checked after both starts: the second must not set aside another copy.
            ASSERT_EQ(kept.size(), 1u);
            // The kept journal has its bytes unchanged, including the entry for A that was
            // written.
            EXPECT_EQ(File::ReadAllText(kept[0]), journal);
            if (start == 1) {
                EXPECT_EQ(log().CountContaining("could not be completed"), 1);
                EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.why));
                EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kept[0].filename().string()));
            }
        }
        // Saving goes on as before.
        EXPECT_TRUE(files.SaveFile(live, "level 8"));
        EXPECT_EQ(File::ReadAllText(live), "level 8");
    }
}

TEST_F(SaveGroupTest, EncodedJournalsDecodeToWhatWasHeld) {
    // Covers a journal without entries, a file without bytes, and contents made of newlines or of
    // text like a closing line. A decoder that looked for line ends or markers inside the contents
    // would split them in the wrong place.
    const SaveJournal::Entries cases[] = {
        {},
        {{Root() + "a.txt", {}}},
        {{Root() + "Proj_Gearloft/guest/LocalFile/PlayerManager.txt", std::vector<uint8_t>(1000, '\n')},
         {Root() + "UserData/UserData.txt", {'E', 'N', 'D', ' ', '\n'}}},
    };
    for (const SaveJournal::Entries& entries : cases) {
        SCOPED_TRACE(entries.size());
        EXPECT_EQ(SaveJournal::Decode(Root(), SaveJournal::Encode(Root(), entries)), entries);
    }
}

}  // namespace
}  // namespace GameFrame

// Saves made in one group reach the disk together: through one journal, replayed at the next
// start when a kill came between, kept aside when it is damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/SaveGroup.h"
#include "framework/resources/files/SaveJournal.h"
#include "tests/framework/resources/files/FilesTest.h"

namespace GameFrame {
namespace {

using engine::File;
namespace fs = std::filesystem;

class SaveGroupTest : public testing::FilesTest {
protected:
    void TearDown() override {
        FileManager::SetDiskStepObserver({});
        FilesTest::TearDown();
    }
    static std::string Root() { return GamePath::Instance().RootPath(); }
    static std::string A() { return Root() + "Proj_pemto/A.txt"; }
    static std::string B() { return Root() + "UserData/UserData.txt"; }
    static std::vector<fs::path> KeptJournals() {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(Root())) {
            if (entry.path().filename().string().rfind(std::string(SaveJournal::FileName) + ".corrupt-", 0) == 0)
                kept.push_back(entry.path());
        }
        return kept;
    }
    FileManager& files = FileManager::Instance();
};

TEST_F(SaveGroupTest, HeldSavesAreReadBackAndReachTheDiskOnlyAtTheCommit) {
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
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(steps.empty()) << "nothing reaches the disk before the outermost commit";
        EXPECT_EQ(File::ReadAllText(A()), "old a");
        EXPECT_FALSE(File::Exists(B()));
        // This class's reads see what the group holds.
        EXPECT_EQ(files.ReadFileText(A()), "newer a");
        EXPECT_TRUE(files.IsFileExists(B()));
        EXPECT_EQ(files.ReadFilByEncrypt(B()), "store");
        EXPECT_TRUE(group.Commit());
    }
    EXPECT_EQ(steps, (std::vector<std::string>{FileManager::SaveJournalPath(), A(), B(), FileManager::SaveJournalPath()}));
    EXPECT_EQ(File::ReadAllText(A()), "newer a");
    EXPECT_EQ(files.ReadFilByEncrypt(B()), "store");
    EXPECT_FALSE(File::Exists(FileManager::SaveJournalPath()));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(SaveGroupTest, AJournalLeftByAKillIsCompletedAtTheNextStart) {
    ASSERT_TRUE(files.SaveFile(A(), "old a"));
    const std::vector<uint8_t> store = {0, 1, 2, '\n', 255};
    const std::string journal =
        SaveJournal::Encode(Root(), {{A(), {'n', 'e', 'w'}}, {B(), store}});
    ASSERT_TRUE(File::WriteAllText(FileManager::SaveJournalPath(), journal));
    files.CompleteInterruptedSaves();
    EXPECT_EQ(File::ReadAllText(A()), "new");
    EXPECT_EQ(File::ReadAllBytes(B()), store);
    EXPECT_FALSE(File::Exists(FileManager::SaveJournalPath()));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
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
    flipped[flipped.find("new")] = 'N';
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() - 10)},
        {"cut in the middle of a file", whole.substr(0, whole.find("new") + 1)},
        {"a byte changed", flipped},
        {"empty", ""},
        {"another file's bytes", "{\"UserDataList\":[]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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
        fs::remove(kept[0]);
    }
    // Paths that would leave the root are refused, however whole the journal is.
    for (const std::string& path : {Root() + "../outside.txt", std::string("/tmp/outside.txt"),
                                    Root() + "a/../../outside.txt", Root() + "a//b.txt", Root()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(SaveJournal::Decode(Root(), SaveJournal::Encode(Root(), {{path, {'x'}}})), std::nullopt);
    }
}

TEST_F(SaveGroupTest, EncodedJournalsDecodeToWhatWasHeld) {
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

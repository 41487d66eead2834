// A file standing where a save's folder belongs is kept aside, never deleted, and the save is
// written into the folder made in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/GamePath.h"
#include "tests/framework/resources/files/FilesTest.h"

namespace GameFrame {
namespace {

using engine::File;
namespace fs = std::filesystem;

// Puts a plain file at a path where a save needs a directory, saves through FileManager, then
// checks the new directory, the save's text, the bytes of the copy set aside and the error log.
// KeptCopies finds that copy by scanning the stray path's parent, so it is of use only after the
// save. The cases share the disk below the root and one log, which is why each case clears both
// before it saves. The second test covers the opposite start, a directory that already exists and
// must keep its other contents.
class StrayFileTest : public testing::FilesTest {
protected:
    // Every "<stray>.corrupt-*" beside the stray file's place.
    static std::vector<fs::path> KeptCopies(const fs::path& stray) {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(stray.parent_path())) {
            const std::string name = entry.path().filename().string();
            // Finding the prefix at index 0 makes this a starts-with test: "UserData.corrupt-1"
            // counts for "UserData", while "MyUserData.corrupt-1" does not.
            if (name.rfind(stray.filename().string() + ".corrupt-", 0) == 0) kept.push_back(entry.path());
        }
        return kept;
    }
};

TEST_F(StrayFileTest, AFileWhereTheSaveFolderBelongsIsKeptAsideByteForByte) {
    const std::string root = GamePath::Instance().RootPath();
    struct Case {
        const char* what;
        // Below the root: the stray file, and the save written past it.
        std::string stray;
        std::string save;
    };
    const Case cases[] = {
        {"the save's own folder", "Proj_pemto", "Proj_pemto/BallManager.txt"},
        {"a folder above the save's", "Proj_Gearloft", "Proj_Gearloft/guest/LocalFile/PlayerManager.txt"},
        {"the store's folder", "UserData", "UserData/UserData.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path stray = fs::path(root) / c.stray;
        // Removes a file or a whole directory and accepts a missing path, so the plain file can be
        // written here whatever was left behind.
        fs::remove_all(stray);
        ASSERT_TRUE(File::CreateDirectory(stray.parent_path()));
        const std::string bytes = std::string("player's bytes \x01\x02 of ") + c.what;
        ASSERT_TRUE(File::WriteAllText(stray, bytes));
        log().Clear();

        // The save path is joined by plain concatenation, so the root has to end with a separator.
        ASSERT_TRUE(FileManager::Instance().SaveFile(root + c.save, "new save"));

        EXPECT_TRUE(File::DirectoryExists(stray));
        EXPECT_EQ(File::ReadAllText(root + c.save), "new save");
        const std::vector<fs::path> kept = KeptCopies(stray);
        // Must stop the test on failure, because kept[0] is read next.
        ASSERT_EQ(kept.size(), 1u) << "the stray file is kept once, not deleted";
        EXPECT_EQ(File::ReadAllText(kept[0]), bytes);
        EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kept[0].filename().string()));
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, stray.string()));
        // The path is a directory by now, hence the recursive removal. A copy left behind would
        // make a later run in the same root count two.
        fs::remove_all(stray);
        for (const fs::path& each : kept) fs::remove(each);
    }
}

TEST_F(StrayFileTest, AFolderAlreadyInPlaceIsLeftAsItIs) {
    const std::string dir = engine::Paths::persistentDataPath() + "/kept/";
    ASSERT_TRUE(File::CreateDirectory(dir));
    ASSERT_TRUE(File::WriteAllText(dir + "other.txt", "other"));
    ASSERT_TRUE(FileManager::Instance().SaveFile(dir + "a.txt", "a"));
    EXPECT_EQ(File::ReadAllText(dir + "other.txt"), "other");
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace GameFrame

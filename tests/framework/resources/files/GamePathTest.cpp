/*
 * Checks which folders the app's data root gets and which game names and user ids may become part
 * of a path. A test sets the game name and the login source first, then asks GamePath to work out
 * or create folders, and compares the results with the disk and the log. Refused input must leave
 * the path empty and create nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "framework/resources/files/GamePath.h"
#include "tests/framework/resources/files/FilesTest.h"

namespace GameFrame {
namespace {

using engine::File;

class GamePathTest : public testing::FilesTest {
protected:
    // Built from the engine's data path, not from GamePath, so RootPath() is compared with a value
    // it did not produce.
    std::string Root() const { return engine::Paths::persistentDataPath() + "/LocalFile/"; }
};

TEST_F(GamePathTest, FirstUseBuildsTheBaseFolders) {
    GamePath& paths = GamePath::Instance();
    EXPECT_EQ(paths.RootPath(), Root());
    EXPECT_EQ(paths.LogPath(), Root() + "Log/");
    EXPECT_EQ(paths.UserDataPath(), Root() + "UserData/");
    for (const std::string& dir : {Root(), Root() + "Log/", Root() + "UserData/", Root() + "AssetsData/"}) {
        EXPECT_TRUE(File::DirectoryExists(dir)) << dir;
    }
    EXPECT_EQ(&GamePath::Instance(), &paths);
    EXPECT_EQ(GamePath::PlatformFolder(), "Android");
}

TEST_F(GamePathTest, GameFolderDependsOnTheLoggedInUser) {
    AppSetting::SetMineGameName("Proj_pemto");
    std::string user;
    // The source holds `user` by reference, so assigning to it below changes who is logged in
    // without installing a new source.
    GamePath::SetLoginUserIdSource([&] { return user; });
    GamePath& paths = GamePath::Instance();
    paths.UpdateMineGamePath();
    EXPECT_EQ(paths.MineGameDataPath(), Root() + "Proj_pemto/");
    // UpdateMineGamePath only works out the path; the folder is created by FindMineGamePath or
    // CreateUserFolder.
    EXPECT_FALSE(File::DirectoryExists(paths.MineGameDataPath()));
    user = "u-42_a";
    paths.UpdateMineGamePath();
    EXPECT_EQ(paths.MineGameDataPath(), Root() + "Proj_pemto/u-42_a/");
}

TEST_F(GamePathTest, FindMineGamePathCreatesTheGameAndPatchFolders) {
    AppSetting::SetMineGameName("DwPuzzle");
    GamePath& paths = GamePath::Instance();
    paths.FindMineGamePath();
    EXPECT_TRUE(File::DirectoryExists(Root() + "DwPuzzle/"));
    EXPECT_EQ(paths.PatchMainfestPath(), Root() + "AssetsData/DwPuzzle/");
    EXPECT_EQ(paths.PatchAseetsPath(), Root() + "AssetsData/DwPuzzle/Data/");
    EXPECT_TRUE(File::DirectoryExists(paths.PatchAseetsPath()));
    // A second call meets folders that already exist, which must not count as an error.
    paths.FindMineGamePath();
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(GamePathTest, RefusesGameNamesThatAreNotThisAppsGames) {
    // Besides path tricks the list holds plain names: "proj_pemto" differs from the accepted
    // "Proj_pemto" only in case and is still refused.
    for (const char* name : {"", "..", "../x", "Proj_pemto/..", "/tmp", "a/b", "proj_pemto", "nelt3D"}) {
        SCOPED_TRACE(name);
        // Starts each name afresh, so an empty path is this name's result and not left from the
        // round before.
        GamePath::ResetForTests();
        AppSetting::SetMineGameName(name);
        GamePath& paths = GamePath::Instance();
        paths.FindMineGamePath();
        EXPECT_EQ(paths.MineGameDataPath(), "");
        EXPECT_EQ(paths.PatchMainfestPath(), "");
    }
    // Only the three base folders exist under the root; nothing outside it was made.
    EXPECT_EQ(File::GetDirectories(Root()).size(), 3u);
}

TEST_F(GamePathTest, AcceptsEveryUserIdThatIsOneFolderName) {
    AppSetting::SetMineGameName("Proj_Gearloft");
    // "..." and ".hidden" are ordinary folder names; only "." and ".." have a meaning of their own
    // and are refused in the next test.
    for (const char* id : {"a.b", "player@example.com", "名字", "a b", "u_1-2", "...", ".hidden", "a:b"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(GamePath::IsValidUserId(id));
        GamePath::SetLoginUserIdSource([id] { return std::string(id); });
        GamePath::Instance().UpdateMineGamePath();
        EXPECT_EQ(GamePath::Instance().MineGameDataPath(), Root() + "Proj_Gearloft/" + id + "/");
        GamePath::Instance().CreateUserFolder(id);
        EXPECT_TRUE(std::filesystem::is_directory(Root() + "Proj_Gearloft/" + id));
    }
    // Refused for its length alone: 256 bytes is one more than the 255 that common file systems
    // allow in a name.
    EXPECT_FALSE(GamePath::IsValidUserId(std::string(256, 'a')));
}

TEST_F(GamePathTest, RefusesUserIdsThatAreNotPlainNames) {
    AppSetting::SetMineGameName("Proj_Gearloft");
    for (const char* id : {"..", ".", "a/b", "a\\b", "../../etc", "a\nb", "a\x7f"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(GamePath::IsValidUserId(id));
        GamePath::SetLoginUserIdSource([id] { return std::string(id); });
        GamePath::Instance().UpdateMineGamePath();
        EXPECT_EQ(GamePath::Instance().MineGameDataPath(), "");
        // Called for its side effect only: the folder count after the loop shows whether a refused
        // id created anything.
        GamePath::Instance().CreateUserFolder(id);
    }
    EXPECT_EQ(File::GetDirectories(Root() + "Proj_Gearloft/").size(), 0u);
    // A refused id must not be copied into the log as it came.
    EXPECT_FALSE(log().Contains("../../etc"));
}

TEST_F(GamePathTest, CreateUserFolderMakesTheUsersFolderAndLogsAnEmptyId) {
    AppSetting::SetMineGameName("Proj_Brov3D");
    // Neither UpdateMineGamePath nor FindMineGamePath ran before, so this call has to find the
    // game's folder from the setting itself.
    GamePath::Instance().CreateUserFolder("abc123");
    EXPECT_TRUE(File::DirectoryExists(Root() + "Proj_Brov3D/abc123/"));
    GamePath::Instance().CreateUserFolder("");
    EXPECT_TRUE(log().Contains("创建用户文件夹失败，用户ID为空"));
}

TEST_F(GamePathTest, IsInsideRootResolvesDots) {
    GamePath& paths = GamePath::Instance();
    EXPECT_TRUE(paths.IsInsideRoot(Root() + "DwPuzzle/a.txt"));
    // This path begins with the root's own text, so a plain prefix comparison would accept it; the
    // dots must be resolved first.
    EXPECT_FALSE(paths.IsInsideRoot(Root() + "../a.txt"));
    // The root does not count as inside itself; a path must name something below it.
    EXPECT_FALSE(paths.IsInsideRoot(Root()));
    EXPECT_FALSE(paths.IsInsideRoot("/etc/passwd"));
    EXPECT_FALSE(paths.IsInsideRoot(""));
}

}  // namespace
}  // namespace GameFrame

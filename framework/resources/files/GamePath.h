#pragma once
// GamePath: where the app keeps its own files, all under "<persistent data>/LocalFile/":
// "Log/", "UserData/", "AssetsData/<game>/Data/", and one folder per game and logged-in user.
//
//   GamePath::Instance().FindMineGamePath();               // at a game's start
//   std::string file = GamePath::Instance().MineGameDataPath() + "PlayerManager.txt";
//
// Game names and user ids become folder names, so they are checked first: only the four games
// of this app, and user ids of letters, digits, '-' and '_'. A refused name logs an error and
// leaves the game paths empty, and nothing is created; callers refuse to write to an empty path.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace GameFrame {

class GamePath {
public:
    // Made and initialised on first use.
    static GamePath& Instance();
    // Drops the instance, so the next use rebuilds the paths under the current data root.
    static void ResetForTests();

    // Where the logged-in user's id comes from (the player store installs it); "" when unset.
    static void SetLoginUserIdSource(std::function<std::string()> source);

    static bool IsKnownGameName(std::string_view name);
    // One safe folder name: not empty, "." or "..", at most 255 bytes, no '/', '\\' or control characters.
    static bool IsValidUserId(std::string_view userId);
    // Whether `path` lies inside RootPath once "." and ".." are resolved.
    bool IsInsideRoot(std::string_view path) const;

    const std::string& RootPath() const { return rootPath_; }
    const std::string& LogPath() const { return logPath_; }
    const std::string& UserDataPath() const { return userDataPath_; }
    const std::string& StreamingAssetsPath() const { return streamingAssetsPath_; }
    const std::string& MineGameDataPath() const { return mineGameDataPath_; }
    const std::string& PatchMainfestPath() const { return patchMainfestPath_; }
    const std::string& PatchAseetsPath() const { return patchAseetsPath_; }
    static std::string PlatformFolder() { return "Android"; }

    void InitPaths();
    void InitStreamingAssetsPath();
    void InitGamePatchPaths();
    // Sets MineGameDataPath for the current game and user; creates nothing.
    void UpdateMineGamePath();
    // UpdateMineGamePath, makes that folder, then InitGamePatchPaths.
    void FindMineGamePath();
    void CreateUserFolder(std::string_view userId);

private:
    GamePath() = default;
    // The checked game name, or nullopt (logged) when it is not one of this app's games.
    static std::optional<std::string> CheckedGameName(std::string_view what);

    bool initialised_ = false;
    std::string rootPath_;
    std::string logPath_;
    std::string assetsDataPath_;
    std::string userDataPath_;
    std::string streamingAssetsPath_;
    std::string mineGameDataPath_;
    std::string patchMainfestPath_;
    std::string patchAseetsPath_;
};

}  // namespace GameFrame

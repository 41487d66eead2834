/*
 * Builds the app's folder paths under the persistent data path and makes the folders. Instance
 * fills the fixed paths on first use through InitPaths; FindMineGamePath later derives the paths
 * that depend on the current game and the logged-in user. Names are checked before they join a
 * path, and a refused one leaves the paths that need it empty.
 */
#include "engine/core/StaticState.h"
#include "framework/resources/files/GamePath.h"

#include <array>
#include <filesystem>

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/hook/Hook.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

// A local static is built at the first call, so the slot can be used during static initialisation
// as well.
std::unique_ptr<GamePath>& Slot() {
    static std::unique_ptr<GamePath> instance;
    return instance;
}

// Installed by the player store when it opens (UserDataPrefs::OnInit).
Hook<std::string()>& UserIdSource() {
    static Hook<std::string()> source{"GamePath::loginUserIdSource", HookOwner::App};
    return source;
}
// Constructs the hook as part of static initialisation, without waiting for the first install or
// lookup.
const bool userIdSourceMade = (UserIdSource(), true);

std::string LoginUserId() { return UserIdSource()(); }

void CreateIfMissing(const std::string& dir) {
    if (!engine::File::DirectoryExists(dir)) engine::File::CreateDirectory(dir);
}

}  // namespace

GamePath& GamePath::Instance() {
    std::unique_ptr<GamePath>& slot = Slot();
    if (!slot) {
        // The constructor is private, which rules out std::make_unique. The slot is filled before
        // InitPaths runs, so a nested Instance() call would get this same object and not start a
        // second one.
        slot.reset(new GamePath());
        slot->InitPaths();
    }
    return *slot;
}

void GamePath::ResetForTests() {
    // References handed out by Instance() dangle after this, so callers must fetch the instance
    // again.
    Slot().reset();
}

void GamePath::SetLoginUserIdSource(std::function<std::string()> source) {
    UserIdSource().Install(std::move(source));
}

bool GamePath::IsKnownGameName(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kGames{"Proj_Gearloft", "Proj_Brov3D", "Proj_pemto",
                                                            "DwPuzzle"};
    for (std::string_view game : kGames) {
        // The comparison is exact, including case: "dwpuzzle" is refused.
        if (game == name) return true;
    }
    return false;
}

bool GamePath::IsValidUserId(std::string_view userId) {
    // Any one folder name is a usable id (e-mail addresses, dotted ids, any script): refused are
    // only what could leave or name another folder, and control characters.
    if (userId.empty() || userId.size() > 255 || userId == "." || userId == "..") return false;
    for (char c : userId) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
        // count as below 0x20 and every non-ASCII id would be refused.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool GamePath::IsInsideRoot(std::string_view path) const {
    if (rootPath_.empty() || path.empty()) return false;
    // The check works on the text of the paths and reads nothing from the disk. With root
    // "/d/LocalFile/", the path "/d/LocalFile/UserData/../../x" becomes "/d/x", whose relative
    // form "../x" starts with ".." and is refused. The root itself gives "." and does not count as
    // inside.
    const std::filesystem::path root = std::filesystem::path(rootPath_).lexically_normal();
    const std::filesystem::path target = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path relative = target.lexically_relative(root);
    return !relative.empty() && relative != "." && *relative.begin() != ".." && relative.is_relative();
}

std::optional<std::string> GamePath::CheckedGameName(std::string_view what) {
    const std::string& name = AppSetting::MineGameName();
    if (IsKnownGameName(name)) return name;
    CLog::Error(std::string("GamePath.") + std::string(what) + ": [" + std::string(name) +
                "] is not a game of this app; its folders are not made");
    return std::nullopt;
}

void GamePath::InitPaths() {
    // A repeated call changes nothing, so a new persistent data path takes effect only with a new
    // instance.
    if (initialised_) return;
    // The app stands in for the phone build: its data lives under the persistent data path.
    const std::string base = engine::Paths::persistentDataPath() + "/";
    rootPath_ = base + "LocalFile/";
    logPath_ = rootPath_ + "Log/";
    userDataPath_ = rootPath_ + "UserData/";
    assetsDataPath_ = rootPath_ + "AssetsData/";
    InitStreamingAssetsPath();
    // The root comes first because the other three folders lie inside it.
    CreateIfMissing(rootPath_);
    CreateIfMissing(logPath_);
    CreateIfMissing(userDataPath_);
    CreateIfMissing(assetsDataPath_);
    initialised_ = true;
}

void GamePath::InitStreamingAssetsPath() {
    // Not a phone: the packaged data folder is read directly, as on the "any other" platforms.
    streamingAssetsPath_ = engine::Paths::streamingAssetsPath();
}

void GamePath::InitGamePatchPaths() {
    std::optional<std::string> game = CheckedGameName("InitGamePatchPaths");
    if (!game) {
        // Clearing both keeps the patch folders of an earlier game from staying in use after the
        // name is refused.
        patchMainfestPath_.clear();
        patchAseetsPath_.clear();
        return;
    }
    patchMainfestPath_ = assetsDataPath_ + *game + "/";
    patchAseetsPath_ = assetsDataPath_ + *game + "/Data/";
    // The game's folder is the parent of its Data folder, so it is made first.
    CreateIfMissing(patchMainfestPath_);
    CreateIfMissing(patchAseetsPath_);
}

void GamePath::UpdateMineGamePath() {
    // Cleared up front, so a refused game or user id cannot leave the previous user's folder in
    // place.
    mineGameDataPath_.clear();
    std::optional<std::string> game = CheckedGameName("UpdateMineGamePath");
    if (!game) return;
    const std::string userId = LoginUserId();
    if (userId.empty()) {
        // Without a login the game's own folder serves: "LocalFile/DwPuzzle/", against
        // "LocalFile/DwPuzzle/ab-1/" for the user "ab-1".
        mineGameDataPath_ = rootPath_ + *game + "/";
    } else if (IsValidUserId(userId)) {
        mineGameDataPath_ = rootPath_ + *game + "/" + userId + "/";
    } else {
        // The id itself is not logged.
        CLog::Error(
            std::string("GamePath.UpdateMineGamePath: the logged-in user id is not a valid folder name (") +
            std::to_string(userId.size()) + " bytes); saving is off until it changes");
    }
}

void GamePath::FindMineGamePath() {
    UpdateMineGamePath();
    if (!mineGameDataPath_.empty()) CreateIfMissing(mineGameDataPath_);
    // Patch paths depend on the game alone, so they are set even when the user id was refused.
    InitGamePatchPaths();
}

void GamePath::CreateUserFolder(std::string_view userId) {
    // IsValidUserId would refuse an empty id too; testing it first only gives this case its own,
    // milder log line. The method uses the id it is passed, not the logged-in one, and leaves
    // MineGameDataPath as it is.
    if (userId.empty()) {
        CLog::LogFrame("创建用户文件夹失败，用户ID为空");
        return;
    }
    if (!IsValidUserId(userId)) {
        CLog::Error(std::string("GamePath.CreateUserFolder: the user id is not a valid folder name (") +
                    std::to_string(userId.size()) + " bytes)");
        return;
    }
    std::optional<std::string> game = CheckedGameName("CreateUserFolder");
    if (!game) return;
    CreateIfMissing(rootPath_ + *game + "/" + std::string(userId) + "/");
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::GamePath::ResetForTests)

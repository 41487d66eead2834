/*
 * Builds the framework's folder paths from the engine's roots, the platform name and the game
 * name. The platform name and the game's folder pass through hooks on each call, so a path built
 * before the hooks are installed can differ from one built after. The game name is derived on
 * first use and then kept until it is set or reset.
 */
#include "framework/kernel/core/GameConst.h"
#include "engine/core/StaticState.h"
#include "framework/kernel/core/AppSetting.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/Paths.h"

namespace GameFrame {

namespace {

std::string ApplicationDataPath() { return engine::Paths::root(); }

}  // namespace

const std::string& AppSetting::MineGameName() {
    if (mineGameName_.empty()) {
        // The second-to-last piece of the data path, as the app's own folder name.
        std::string path = ApplicationDataPath();
        std::vector<std::string> pieces;
        size_t start = 0;
        while (true) {
            size_t slash = path.find('/', start);
            pieces.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        // "/data/shop/files" splits into "", "data", "shop" and "files", giving "shop". A path
        // without a slash has one piece, so the name stays empty and the next call tries again.
        if (pieces.size() >= 2) mineGameName_ = pieces[pieces.size() - 2];
    }
    return mineGameName_;
}

std::string AppSetting::PlatformName() { return platformNameProvider.CallOr([] { return std::string("Android"); }); }

std::string AppSetting::StreamingAssetsPath() {
    const std::string& game = MineGameName();
    // Only the folder in the path is mapped; MineGameName() itself keeps the plain name.
    std::string folder = folderNameMapper.CallOr([](const std::string& name) { return name; }, game);
    return engine::Paths::streamingAssetsPath() + "/" + PlatformName() + "/" + folder + "/";
}

std::string AppSetting::PersistentDataPath() { return engine::Paths::persistentDataPath() + "/" + PlatformName() + "/"; }

std::string AppSetting::DataPath() { return ApplicationDataPath() + "/"; }

std::string AppSetting::ExportResBaseDir() {
    // Resolved against the current working directory, so the result changes with it; backslashes
    // become "/" to match the other paths.
    std::string dir = std::filesystem::absolute("ProtoConfig/Product/AssetBundles/").string();
    std::replace(dir.begin(), dir.end(), '\\', '/');
    return dir;
}

void AppSetting::ResetForTests() {
    IsPortrait = false;
    isHeightCtrWidthFixedWidth = true;
    BangsPixel = 0.0f;
    IsBangs = false;
    IsVersionPackage = false;
    IsIgnoreSDK = false;
    BundleArtResFolders = {"Textures", "Prefabs", "Materials"};
    // An empty name makes the next MineGameName() derive it again from the data path.
    mineGameName_.clear();
    mineGameModel_ = MineGameModel::None;
    mineGameModelName_ = "None";
    platformNameProvider.Clear();
    folderNameMapper.Clear();
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::AppSetting::ResetForTests)

ENGINE_RESET_WITH_ENGINE(GameFrame::GameConst::ResetForTests)

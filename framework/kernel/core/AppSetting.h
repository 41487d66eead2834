#pragma once
// AppSetting: the framework's path and file-name constants, build switches and the name and
// play mode of the running game, with the paths derived from them.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

enum class MineGameModel { None = 0, LevelModel = 1, InterminableModel = 2, PVPModel = 3, Customize = 4 };
REFLECT_ENUM(MineGameModel, "GameFrame.MineGameModel", None, LevelModel, InterminableModel, PVPModel, Customize)

class AppSetting {
public:
    static constexpr int GameFrameRate = 60;
    static constexpr const char* ExtName = ".vorix3d";
    static constexpr const char* UIAtlasDir = "UIAtlas/";
    static constexpr const char* ConfigBundleDir = "Data/Config/";
    static constexpr const char* ABFiles = "ABFiles.txt";
    static constexpr const char* VersionFile = "Version.txt";
    static constexpr const char* BusinessModuleDir = "Script/UI/";
    static constexpr const char* BundleResDir = "Assets/GameRes/BundleRes/";
    static constexpr const char* BundleArtResDir = "Assets/GameRes/ArtRes/";

    static inline bool IsPortrait = false;
    static inline bool isHeightCtrWidthFixedWidth = true;
    static inline float BangsPixel = 0.0f;
    static inline bool IsBangs = false;
    static inline bool IsVersionPackage = false;
    static inline bool IsIgnoreSDK = false;
    static inline std::vector<std::string> BundleArtResFolders{"Textures", "Prefabs", "Materials"};

    // The running game; before a game root sets it, derived from the application data path.
    static const std::string& MineGameName();
    static void SetMineGameName(std::string name) { mineGameName_ = std::move(name); }
    static MineGameModel mineGameModel() { return mineGameModel_; }
    static void SetMineGameModel(MineGameModel model) { mineGameModel_ = model; }
    static const std::string& mineGameModelName() { return mineGameModelName_; }
    static void SetMineGameModelName(std::string name) { mineGameModelName_ = std::move(name); }

    static std::string PlatformName();
    static std::string StreamingAssetsPath();
    static std::string ABStreamingAssetsPath() { return StreamingAssetsPath(); }
    static std::string StreamingAssetsURL() { return StreamingAssetsPath(); }
    static std::string PersistentDataPath();
    static std::string PersistentDataURL() { return "file:///" + PersistentDataPath(); }
    static std::string DataPath();
    static std::string ExportResBaseDir();

    // The layers above install the platform folder name (FrameworkServices::Install, app/launch)
    // and the game-folder mapping (KeywordEncryption, framework/resources/assets); until then
    // "Android" and the name itself (the empty hook named once in the log).
    static inline Hook<std::string()> platformNameProvider{"AppSetting::platformNameProvider", HookOwner::App};
    static inline Hook<std::string(const std::string&)> folderNameMapper{"AppSetting::folderNameMapper", HookOwner::App};

    static void ResetForTests();

private:
    static inline std::string mineGameName_;
    static inline MineGameModel mineGameModel_ = MineGameModel::None;
    static inline std::string mineGameModelName_ = "None";
};

}  // namespace GameFrame

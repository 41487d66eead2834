#pragma once
// ConfigMgr: the tile puzzle's configuration tables, keyed by row id in table order.
//
//   ConfigMgr::Instance().LoadTable("PropsConfig", text);   // one JSON array per table
//   const SettingConfig& s = ConfigMgr::Instance().settingConfig;
//
// A table that does not parse is logged and left as it was; rows keep their file order.
#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/brov3d/game/BrovConfigs.h"

namespace GameFrame {
class ResourcesInfo;
}

namespace Proj_Brov3D {

class ConfigMgr {
public:
    static ConfigMgr& Instance();
    static void ResetForTests();

    // The table names LoadAll asks for.
    static const std::vector<std::string>& TableNames();
    // Parses one table; false (logged) when the text is no array of rows or the name is unknown.
    bool LoadTable(const std::string& tableName, const std::string& jsonText);
    // Every table through `read` (name -> text, none when missing); false when one failed.
    bool LoadAll(const std::function<std::optional<std::string>(const std::string&)>& read);

    // The loaded configuration bundle, kept until Initialize reads it; ignored once initialised.
    void SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> bundle);
    // Reads every table from the bundle once (a missing bundle or table is logged) and marks the
    // set initialised, so a second entry into the game does not load it again.
    void Initialize();
    bool IsInitialize = false;

    SettingConfig settingConfig;
    tsl::ordered_map<int, PropsConfig> dicProps;
    tsl::ordered_map<int, LevelItemTypeAConfig> dicLevelItemTypeA;
    tsl::ordered_map<int, LevelDifficultyConfig> dicLevelDifficulty;
    tsl::ordered_map<int, GuideConfig> dicGuide;
    tsl::ordered_map<int, SkinConfig> dicSkin;
    tsl::ordered_map<int, SkinArrConfig> dicSkinArr;

private:
    std::shared_ptr<GameFrame::ResourcesInfo> configRes_;
};

}  // namespace Proj_Brov3D

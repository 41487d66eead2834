#pragma once
// ConfigMgr: the tile puzzle's twenty-one configuration tables, read once from the configuration
// bundle and kept, read-only, until the process ends. Maps keep their rows in file order.
//
//   ConfigMgr::Instance().SetConfigABRes(bundle);   // the loaded "data/config"
//   ConfigMgr::Instance().Initialize();             // reads every table once
//   const SettingConfig& s = ConfigMgr::Instance().settingConfig;
//
// A missing table stays empty and the loader logs it; two rows with one key keep the first.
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

    // The table names in reading order, settings last.
    static const std::vector<std::string>& TableNames();
    // Parses one table's text into its map (the settings table: its first row); false (logged)
    // when the name is unknown or the text holds no array of rows.
    bool LoadTable(const std::string& tableName, const std::string& jsonText);
    // Every table through `read` (name -> text, none when missing); false when one failed.
    bool LoadAll(const std::function<std::optional<std::string>(const std::string&)>& read);

    // Names the bundle the tables are read from; ignored once initialised.
    void SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> bundle);
    // Reads every table from the bundle once and marks the set initialised, so a second entry
    // into the game does not read again.
    void Initialize();
    void customRead() {}
    // Counts and ids the game computes with, checked after every read: a value outside what a
    // board or a chapter can hold is logged with its table, row and field and replaced by 0; a
    // prop row whose id names no prop is logged and dropped. The rest of each table is kept.
    void CheckRanges();
    // The most groups of three a level row may deal, and the most levels a chapter may hold.
    static constexpr int MaxGroups = 10000;
    static constexpr int MaxChapterLevels = 10000;

    bool IsInitialize = false;
    tsl::ordered_map<int, AIConfig> dicAI;
    tsl::ordered_map<int, LevelItemTypeAConfig> dicLevelItemTypeA;
    tsl::ordered_map<int, LevelItemTypeBConfig> dicLevelItemTypeB;
    tsl::ordered_map<int, LevelItemTypeCConfig> dicLevelItemTypeC;
    tsl::ordered_map<int, LevelDifficultyConfig> dicLevelDifficulty;
    tsl::ordered_map<int, ShopConfig> dicShop;
    tsl::ordered_map<int, BattleRewardConfig> dicBattleReward;
    tsl::ordered_map<std::string, MLanguageImageConfig> dicMLanguageImage;
    tsl::ordered_map<int, TreasureBoxConfig> dicTreasureBox;
    tsl::ordered_map<int, GuideConfig> dicGuide;
    tsl::ordered_map<int, AudioConfig> dicAudio;
    tsl::ordered_map<int, EffectConfig> dicEffect;
    tsl::ordered_map<int, VideoBtnConfig> dicVideoBtn;
    tsl::ordered_map<int, ThemeConfig> dicTheme;
    tsl::ordered_map<int, SkinConfig> dicSkin;
    tsl::ordered_map<int, SkinArrConfig> dicSkinArr;
    tsl::ordered_map<int, AchievementConfig> dicAchievement;
    tsl::ordered_map<int, ChapterConfig> dicChapter;
    tsl::ordered_map<std::string, LanguageConfig> dicLanguage;
    tsl::ordered_map<int, PropsConfig> dicProps;
    // The settings row; every field at its default until a row is read (HasSettingConfig).
    SettingConfig settingConfig;
    bool HasSettingConfig = false;
};

}  // namespace Proj_Brov3D

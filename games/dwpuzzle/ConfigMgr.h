#pragma once
// ConfigMgr: every table of the water-sort game, read once per app run from "data/config".
//
//   ConfigMgr::Instance().SetConfigABRes(bundle);
//   ConfigMgr::Instance().Initialize();
//   int coins = ConfigMgr::Instance().settingConfig->initCoinNum;
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "framework/resources/assets/ResourcesInfo.h"
#include "games/dwpuzzle/ConfigRows.h"

namespace DwPuzzle {

template <class T>
using ConfigDict = tsl::ordered_map<int, std::shared_ptr<T>>;
template <class T>
using TextConfigDict = tsl::ordered_map<std::string, std::shared_ptr<T>>;

class ConfigMgr {
public:
    static ConfigMgr& Instance();
    // Forgets every table (a new app run).
    static void ResetForTests();

    // Ignored once the tables are read.
    void SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo);
    void Initialize();
    void customRead() {}

    // The settings row; a neutral row (logged once) when the table is missing, so readers never
    // meet a missing row.
    const SettingConfig& Setting() const;

    ConfigDict<LevelConfig> dicLevel;
    // The default level table as read; dicLevel is refilled from it at every game start, so a
    // challenge table left behind by an earlier visit never plays as main levels.
    ConfigDict<LevelConfig> dicLevelMain;
    ConfigDict<LevelAConfig> dicLevelA;
    ConfigDict<LevelBConfig> dicLevelB;
    ConfigDict<LevelDiffAConfig> dicLevelDiffA;
    ConfigDict<LevelDiffBConfig> dicLevelDiffB;
    ConfigDict<LevelDiffCConfig> dicLevelDiffC;
    ConfigDict<ProcesChannelConfig> dicProcesChannel;
    ConfigDict<GuideConfig> dicGuide;
    ConfigDict<AudioConfig> dicAudio;
    ConfigDict<EffectConfig> dicEffect;
    ConfigDict<VideoBtnConfig> dicVideoBtn;
    ConfigDict<ProcessConfig> dicProcess;
    TextConfigDict<LanguageConfig> dicLanguage;
    TextConfigDict<MLanguageImageConfig> dicMLanguageImage;
    ConfigDict<ItemConfig> dicItem;
    ConfigDict<WaterColorConfig> dicWaterColor;
    std::shared_ptr<SettingConfig> settingConfig;
    bool IsInitialize = false;

private:
    // Holds the settings that index or count things to what the game can use (logged).
    static void CheckSetting(SettingConfig& s);
    static std::unique_ptr<ConfigMgr>& Slot();
};

}  // namespace DwPuzzle

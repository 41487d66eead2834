/*
 * Declares the row types that ConfigMgr reads into its dictionaries. A row supplies its dictionary
 * key through UniqueID and its columns through REFLECT, so a new column needs both a field and a
 * FIELD entry. The level rows come from one macro because they are copied into one another by
 * position. Apart from the language tables, whose keys are strings, the rows are keyed by an
 * integer.
 */
#pragma once
// The water-sort game's configuration rows: one class per table of the bundle "data/config",
// the JSON member names being the field names.
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/config/BaseConfig.h"

namespace DwPuzzle {

using GameFrame::BaseConfig;
using GameFrame::ConfigKey;

// The six level tables share one column layout in one order, which the positional row copy of
// ConfigHelper::ReplaceConfig relies on.
#define DWPUZZLE_LEVEL_ROW(Name)                                                                         \
    struct Name : BaseConfig {                                                                           \
        int id = 0;                                                                                      \
        int cpuLine = 0;                                                                                 \
        std::vector<int> cups;                                                                           \
        int cupWaterNum = 4;                                                                             \
        std::vector<std::string> waters;                                                                 \
        int passCoinNum = 0;                                                                             \
        int addCoinRat = 0;                                                                              \
        ConfigKey UniqueID() const override { return id; }                                               \
        REFLECT(Name, "DwPuzzle." #Name, BaseConfig, FIELD(id), FIELD(cpuLine), FIELD(cups),              \
                FIELD(cupWaterNum), FIELD(waters), FIELD(passCoinNum), FIELD(addCoinRat))                 \
    };

// LevelConfig is the type the running game reads; rows of the other five are converted into it by
// ReplaceConfig. Columns must be added or moved inside the macro, never in one type alone, or
// field i would no longer mean the same column on both sides of the copy.
DWPUZZLE_LEVEL_ROW(LevelConfig)
DWPUZZLE_LEVEL_ROW(LevelAConfig)
DWPUZZLE_LEVEL_ROW(LevelBConfig)
DWPUZZLE_LEVEL_ROW(LevelDiffAConfig)
DWPUZZLE_LEVEL_ROW(LevelDiffBConfig)
DWPUZZLE_LEVEL_ROW(LevelDiffCConfig)
#undef DWPUZZLE_LEVEL_ROW

struct SettingConfig : BaseConfig {
    int EvaluateShowLevel = 0;
    int InsertAdShowLevel = 0;
    int InsertAdShowSpanTime = 0;
    int BannerShowLevel = 0;
    int PreLevelFreeRevoNum = 0;
    int AddRevoNumByAD = 0;
    int initCoinNum = 0;
    int AddCoinNumBgAD = 0;
    int UnlockBgSkinCoinNum = 0;
    int UnlockCupSkinCoinNum = 0;
    int skinUI_adCD = 0;
    // These four defaults agree with each other, one skin of each kind and index 1, so the row
    // that Setting returns for a missing table already meets the limits of CheckSetting.
    int bgskinNum = 1;
    int cupSkinNum = 1;
    // Skin indexes start at 1. CheckSetting puts a value below 1 or above the matching skin count
    // back to 1.
    int defaultBgSkinIndex = 1;
    int defaultCupSkinIndex = 1;
    std::vector<int> bgSkinShowList;
    std::vector<int> cupSkinShowLisr;
    // The lists start out empty, so readers have to check the size before indexing.
    std::vector<int> whiteTextSkinIndexs;
    double speedRate = 1;
    int challengeLevelEntryShow = 0;
    // Coins for each challenge tier, indexed by the tier's number: 0 for Low, 1 for Middle, 2 for
    // High. With {50, 100, 200}, Middle pays 100. Negative entries are set to 0 after loading, and
    // a missing entry pays 0.
    std::vector<int> challcoinNum;
    int cirStartLevel = 1;
    // ConfigMgr keeps one settings object and no dictionary of them, so this key does not have to
    // tell rows apart there.
    ConfigKey UniqueID() const override { return EvaluateShowLevel; }
    // The spellings, cupSkinShowLisr included, double as the JSON member names; renaming a field
    // here means renaming it in the table as well.
    REFLECT(SettingConfig, "DwPuzzle.SettingConfig", BaseConfig, FIELD(EvaluateShowLevel), FIELD(InsertAdShowLevel),
            FIELD(InsertAdShowSpanTime), FIELD(BannerShowLevel), FIELD(PreLevelFreeRevoNum), FIELD(AddRevoNumByAD),
            FIELD(initCoinNum), FIELD(AddCoinNumBgAD), FIELD(UnlockBgSkinCoinNum), FIELD(UnlockCupSkinCoinNum),
            FIELD(skinUI_adCD), FIELD(bgskinNum), FIELD(cupSkinNum), FIELD(defaultBgSkinIndex),
            FIELD(defaultCupSkinIndex), FIELD(bgSkinShowList), FIELD(cupSkinShowLisr), FIELD(whiteTextSkinIndexs),
            FIELD(speedRate), FIELD(challengeLevelEntryShow), FIELD(challcoinNum), FIELD(cirStartLevel))
};

struct ProcessConfig : BaseConfig {
    int ProcessID = 0;
    int levelDate = 0;
    int isHaveChallengeLevel = 0;
    int insertADshowType = 0;
    ConfigKey UniqueID() const override { return ProcessID; }
    REFLECT(ProcessConfig, "DwPuzzle.ProcessConfig", BaseConfig, FIELD(ProcessID), FIELD(levelDate),
            FIELD(isHaveChallengeLevel), FIELD(insertADshowType))
};

// The four value columns carry the names of the ProcessConst::ChannelType values, one column for
// each channel.
struct ProcesChannelConfig : BaseConfig {
    int ChannelID = 0;
    int noAB = 0;
    int channelA = 0;
    int channelB = 0;
    int channelC = 0;
    ConfigKey UniqueID() const override { return ChannelID; }
    REFLECT(ProcesChannelConfig, "DwPuzzle.ProcesChannelConfig", BaseConfig, FIELD(ChannelID), FIELD(noAB),
            FIELD(channelA), FIELD(channelB), FIELD(channelC))
};

struct AudioConfig : BaseConfig {
    int id = 0;
    int VoiceType = 2;
    int Atype = 0;
    int Ptype = 0;
    int StartTime = 0;
    int EndTime = 0;
    int Vol = 100;
    std::string ResPath;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(AudioConfig, "DwPuzzle.AudioConfig", BaseConfig, FIELD(id), FIELD(VoiceType), FIELD(Atype), FIELD(Ptype),
            FIELD(StartTime), FIELD(EndTime), FIELD(Vol), FIELD(ResPath))
};

struct EffectConfig : BaseConfig {
    int id = 0;
    int type = 0;
    std::string res;
    double duration = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(EffectConfig, "DwPuzzle.EffectConfig", BaseConfig, FIELD(id), FIELD(type), FIELD(res), FIELD(duration))
};

struct VideoBtnConfig : BaseConfig {
    int id = 0;
    int VideFlag = 0;
    int showType = 0;
    int AudioId = 0;
    std::string ReportLable;
    std::string videoParam1;
    std::string videoParam2;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(VideoBtnConfig, "DwPuzzle.VideoBtnConfig", BaseConfig, FIELD(id), FIELD(VideFlag), FIELD(showType),
            FIELD(AudioId), FIELD(ReportLable), FIELD(videoParam1), FIELD(videoParam2))
};

// GetItemID reads these columns by item type. For a skin row (itemType 2) typeParam is the skin
// kind, 0 for cup and 1 for background, and itemParam is the skin number; the lookup by type alone
// ignores both.
struct ItemConfig : BaseConfig {
    int itemID = 0;
    int itemType = 0;
    int typeParam = 0;
    int itemParam = 0;
    ConfigKey UniqueID() const override { return itemID; }
    REFLECT(ItemConfig, "DwPuzzle.ItemConfig", BaseConfig, FIELD(itemID), FIELD(itemType), FIELD(typeParam),
            FIELD(itemParam))
};

// Here the key is text, so the rows belong in a TextConfigDict; ConfigKey accepts strings as well
// as integers.
struct LanguageConfig : BaseConfig {
    std::string id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(LanguageConfig, "DwPuzzle.LanguageConfig", BaseConfig, FIELD(id), FIELD(zh_cn), FIELD(zh_tw), FIELD(en),
            FIELD(ja), FIELD(ko), FIELD(ru), FIELD(sp), FIELD(fr), FIELD(po), FIELD(ge))
};

// Same language columns as LanguageConfig, but with a list of strings for each language in place
// of a single text.
struct MLanguageImageConfig : BaseConfig {
    std::string id;
    std::vector<std::string> zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(MLanguageImageConfig, "DwPuzzle.MLanguageImageConfig", BaseConfig, FIELD(id), FIELD(zh_cn), FIELD(zh_tw),
            FIELD(en), FIELD(ja), FIELD(ko), FIELD(ru), FIELD(sp), FIELD(fr), FIELD(po), FIELD(ge))
};

// GuideID is just the dictionary key. GetGuideConfig searches by GuideStartType, GuideStartParam
// and GuideStep, so two rows sharing all three would hide the later one.
struct GuideConfig : BaseConfig {
    int GuideID = 0;
    int GuideStep = 0;
    int GuideStartType = 0;
    int GuideStartParam = 0;
    int GuideTargetType = 0;
    int GuideTargetParam = 0;
    ConfigKey UniqueID() const override { return GuideID; }
    REFLECT(GuideConfig, "DwPuzzle.GuideConfig", BaseConfig, FIELD(GuideID), FIELD(GuideStep), FIELD(GuideStartType),
            FIELD(GuideStartParam), FIELD(GuideTargetType), FIELD(GuideTargetParam))
};

// CupItem relies on the number of rows: colour ids wrap into 1 to that number, and the number plus
// one stands for no colour. Ids should therefore run from 1 without gaps.
struct WaterColorConfig : BaseConfig {
    int id = 0;
    std::string colorName;
    std::string colorEn;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(WaterColorConfig, "DwPuzzle.WaterColorConfig", BaseConfig, FIELD(id), FIELD(colorName), FIELD(colorEn))
};

}  // namespace DwPuzzle

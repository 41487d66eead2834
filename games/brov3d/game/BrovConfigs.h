/*
 * Declares the data rows that the tables are read into. Each row type derives from BaseConfig,
 * gives its fields default values, names its key through UniqueID and lists its fields in REFLECT.
 * A new column therefore needs both a field and a FIELD entry, and a field's spelling, odd ones
 * such as ShopAtals included, has to match the table. Some rows point to others by id, as
 * PropsConfig does to GuideConfig through GuideId.
 */
#pragma once
// The tile puzzle's configuration rows. Each table is the text asset of the configuration bundle
// named after its row type ("SkinConfig", ...), a JSON array of objects whose members are the
// fields below; a freshly made row holds 0 in every number and nothing in every text or list.
#include <string>
#include <vector>

#include "framework/kernel/config/BaseConfig.h"

namespace Proj_Brov3D {

using GameFrame::BaseConfig;
using GameFrame::ConfigKey;

// The single row of global tuning values; durations are milliseconds unless named seconds.
struct SettingConfig : BaseConfig {
    // The last level before the rating prompt: 5 here makes ADCtr prompt at level id 6. It doubles
    // as the row's key, so the key changes whenever this value is tuned.
    int EvaluateLevel = 0;
    // ADCtr::SetInformationFlowColor takes its colours from the InformationColor constants, so
    // editing these three texts does not change what it sends.
    std::string InformationFlowTitleColor;
    std::string InformationFlowBtnColor;
    std::string InformationFlowBtnTxtColor;
    int NoHomeViewAfter = 0;
    int BuyVideoCoin = 0;
    int PassVideoCoin = 0;
    int SkinVideoCoin = 0;
    // ADCtr compares this directly with a difference of engine::Time::unscaledTime, so it is in
    // that clock's unit, seconds, and not in milliseconds. The wait applies only while a first-run
    // mark is set.
    int FirstInterstADTime = 0;
    int InterstADInterval = 0;
    // This and ComboNum are the two numbers in these rows that do not start at 0. The default of
    // 2000 milliseconds is 2 seconds.
    int ComboTimer = 2000;
    int ComboNum = 2;
    int OriginSkinsID = 0;
    int OriginThemeID = 0;
    std::vector<int> MapBoxIDs;
    int BoxRewardVideoTimes = 0;
    int MaxQuicklyModeCount = 0;
    int GameBoxVideoCoinNum = 0;
    int GameBoxVideoPropNum = 0;
    int GameBoxCD = 0;
    int GameCatBankMaxCoinCount = 0;
    int CatBankVideoCount = 0;
    int CatBankAddCoinPercent = 0;
    std::vector<int> CatBankAddCoinRange;
    // The pool that QuickModeMgr shuffles for a run. The order here has no effect on the order of
    // play, and an id written twice is queued twice.
    std::vector<int> QuickModeLevelIds;
    // Counted in seconds, as QuickModeMgr divides elapsed frame time by it: with 90, the bar
    // stands at 0.5 after 45 seconds of play. A value of 0 or less ends the countdown on its first
    // playing frame.
    int QuickModeTime = 0;
    // Coins added to the purse for one elimination, so 3 here and 20 eliminations make 60.
    // QuickModeMgr copies it at init, and a later change to the settings needs InitQuickModeConfig
    // to run again.
    int QuickModeRewardCoin = 0;
    std::vector<int> MatchTimeRange;
    int BattleTicketCoinPrice = 0;
    std::vector<int> AILevelControl;
    std::vector<int> AILevelChange;
    std::vector<std::string> VictoryIntegral;
    int DefeatIntegral = 0;
    int BattleTime = 0;
    std::vector<int> BattleLevelIds;
    int BattlePerComboReward = 0;
    int BattlePerEliminateReward = 0;
    int BattleComboRewardMax = 0;
    int BattleReadyCountDown = 0;
    int BattleAddTime = 0;
    // With a single row the key tells nothing apart. QuickModeMgr and ADCtr reach the row through
    // ConfigMgr's settingConfig and not by this key.
    ConfigKey UniqueID() const override { return EvaluateLevel; }
    REFLECT(SettingConfig, "Proj_Brov3D.SettingConfig", BaseConfig, FIELD(EvaluateLevel),
            FIELD(InformationFlowTitleColor), FIELD(InformationFlowBtnColor), FIELD(InformationFlowBtnTxtColor),
            FIELD(NoHomeViewAfter), FIELD(BuyVideoCoin), FIELD(PassVideoCoin), FIELD(SkinVideoCoin),
            FIELD(FirstInterstADTime), FIELD(InterstADInterval), FIELD(ComboTimer), FIELD(ComboNum),
            FIELD(OriginSkinsID), FIELD(OriginThemeID), FIELD(MapBoxIDs), FIELD(BoxRewardVideoTimes),
            FIELD(MaxQuicklyModeCount), FIELD(GameBoxVideoCoinNum), FIELD(GameBoxVideoPropNum), FIELD(GameBoxCD),
            FIELD(GameCatBankMaxCoinCount), FIELD(CatBankVideoCount), FIELD(CatBankAddCoinPercent),
            FIELD(CatBankAddCoinRange), FIELD(QuickModeLevelIds), FIELD(QuickModeTime), FIELD(QuickModeRewardCoin),
            FIELD(MatchTimeRange), FIELD(BattleTicketCoinPrice), FIELD(AILevelControl), FIELD(AILevelChange),
            FIELD(VictoryIntegral), FIELD(DefeatIntegral), FIELD(BattleTime), FIELD(BattleLevelIds),
            FIELD(BattlePerComboReward), FIELD(BattlePerEliminateReward), FIELD(BattleComboRewardMax),
            FIELD(BattleReadyCountDown), FIELD(BattleAddTime))
};

struct AIConfig : BaseConfig {
    int id = 0;
    // Lists start empty, here and in the other rows, and the type sets no length. Code that takes
    // a fixed position must check the size first.
    std::vector<int> BattleScore;
    int EliminateInterval = 0;
    std::vector<int> WaveRange;
    int MaxCombo = 0;
    // An id missing from the data stays at 0, so two such rows would have the same key.
    ConfigKey UniqueID() const override { return id; }
    REFLECT(AIConfig, "Proj_Brov3D.AIConfig", BaseConfig, FIELD(id), FIELD(BattleScore), FIELD(EliminateInterval),
            FIELD(WaveRange), FIELD(MaxCombo))
};

struct LevelItemTypeAConfig : BaseConfig {
    int id = 0;
    int modelID = 0;
    int SkinArrNum = 0;
    int SkinTypeNum = 0;
    int DifficultyId = 0;
    std::vector<int> LevelTime;
    // Quick mode and battle mode have their own type-number and difficulty columns beside
    // SkinTypeNum and DifficultyId, so tuning one pair leaves the others as they were.
    int QuickModeTypeNum = 0;
    int QuickModeDiffId = 0;
    int BattleModeTypeNum = 0;
    int BattleModeDiffId = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(LevelItemTypeAConfig, "Proj_Brov3D.LevelItemTypeAConfig", BaseConfig, FIELD(id), FIELD(modelID),
            FIELD(SkinArrNum), FIELD(SkinTypeNum), FIELD(DifficultyId), FIELD(LevelTime), FIELD(QuickModeTypeNum),
            FIELD(QuickModeDiffId), FIELD(BattleModeTypeNum), FIELD(BattleModeDiffId))
};

// The level rows of the other two level-file variants share these columns.
struct LevelItemTypeVariantConfig : BaseConfig {
    int id = 0;
    // Unlike LevelItemTypeAConfig, these rows have no modelID and no quick-mode or battle-mode
    // columns. Code that handles all the level row types can count only on the columns below.
    int SkinArrNum = 0;
    int SkinTypeNum = 0;
    int DifficultyId = 0;
    std::vector<int> LevelTime;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(LevelItemTypeVariantConfig, "Proj_Brov3D.LevelItemTypeVariantConfig", BaseConfig, FIELD(id),
            FIELD(SkinArrNum), FIELD(SkinTypeNum), FIELD(DifficultyId), FIELD(LevelTime))
};

// Adds no columns. It is a type of its own because a table is found by its row type's name, and
// its fields and key come from the shared base.
struct LevelItemTypeBConfig : LevelItemTypeVariantConfig {
    REFLECT(LevelItemTypeBConfig, "Proj_Brov3D.LevelItemTypeBConfig", LevelItemTypeVariantConfig)
};

// Same columns as LevelItemTypeBConfig but a separate table, so a row id may occur in both without
// being the same level row.
struct LevelItemTypeCConfig : LevelItemTypeVariantConfig {
    REFLECT(LevelItemTypeCConfig, "Proj_Brov3D.LevelItemTypeCConfig", LevelItemTypeVariantConfig)
};

// Every value here is a whole number, the rates included, so a rate cannot carry a fraction. Code
// that needs one must scale the value itself.
struct LevelDifficultyConfig : BaseConfig {
    int id = 0;
    int LayerRate = 0;
    int AdjacentRate = 0;
    int FoldRate = 0;
    int SameColorRate = 0;
    int FillGroupNum = 0;
    int FailNumSubDif = 0;
    int SubDifId = 0;
    int EliminateRewardTime = 0;
    int ComboRewardTime = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(LevelDifficultyConfig, "Proj_Brov3D.LevelDifficultyConfig", BaseConfig, FIELD(id), FIELD(LayerRate),
            FIELD(AdjacentRate), FIELD(FoldRate), FIELD(SameColorRate), FIELD(FillGroupNum), FIELD(FailNumSubDif),
            FIELD(SubDifId), FIELD(EliminateRewardTime), FIELD(ComboRewardTime))
};

struct ShopConfig : BaseConfig {
    int ShopId = 0;
    int ShopType = 0;
    int ShopPrice = 0;
    int ShopCount = 0;
    int SortId = 0;
    std::string ShopAtals;
    std::string ShopSpriteName;
    ConfigKey UniqueID() const override { return ShopId; }
    REFLECT(ShopConfig, "Proj_Brov3D.ShopConfig", BaseConfig, FIELD(ShopId), FIELD(ShopType), FIELD(ShopPrice),
            FIELD(ShopCount), FIELD(SortId), FIELD(ShopAtals), FIELD(ShopSpriteName))
};

struct BattleRewardConfig : BaseConfig {
    int RewardId = 0;
    int RewardType = 0;
    int ReachScore = 0;
    int RewardCount = 0;
    std::string RewardAtals;
    std::string RewardSpriteName;
    ConfigKey UniqueID() const override { return RewardId; }
    REFLECT(BattleRewardConfig, "Proj_Brov3D.BattleRewardConfig", BaseConfig, FIELD(RewardId), FIELD(RewardType),
            FIELD(ReachScore), FIELD(RewardCount), FIELD(RewardAtals), FIELD(RewardSpriteName))
};

// Keyed by text, and each language holds a list, where LanguageConfig holds a single text. A
// further language needs a field and a FIELD entry in both structs.
struct MLanguageImageConfig : BaseConfig {
    std::string id;
    std::vector<std::string> zh_cn, zh_tw, en, ja, ko;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(MLanguageImageConfig, "Proj_Brov3D.MLanguageImageConfig", BaseConfig, FIELD(id), FIELD(zh_cn),
            FIELD(zh_tw), FIELD(en), FIELD(ja), FIELD(ko))
};

struct TreasureBoxConfig : BaseConfig {
    int id = 0;
    int BoxType = 0;
    int OpenCondition = 0;
    int Coin = 0;
    // A list of integer lists. The type does not fix how many numbers an inner list has, so a
    // reader must check each one before indexing it.
    std::vector<std::vector<int>> Props;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(TreasureBoxConfig, "Proj_Brov3D.TreasureBoxConfig", BaseConfig, FIELD(id), FIELD(BoxType),
            FIELD(OpenCondition), FIELD(Coin), FIELD(Props))
};

struct GuideConfig : BaseConfig {
    int GuideId = 0;
    int GuideType = 0;
    int GuideValueType = 0;
    // PropsMgr::UnlockProp compares this with the player's level id for equality: 8 unlocks the
    // linked prop at level id 8, not at 9. It does not look at GuideType or GuideValueType.
    int GuideValue = 0;
    std::string GuideTip;
    ConfigKey UniqueID() const override { return GuideId; }
    REFLECT(GuideConfig, "Proj_Brov3D.GuideConfig", BaseConfig, FIELD(GuideId), FIELD(GuideType),
            FIELD(GuideValueType), FIELD(GuideValue), FIELD(GuideTip))
};

struct AudioConfig : BaseConfig {
    int id = 0;
    int VoiceType = 0;
    int Atype = 0;
    int Ptype = 0;
    int StartTime = 0;
    int EndTime = 0;
    int Vol = 0;
    std::string ResPath;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(AudioConfig, "Proj_Brov3D.AudioConfig", BaseConfig, FIELD(id), FIELD(VoiceType), FIELD(Atype),
            FIELD(Ptype), FIELD(StartTime), FIELD(EndTime), FIELD(Vol), FIELD(ResPath))
};

struct EffectConfig : BaseConfig {
    int id = 0;
    int type = 0;
    std::string res;
    // The one number in these rows that can hold a fraction. All the others are integers.
    double duration = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(EffectConfig, "Proj_Brov3D.EffectConfig", BaseConfig, FIELD(id), FIELD(type), FIELD(res),
            FIELD(duration))
};

struct VideoBtnConfig : BaseConfig {
    int id = 0;
    int VideFlag = 0;
    int showType = 0;
    int AudioId = 0;
    std::string ReportLable;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(VideoBtnConfig, "Proj_Brov3D.VideoBtnConfig", BaseConfig, FIELD(id), FIELD(VideFlag), FIELD(showType),
            FIELD(AudioId), FIELD(ReportLable))
};

struct ThemeConfig : BaseConfig {
    int id = 0;
    std::string ThemeAtalsRes;
    std::string ThemeTexture;
    std::string StoreThemeAtalsRes;
    std::string StoreThemeRes;
    // Themes have this column in addition to the UnlockID and UnlockValue pair that skins also
    // carry, so unlock code shared by both cannot expect it on a skin.
    int UnlockChapterId = 0;
    int UnlockID = 0;
    int UnlockValue = 0;
    int SortID = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(ThemeConfig, "Proj_Brov3D.ThemeConfig", BaseConfig, FIELD(id), FIELD(ThemeAtalsRes), FIELD(ThemeTexture),
            FIELD(StoreThemeAtalsRes), FIELD(StoreThemeRes), FIELD(UnlockChapterId), FIELD(UnlockID),
            FIELD(UnlockValue), FIELD(SortID))
};

struct SkinConfig : BaseConfig {
    int id = 0;
    std::string SkinAtalsRes;
    std::string SkinSpriteRes;
    std::string StoreSkinAtalsRes;
    std::string StoreSkinRes;
    int UnlockID = 0;
    int UnlockValue = 0;
    int SortID = 0;
    int TypeNum = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(SkinConfig, "Proj_Brov3D.SkinConfig", BaseConfig, FIELD(id), FIELD(SkinAtalsRes), FIELD(SkinSpriteRes),
            FIELD(StoreSkinAtalsRes), FIELD(StoreSkinRes), FIELD(UnlockID), FIELD(UnlockValue), FIELD(SortID),
            FIELD(TypeNum))
};

struct SkinArrConfig : BaseConfig {
    int id = 0;
    // Nested lists as in TreasureBoxConfig, and both the outer and the inner lists may be empty.
    std::vector<std::vector<int>> SkinArr;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(SkinArrConfig, "Proj_Brov3D.SkinArrConfig", BaseConfig, FIELD(id), FIELD(SkinArr))
};

struct AchievementConfig : BaseConfig {
    int id = 0;
    int AchievementType = 0;
    std::string UnlockDesc;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(AchievementConfig, "Proj_Brov3D.AchievementConfig", BaseConfig, FIELD(id), FIELD(AchievementType),
            FIELD(UnlockDesc))
};

struct ChapterConfig : BaseConfig {
    int id = 0;
    std::string ChapterName;
    int ChapterIndex = 0;
    int ChapterLevelNum = 0;
    std::string ChapterIconRes;
    std::string ChapterIconAtals;
    int BoxId = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(ChapterConfig, "Proj_Brov3D.ChapterConfig", BaseConfig, FIELD(id), FIELD(ChapterName),
            FIELD(ChapterIndex), FIELD(ChapterLevelNum), FIELD(ChapterIconRes), FIELD(ChapterIconAtals), FIELD(BoxId))
};

struct LanguageConfig : BaseConfig {
    // The id is text, so lookups need the exact string, and the language columns hold one text
    // each.
    std::string id, zh_cn, zh_tw, en, ja, ko;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(LanguageConfig, "Proj_Brov3D.LanguageConfig", BaseConfig, FIELD(id), FIELD(zh_cn), FIELD(zh_tw),
            FIELD(en), FIELD(ja), FIELD(ko))
};

struct PropsConfig : BaseConfig {
    // The id must be 1001 plus the prop's GameProps value, because PropsMgr subtracts 1001 to find
    // the count: row 1004 belongs to kind 3. Renumbering rows would unlock the wrong props.
    int id = 0;
    std::string PropName;
    std::string PropDesc;
    int PropPrice = 0;
    int BuyCount = 0;
    // Given once, when the prop unlocks, on top of the grants saved up while it was locked: 3 here
    // and 2 waiting start the prop at 5.
    int DefaultCount = 0;
    std::string PropAtals;
    std::string PropSpriteName;
    // Leads to the GuideConfig row that holds the unlock level. PropsMgr::UnlockProp skips values
    // below 1, so a row left at the default 0 is not unlocked there.
    int GuideId = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(PropsConfig, "Proj_Brov3D.PropsConfig", BaseConfig, FIELD(id), FIELD(PropName), FIELD(PropDesc),
            FIELD(PropPrice), FIELD(BuyCount), FIELD(DefaultCount), FIELD(PropAtals), FIELD(PropSpriteName),
            FIELD(GuideId))
};

}  // namespace Proj_Brov3D

#pragma once
// The ball game's table rows, ConfigMgr (the one holder of every table of "data/config"), and the
// game's constant classes (message keys, sound and effect ids, icons, versions, keys shared with
// the city game).
//
//   auto& cfg = ConfigMgr::Instance();
//   cfg.SetConfigABRes(bundle);
//   cfg.Initialize();
//   cfg.InitChanelData(configMode, collectionMode);
//   const LevelConfig* level = cfg.Level(3);
#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/config/BaseConfig.h"
#include "framework/kernel/config/ConfigReplace.h"
#include "framework/kernel/lang/Lang.h"
#include "framework/resources/assets/ResourcesInfo.h"

namespace Proj_pemto {

using GameFrame::BaseConfig;
using GameFrame::ConfigKey;

// Tables keyed by row id, in file order.
template <class T>
using Dict = tsl::ordered_map<int, std::shared_ptr<T>>;

// A localised text of a table row: written in a table as {"key": "RWM.Combo.1"}; Value() is the
// key's text in the current language.
struct Lang : GameFrame::Lang {
    REFLECT_ROOT(Lang, "Proj_pemto.Lang", FIELD(key))
};

// The three level tables share one column layout in one order (the positional copy relies on it).
#define PEMTO_LEVEL_ROW(Name)                                                                              \
    struct Name : BaseConfig {                                                                             \
        int id = 0;                                                                                        \
        int compoundCount = 0;                                                                             \
        int launchCount = 0;                                                                               \
        int gold = 0;                                                                                      \
        std::vector<int> rewardId;                                                                         \
        std::vector<int> launchBallId;                                                                     \
        ConfigKey UniqueID() const override { return id; }                                                 \
        REFLECT(Name, "Proj_pemto." #Name, BaseConfig, FIELD(id), FIELD(compoundCount), FIELD(launchCount), \
                FIELD(gold), FIELD(rewardId), FIELD(launchBallId))                                         \
    };
PEMTO_LEVEL_ROW(LevelConfig)
PEMTO_LEVEL_ROW(LevelBConfig)
PEMTO_LEVEL_ROW(LevelCConfig)
#undef PEMTO_LEVEL_ROW

// weight: entry i is the weight of number i + 1 as the coming ball while this row is the target.
#define PEMTO_BALLPOINT_ROW(Name)                                                                          \
    struct Name : BaseConfig {                                                                             \
        int id = 0;                                                                                        \
        std::string point;                                                                                 \
        int skinId = 0;                                                                                    \
        std::string trailColor;                                                                            \
        int score = 0;                                                                                     \
        int taskProb = 0;                                                                                  \
        int taskGatherId = 0;                                                                              \
        int rewardType = 0;                                                                                \
        int getRewardId = 0;                                                                               \
        std::vector<int> weight;                                                                           \
        ConfigKey UniqueID() const override { return id; }                                                 \
        REFLECT(Name, "Proj_pemto." #Name, BaseConfig, FIELD(id), FIELD(point), FIELD(skinId), FIELD(trailColor), \
                FIELD(score), FIELD(taskProb), FIELD(taskGatherId), FIELD(rewardType), FIELD(getRewardId),   \
                FIELD(weight))                                                                             \
    };
PEMTO_BALLPOINT_ROW(BallPointConfig)
PEMTO_BALLPOINT_ROW(BallPointBConfig)
PEMTO_BALLPOINT_ROW(BallPointCConfig)
#undef PEMTO_BALLPOINT_ROW

#define PEMTO_SKIN_ROW(Name)                                                                                \
    struct Name : BaseConfig {                                                                              \
        int id = 0;                                                                                         \
        int posId = 0;                                                                                      \
        int skinType = 0;                                                                                   \
        int objType = 0;                                                                                    \
        std::string icon;                                                                                   \
        int isLock = 0;                                                                                     \
        int unlockType = 0;                                                                                 \
        int lockParam = 0;                                                                                  \
        ConfigKey UniqueID() const override { return id; }                                                  \
        REFLECT(Name, "Proj_pemto." #Name, BaseConfig, FIELD(id), FIELD(posId), FIELD(skinType), FIELD(objType), \
                FIELD(icon), FIELD(isLock), FIELD(unlockType), FIELD(lockParam))                            \
    };
PEMTO_SKIN_ROW(SkinConfig)
PEMTO_SKIN_ROW(SkinBConfig)
#undef PEMTO_SKIN_ROW

struct BallScaleConfig : BaseConfig {
    int id = 0;  // (ball number - 1) modulo 11
    double scale = 1.0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(BallScaleConfig, "Proj_pemto.BallScaleConfig", BaseConfig, FIELD(id), FIELD(scale))
};

struct ContinueHitConfig : BaseConfig {
    int id = 0;
    int mul = 1;
    Lang des;
    int audioId = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(ContinueHitConfig, "Proj_pemto.ContinueHitConfig", BaseConfig, FIELD(id), FIELD(mul), FIELD(des),
            FIELD(audioId))
};

struct EffectConfig : BaseConfig {
    int id = 0;
    int type = 0;
    std::string res;
    double duration = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(EffectConfig, "Proj_pemto.EffectConfig", BaseConfig, FIELD(id), FIELD(type), FIELD(res), FIELD(duration))
};

struct ItemConfig : BaseConfig {
    int id = 0;
    int type = 0;
    int sub = 0;
    Lang name;
    std::string icon;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(ItemConfig, "Proj_pemto.ItemConfig", BaseConfig, FIELD(id), FIELD(type), FIELD(sub), FIELD(name),
            FIELD(icon))
};

struct IapConfig : BaseConfig {
    int id = 0;
    int productType = 0;
    std::string productID;
    int productParam = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(IapConfig, "Proj_pemto.IapConfig", BaseConfig, FIELD(id), FIELD(productType), FIELD(productID),
            FIELD(productParam))
};

// Start and end times are seconds; a time an int cannot hold reads as 0 (the whole clip).
struct AudioConfig : BaseConfig {
    int id = 0;
    int VoiceType = 2;
    int Atype = 0;
    int Ptype = 0;
    float StartTime = 0;
    float EndTime = 0;
    int Vol = 100;
    std::string ResPath;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(AudioConfig, "Proj_pemto.AudioConfig", BaseConfig, FIELD(id), FIELD(VoiceType), FIELD(Atype), FIELD(Ptype),
            FIELD(StartTime), FIELD(EndTime), FIELD(Vol), FIELD(ResPath))
};

struct LanguageConfig : BaseConfig {
    std::string id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(LanguageConfig, "Proj_pemto.LanguageConfig", BaseConfig, FIELD(id), FIELD(zh_cn), FIELD(zh_tw), FIELD(en),
            FIELD(ja), FIELD(ko), FIELD(ru), FIELD(sp), FIELD(fr), FIELD(po), FIELD(ge))
};

struct RestartRefreshPointConfig : BaseConfig {
    int id = 0;
    std::vector<std::string> pointArray;
    int weight = 0;
    std::vector<std::string> posArray;
    std::vector<int> ResPointIds;
    std::string ResPath;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(RestartRefreshPointConfig, "Proj_pemto.RestartRefreshPointConfig", BaseConfig, FIELD(id),
            FIELD(pointArray), FIELD(weight), FIELD(posArray), FIELD(ResPointIds), FIELD(ResPath))
};

struct TableLengthtConfig : BaseConfig {
    int id = 0;
    double posZ = 0;
    double scaleZ = 1;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(TableLengthtConfig, "Proj_pemto.TableLengthtConfig", BaseConfig, FIELD(id), FIELD(posZ), FIELD(scaleZ))
};

struct RewardConfig : BaseConfig {
    int id = 0;
    int itemId = 0;
    int countMin = 0;
    int countMax = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(RewardConfig, "Proj_pemto.RewardConfig", BaseConfig, FIELD(id), FIELD(itemId), FIELD(countMin),
            FIELD(countMax))
};

struct BallSkinConfig : BaseConfig {
    int id = 0;
    std::vector<int> matIds;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(BallSkinConfig, "Proj_pemto.BallSkinConfig", BaseConfig, FIELD(id), FIELD(matIds))
};

struct VideoBtnConfig : BaseConfig {
    int id = 0;
    int VideFlag = 0;
    int showType = 0;
    int AudioId = 0;
    std::string ReportLable;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(VideoBtnConfig, "Proj_pemto.VideoBtnConfig", BaseConfig, FIELD(id), FIELD(VideFlag), FIELD(showType),
            FIELD(AudioId), FIELD(ReportLable))
};

// Process ids of one release platform (the row id), per app channel.
struct ChannelConfig : BaseConfig {
    int id = 0;
    int noAB = 0;
    int channelA = 0;
    int channelB = 0;
    int channelC = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(ChannelConfig, "Proj_pemto.ChannelConfig", BaseConfig, FIELD(id), FIELD(noAB), FIELD(channelA),
            FIELD(channelB), FIELD(channelC))
};

// One channel process: the switches of its play and shop, as stored in the table.
struct ChannelProcedureConfig : BaseConfig {
    int id = 0;
    int configMode = 1;
    int rangePointMode = 1;
    int levelInsertAdMode = 1;
    int StartBlockMode = 1;
    int CollectionMode = 1;
    int CountRestrict = 1;
    int OverLineIsEnd = 1;
    int IsHaveStartTool = 2;
    int CoinType = 1;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(ChannelProcedureConfig, "Proj_pemto.ChannelProcedureConfig", BaseConfig, FIELD(id), FIELD(configMode),
            FIELD(rangePointMode), FIELD(levelInsertAdMode), FIELD(StartBlockMode), FIELD(CollectionMode),
            FIELD(CountRestrict), FIELD(OverLineIsEnd), FIELD(IsHaveStartTool), FIELD(CoinType))
};

struct BallTaskConfig : BaseConfig {
    int id = 0;
    int gatherId = 0;
    int type = 0;
    int param = 0;
    int ballParam = 0;
    int timeDown = 0;
    int timeUp = 0;
    int currencyType = 0;
    int energyDown = 0;
    int energyUp = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(BallTaskConfig, "Proj_pemto.BallTaskConfig", BaseConfig, FIELD(id), FIELD(gatherId), FIELD(type),
            FIELD(param), FIELD(ballParam), FIELD(timeDown), FIELD(timeUp), FIELD(currencyType), FIELD(energyDown),
            FIELD(energyUp))
};

// The one row of global tuning values. Columns the table leaves out keep these defaults.
struct SettingConfig : BaseConfig {
    // Table, launcher and launch.
    double tablePlane_Pos_Z = 0.0;
    double ball_R = 2.0;  // diameter of a ball of scale 1
    double table_X = 20;
    double table_Y = 40;
    int Enlargetable = 10;
    int Reducetable = 10;
    double pmt_moveRange = 6.0;
    int launchRotationSPL = 20;
    double launchCD = 1.0;
    double launchSpeed = 1.2;
    double launchAreaForce = 1.0;
    // Ball physics.
    double ballDrag = 0.3;
    double ballAngleDrag = 0.3;
    double planePm_DynamicFIction = 0.3;
    double planePm_StaticFIction = 0.3;
    double planePm_Boundless = 0.1;
    double ballStopMinSpeed = 0.01;
    int ball_same_SpeedCut = 50;
    int hit_minRelativeSpeed = 2;
    int hit_maxRelativeSpeed_X = 20;
    // Merging and the target-ball animation.
    double pmt_Compound_maxDis = 3.0;
    double pmt_Compound_rate = 0.05;
    double pmt_Compound_target = 0.3;
    double pmt_Compound_noTarget = 0.3;
    double ContinueHit_time = 2.0;
    double table_compound_moveTime = 0.6;
    double ball_compound_flySpeed = 30.0;
    double ball_compound_downSpeed = 30.0;
    double ball_compound_flyTime = 0.4;
    double ball_compound_flySpeed_range = 0.8;
    // Vibration.
    int shakeLowTime = 20;
    int shakeMiddleTime = 40;
    int shakeHighTime = 80;
    // Targets, restarts and revive.
    int baseTargetBallId = 10;
    int RestartCountCondition = 3;
    int Item_Restart_target_N = 2;
    double Ver1_4_Relive_DeletePosZ = 4.0;
    int relive_timeDown = 5;
    // Side tasks.
    int Task_RewardAD = 2;
    // Tool balls.
    int tool_colorBall_openLevel = 2;
    int tool_colorBall_payGold = 100;
    int tool_brakeBall_openLevel = 3;
    int tool_brakeBall_payGold = 100;
    double tool_explode_R = 3.0;
    // Gold and rewards.
    int gameSettle_adGold = 50;
    int reward_AD_Mul = 3;
    int skin_AddGoldAd = 100;
    // Skins.
    int ball_SkinId = 1001;
    int table_SkinId = 2001;
    int picture_SkinId = 3001;
    int superball__SkinId = 4001;
    int SkinGuideOpenCondition = 2;
    int GuideSkinID = 1002;
    // City-game link.
    int Nelt_StartGamePoint = 3;
    int Nelt_LevelReward = 5;
    std::vector<int> Nelt_MapLevelUnlock;
    double Nelt_TipsLoopTime = 30;
    double Nelt_ShowTipTime = 3;
    ConfigKey UniqueID() const override { return static_cast<int>(tablePlane_Pos_Z); }
    REFLECT(SettingConfig, "Proj_pemto.SettingConfig", BaseConfig, FIELD(tablePlane_Pos_Z), FIELD(ball_R),
            FIELD(table_X), FIELD(table_Y), FIELD(Enlargetable), FIELD(Reducetable), FIELD(pmt_moveRange),
            FIELD(launchRotationSPL), FIELD(launchCD), FIELD(launchSpeed), FIELD(launchAreaForce), FIELD(ballDrag),
            FIELD(ballAngleDrag), FIELD(planePm_DynamicFIction), FIELD(planePm_StaticFIction),
            FIELD(planePm_Boundless), FIELD(ballStopMinSpeed), FIELD(ball_same_SpeedCut),
            FIELD(hit_minRelativeSpeed), FIELD(hit_maxRelativeSpeed_X), FIELD(pmt_Compound_maxDis),
            FIELD(pmt_Compound_rate), FIELD(pmt_Compound_target), FIELD(pmt_Compound_noTarget),
            FIELD(ContinueHit_time), FIELD(table_compound_moveTime), FIELD(ball_compound_flySpeed),
            FIELD(ball_compound_downSpeed), FIELD(ball_compound_flyTime), FIELD(ball_compound_flySpeed_range),
            FIELD(shakeLowTime), FIELD(shakeMiddleTime), FIELD(shakeHighTime), FIELD(baseTargetBallId),
            FIELD(RestartCountCondition), FIELD(Item_Restart_target_N), FIELD(Ver1_4_Relive_DeletePosZ),
            FIELD(relive_timeDown), FIELD(Task_RewardAD), FIELD(tool_colorBall_openLevel),
            FIELD(tool_colorBall_payGold), FIELD(tool_brakeBall_openLevel), FIELD(tool_brakeBall_payGold),
            FIELD(tool_explode_R), FIELD(gameSettle_adGold), FIELD(reward_AD_Mul), FIELD(skin_AddGoldAd),
            FIELD(ball_SkinId), FIELD(table_SkinId), FIELD(picture_SkinId), FIELD(superball__SkinId),
            FIELD(SkinGuideOpenCondition), FIELD(GuideSkinID), FIELD(Nelt_StartGamePoint), FIELD(Nelt_LevelReward),
            FIELD(Nelt_MapLevelUnlock), FIELD(Nelt_TipsLoopTime), FIELD(Nelt_ShowTipTime))
};

// The ball game's tables, read once per run from the configuration bundle (or, without one, from
// a folder of table files). Every table is read by its row type: a row whose id is no whole
// number in the int range is logged and left out, a column of the wrong kind is logged and keeps
// its default, a repeated id keeps its first row.
class ConfigMgr {
public:
    static ConfigMgr& Instance();
    static void Reset();

    bool IsInitialize = false;
    Dict<BallTaskConfig> dicBallTask;
    Dict<LevelConfig> dicLevel;
    Dict<LevelBConfig> dicLevelB;
    Dict<LevelCConfig> dicLevelC;
    Dict<IapConfig> dicIap;
    Dict<RewardConfig> dicReward;
    Dict<BallSkinConfig> dicBallSkin;
    Dict<BallScaleConfig> dicBallScale;
    Dict<TableLengthtConfig> dicTableLengtht;
    Dict<ChannelProcedureConfig> dicChannelProcedure;
    Dict<ChannelConfig> dicChannel;
    Dict<BallPointConfig> dicBallPoint;
    Dict<BallPointBConfig> dicBallPointB;
    Dict<BallPointCConfig> dicBallPointC;
    Dict<EffectConfig> dicEffect;
    Dict<SkinConfig> dicSkin;
    Dict<SkinBConfig> dicSkinB;
    Dict<VideoBtnConfig> dicVideoBtn;
    tsl::ordered_map<std::string, std::shared_ptr<LanguageConfig>> dicLanguage;
    Dict<ContinueHitConfig> dicContinueHit;
    Dict<ItemConfig> dicItem;
    Dict<RestartRefreshPointConfig> dicRestartRefreshPoint;
    Dict<AudioConfig> dicAudio;
    SettingConfig settingConfig;
    std::vector<int> Nelt_MapLevelUnlock;

    // Unless initialised: hands the bundle to the table reader.
    void SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo);
    // Unless initialised: reads every table and the settings row.
    void Initialize();
    // configMode 3 takes the C copies of the level and ball tables, 2 the B copies; collectionMode
    // 2 takes the B skin table. Rebuilds the video-button table and Nelt_MapLevelUnlock.
    void InitChanelData(int configMode, int collectionMode);
    // Builds the framework's video-button table from VideoBtnConfig.
    void InitVideoBtn();
    // A hook nothing calls.
    void customRead() {}

    // Empties `original`, then adds a TA copy of every row of `target` in its order: field i of TA
    // takes field i of TB. A key met twice keeps its first row.
    template <class TA, class TB>
    static void ReplaceConfig(Dict<TA>& original, const Dict<TB>& target) {
        GameFrame::ConfigReplace::ReplaceConfig<TA, TB>(original, target);
    }
    // Puts the rows of the native layer's online parameter `key` (a JSON array of T rows) in place
    // of the table's; an empty parameter, or one that gives no rows, keeps the table.
    template <class T>
    void ReplaceNetConfig(Dict<T>& table, const std::string& key);

    // Without a bundle: reads every table from "<row class>.json" in `dir`; false when a table is
    // missing or is no JSON array.
    bool LoadFolder(const std::string& dir);
    // One table's text (a JSON array of rows) in place of the dictionary's rows; false when the
    // text is no array (the dictionary is then empty).
    template <class T>
    bool LoadTable(std::string_view text, Dict<T>& dictionary);
    bool LoadTable(std::string_view text, tsl::ordered_map<std::string, std::shared_ptr<LanguageConfig>>& dictionary);
    // The settings row from a table text; false when it holds no row.
    bool LoadSetting(std::string_view text);

    // Lookups; null when the table has no such row.
    const LevelConfig* Level(int id) const;
    const BallPointConfig* BallPoint(int id) const;
    const RewardConfig* Reward(int id) const;
    const ItemConfig* Item(int id) const;
    const SkinConfig* Skin(int id) const;
    const BallSkinConfig* BallSkin(int id) const;
    const BallTaskConfig* BallTask(int id) const;
    // The first and last rows in file order (1 for an empty table).
    int FirstLevelId() const;
    int LastLevelId() const;
    int FirstBallPointId() const;
    int LastBallPointId() const;

private:
    // The text of a table by its name; none when it is missing (logged by the source).
    using TableSource = std::function<std::optional<std::string>(const std::string&)>;
    bool ReadAll(const TableSource& source);
    void CheckSoundTimes();
};

namespace GlobalEventType {
inline constexpr const char* GamePause = "GamePause";
inline constexpr const char* GameInit = "GameInit";
inline constexpr const char* LoadingUI_Progress = "LoadingUI_Progress";
inline constexpr const char* MainFunUI_Refresh_Gold = "MainFunUI_Refresh_Gold";
inline constexpr const char* MainFunUI_Refresh_LevelScore = "MainFunUI_Refresh_LevelScore";
inline constexpr const char* MainFunUI_GameOver = "MainFunUI_GameOver";
inline constexpr const char* MainFunUI_LevelOver = "MainFunUI_LevelOver";
inline constexpr const char* MainFunUI_InitTaskInfo = "MainFunUI_InitTaskInfo";
inline constexpr const char* MainFunUI_CloseTask = "MainFunUI_CloseTask";
inline constexpr const char* MainFunUI_ShowBannerAD = "MainFunUI_ShowBannerAD";
inline constexpr const char* MainFunUI_ContinueHit = "MainFunUI_ContinueHit";
inline constexpr const char* MainFunUI_ShowOver = "MainFunUI_ShowOver";
inline constexpr const char* GuideUI_GuideOver = "GuideUI_GuideOver";
inline constexpr const char* MainFunUI_RemoveADSucceed = "MainFunUI_RemoveADSucceed";
inline constexpr const char* RefreshLaunchCount = "RefreshLaunchCount";
inline constexpr const char* RefreshToolStatus = "RefreshToolStatus";
inline constexpr const char* UseTool = "UseTool";
inline constexpr const char* BallTask_RefreshTaskPro = "MainFunUI_RefreshTaskPro";
inline constexpr const char* BallTask_RefreshTaskTime = "BallTask_RefreshTaskTime";
inline constexpr const char* BallTask_TargetBall = "BallTask_TargetBall";
inline constexpr const char* BallTask_CompoundCount = "BallTask_CompoundCount";
inline constexpr const char* BallTask_OverLevel = "BallTask_OverLevel";
inline constexpr const char* Guide_MainUI_Show = "Guide_MainUI_Show";
inline constexpr const char* Guide_MainUI_Tool = "Guide_MainUI_Mask";
inline constexpr const char* Skin_RefreshInfo = "Skin_RefreshInfo";
inline constexpr const char* nelk_pemto_ShowCollectionIcon = "nelk_pemto_ShowCollectionIcon";
inline constexpr const char* MainFunUI_ShowScoreTip = "MainFunUI_ShowScoreTip";
}  // namespace GlobalEventType

namespace AudioDefine {
inline constexpr int CommonBtn_click = 1001, BackBtn_click = 1002, Compose_01 = 1003, Compose_02 = 1004,
                     Compose_03 = 1005, GameFail = 1006, Fly = 1007, Hit = 1008, LevelPass = 1009, Relive = 1010,
                     Reward = 1011, AllBall_fly = 1012, AllBall_down = 1013, goalBall_down = 1014, Hit_1 = 10081,
                     Hit_2 = 10082, Hit_3 = 10083, Hit_4 = 10084, Hit_5 = 10085;
}

namespace EffectDefine {
inline constexpr int Ball_Compound_Normal = 3001, Ball_Compound_Target = 3002, Ball_Launch = 3003,
                     Ball_Hit_Ball = 3004, Target_DownToTable = 3005, Target_ShowTargetBall = 3006, Boom = 3007,
                     Boom_Line = 3008, Ball_Compound_Color = 14001, PassLeve_Light = 4001, GameSettle_Light = 4002,
                     Rescue_TimeDownHit = 4003, PassLevel_LiwuDaiJi_Down = 4004, PassLevel_LiwuDaiJi_Top = 4005,
                     LiWu_OpenBox = 4006, Task_Suc = 4010, Task_Faild = 4011, PassLevel_NewHightScore = 4021;
}

namespace GameDefine {
inline constexpr int BallTarget = 10;
inline constexpr const char* icon_currency_gold = "icon_gold";
inline constexpr const char* icon_currency_energy = "zjm_kt_rwjm_05";
inline constexpr const char* icon_tool_colorBall = "dj_01";
inline constexpr const char* icon_tool_brake = "dj_02";
inline constexpr const char* special_collider_layerName = "Enemy5";
}  // namespace GameDefine

enum class GameVersion { Cartoon = 1, TableBall = 2 };

namespace GameVersionConst {
std::string GetGameVersionName(GameVersion version);
}

namespace GameCollectionConst {
inline constexpr const char* rwmGameName = "Proj_Vandrel3D";
inline constexpr const char* nelkGameName = "nelt3D";
inline constexpr char nelt3D_pemto_split = ';';
inline constexpr const char* nelt3D_pemto_SkinUnlockInfo = "nelt3D_pemto_SkinUnlockInfo";
inline constexpr const char* nelt3D_pemto_EquipUnlockInfo = "nelt3D_pemto_EquipUnlockInfo";
inline constexpr const char* nelt3D_pemto_RandomEquipInfo = "nelt3D_pemto_RandomEquipInfo";
inline constexpr const char* nelt3D_pemto_Level = "nelt3D_pemto_Level";
inline constexpr const char* nelt3D_pemto_LevelProgress = "nelt3D_pemto_LevelProgress";
inline constexpr const char* nelt3D_pemto_RemainTime = "nelt3D_pemto_RemainTime";
inline constexpr const char* nelt3D_pemto_NeltGoldFromLevel = "nelt3D_pemto_NeltGoldFromLevel";
// Every ';'-separated part that is a whole number, in order; other parts are skipped.
std::vector<int> GetIntListByStr(std::string_view text);
}  // namespace GameCollectionConst

}  // namespace Proj_pemto

// Every table keyed by an int id.
#define PEMTO_ROWS(X)                                                                                    \
    X(BallTaskConfig) X(LevelConfig) X(LevelBConfig) X(LevelCConfig) X(IapConfig) X(RewardConfig)      \
    X(BallSkinConfig) X(BallScaleConfig) X(TableLengthtConfig) X(ChannelProcedureConfig) X(ChannelConfig) \
    X(BallPointConfig) X(BallPointBConfig)                                                             \
    X(BallPointCConfig) X(EffectConfig) X(SkinConfig) X(SkinBConfig) X(VideoBtnConfig)                 \
    X(ContinueHitConfig) X(ItemConfig) X(RestartRefreshPointConfig) X(AudioConfig)

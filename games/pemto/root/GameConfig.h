#pragma once
// The ball game's configuration rows read by the root and the windows, and GameConfig, the
// holder that reads every table of "data/config" once per run and puts the channel's B or C
// copies in place of the level, ball and skin tables.
//
// The play logic keeps its own view of the tables it plays with (Proj_pemto::ConfigMgr: balls,
// scales, combos, start layouts, table lengths, skins, purchases, sounds, effects). GameConfig
// fills that view from the same bundle and, after a channel swap, copies the swapped ball and
// skin rows into it, so both read one set of rows.
//
//   auto& cfg = Config::GameConfig::Instance();
//   cfg.SetConfigABRes(bundle);
//   cfg.Initialize();
//   cfg.InitChanelData(configMode, collectionMode);
//   const Config::LevelConfig* level = cfg.Level(3);
#include <tsl/ordered_map.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/config/BaseConfig.h"
#include "framework/kernel/config/ConfigReplace.h"
#include "framework/resources/assets/ResourcesInfo.h"

namespace Proj_pemto::Config {

using GameFrame::BaseConfig;
using GameFrame::ConfigKey;

template <class T>
using Dict = tsl::ordered_map<int, std::shared_ptr<T>>;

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

struct LanguageConfig : BaseConfig {
    std::string id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(LanguageConfig, "Proj_pemto.LanguageConfig", BaseConfig, FIELD(id), FIELD(zh_cn), FIELD(zh_tw), FIELD(en),
            FIELD(ja), FIELD(ko), FIELD(ru), FIELD(sp), FIELD(fr), FIELD(po), FIELD(ge))
};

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

struct EffectConfig : BaseConfig {
    int id = 0;
    int type = 0;
    std::string res;
    float duration = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(EffectConfig, "Proj_pemto.EffectConfig", BaseConfig, FIELD(id), FIELD(type), FIELD(res), FIELD(duration))
};

struct ItemConfig : BaseConfig {
    int id = 0;
    int type = 0;
    int sub = 0;
    std::string name;
    std::string icon;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(ItemConfig, "Proj_pemto.ItemConfig", BaseConfig, FIELD(id), FIELD(type), FIELD(sub), FIELD(name),
            FIELD(icon))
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

// The settings columns the root and the windows read (the play logic reads its own).
struct SettingConfig : BaseConfig {
    float tablePlane_Pos_Z = 0;
    float table_X = 20;
    float table_Y = 40;
    int baseTargetBallId = 10;
    int RestartCountCondition = 3;
    int Item_Restart_target_N = 2;
    float Ver1_4_Relive_DeletePosZ = 4;
    int relive_timeDown = 5;
    int Task_RewardAD = 2;
    int tool_colorBall_openLevel = 2;
    int tool_colorBall_payGold = 100;
    int tool_brakeBall_openLevel = 3;
    int tool_brakeBall_payGold = 100;
    int gameSettle_adGold = 50;
    int reward_AD_Mul = 3;
    int skin_AddGoldAd = 100;
    int ball_SkinId = 1001;
    int table_SkinId = 2001;
    int picture_SkinId = 3001;
    int superball__SkinId = 4001;
    int SkinGuideOpenCondition = 2;
    int GuideSkinID = 1002;
    int Nelt_StartGamePoint = 3;
    int Nelt_LevelReward = 5;
    std::vector<int> Nelt_MapLevelUnlock;
    float Nelt_TipsLoopTime = 30;
    float Nelt_ShowTipTime = 3;
    float ContinueHit_time = 2;
    ConfigKey UniqueID() const override { return static_cast<int>(tablePlane_Pos_Z); }
    REFLECT(SettingConfig, "Proj_pemto.SettingConfig", BaseConfig, FIELD(tablePlane_Pos_Z), FIELD(table_X),
            FIELD(table_Y), FIELD(baseTargetBallId), FIELD(RestartCountCondition), FIELD(Item_Restart_target_N),
            FIELD(Ver1_4_Relive_DeletePosZ), FIELD(relive_timeDown), FIELD(Task_RewardAD),
            FIELD(tool_colorBall_openLevel), FIELD(tool_colorBall_payGold), FIELD(tool_brakeBall_openLevel),
            FIELD(tool_brakeBall_payGold), FIELD(gameSettle_adGold), FIELD(reward_AD_Mul), FIELD(skin_AddGoldAd),
            FIELD(ball_SkinId), FIELD(table_SkinId), FIELD(picture_SkinId), FIELD(superball__SkinId),
            FIELD(SkinGuideOpenCondition), FIELD(GuideSkinID), FIELD(Nelt_StartGamePoint), FIELD(Nelt_LevelReward),
            FIELD(Nelt_MapLevelUnlock), FIELD(Nelt_TipsLoopTime), FIELD(Nelt_ShowTipTime), FIELD(ContinueHit_time))
};

class GameConfig {
public:
    static GameConfig& Instance();
    static void Reset();

    bool IsInitialize = false;
    Dict<BallTaskConfig> dicBallTask;
    Dict<LevelConfig> dicLevel;
    Dict<LevelBConfig> dicLevelB;
    Dict<LevelCConfig> dicLevelC;
    Dict<RewardConfig> dicReward;
    Dict<BallSkinConfig> dicBallSkin;
    Dict<BallPointConfig> dicBallPoint;
    Dict<BallPointBConfig> dicBallPointB;
    Dict<BallPointCConfig> dicBallPointC;
    Dict<EffectConfig> dicEffect;
    Dict<SkinConfig> dicSkin;
    Dict<SkinBConfig> dicSkinB;
    Dict<VideoBtnConfig> dicVideoBtn;
    tsl::ordered_map<std::string, std::shared_ptr<LanguageConfig>> dicLanguage;
    Dict<ItemConfig> dicItem;
    Dict<AudioConfig> dicAudio;
    SettingConfig settingConfig;
    std::vector<int> Nelt_MapLevelUnlock;

    // Unless initialised: hands the bundle to the table reader.
    void SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo);
    // Unless initialised: reads every table (and the play logic's view of them) and the settings row.
    void Initialize();
    // configMode 3 takes the C copies of the level and ball tables, 2 the B copies; collectionMode
    // 2 takes the B skin table. Rebuilds the video-button table and Nelt_MapLevelUnlock.
    void InitChanelData(int configMode, int collectionMode);

    // Empties `original`, then adds a TA copy of every row of `target` in its order: field i of TA
    // takes field i of TB. A key met twice keeps its first row.
    template <class TA, class TB>
    static void ReplaceConfig(Dict<TA>& original, const Dict<TB>& target) {
        GameFrame::ConfigReplace::ReplaceConfig<TA, TB>(original, target);
    }

    // Lookups; null when the table has no such row.
    const LevelConfig* Level(int id) const;
    const BallPointConfig* BallPoint(int id) const;
    const RewardConfig* Reward(int id) const;
    const ItemConfig* Item(int id) const;
    const SkinConfig* Skin(int id) const;
    const BallSkinConfig* BallSkin(int id) const;
    const BallTaskConfig* BallTask(int id) const;
    int FirstLevelId() const;
    int LastLevelId() const;
    int FirstBallPointId() const;
    int LastBallPointId() const;

private:
    void CheckSoundTimes();
    // The swapped ball and skin rows go to the play logic's view.
    void PushToPlayTables() const;
};

}  // namespace Proj_pemto::Config

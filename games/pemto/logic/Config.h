#pragma once
// The ball game's table rows, its table holder and its constant classes (message keys, sound and
// effect ids, icons, versions, keys shared with the city game).
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Proj_pemto {

struct BallPointConfig {
    int id = 0;
    std::string point;
    int skinId = 0;
    int score = 0;
    std::vector<int> weight;  // entry i: weight of number i + 1 as the coming ball while this row is the target
};

struct BallScaleConfig {
    int id = 0;
    double scale = 1.0;
};

struct ContinueHitConfig {
    int id = 0;
    int mul = 1;
    std::string des;
    int audioId = 0;
};

struct EffectConfig {
    int id = 0;
    int type = 0;
    std::string res;
    double duration = 0;
};

struct ItemConfig {
    int id = 0;
    int type = 0;
    int sub = 0;
    std::string name;
    std::string icon;
};

struct IapConfig {
    int id = 0;
    int productType = 0;
    std::string productID;
    int productParam = 0;
};

struct AudioConfig {
    int id = 0;
    int VoiceType = 0;
    int Atype = 0;
    int Ptype = 0;
    int StartTime = 0;
    int EndTime = 0;
    int Vol = 100;
    std::string ResPath;
};

struct LanguageConfig {
    std::string id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge;
};

struct RestartRefreshPointConfig {
    int id = 0;
    std::vector<std::string> pointArray;
    int weight = 0;
    std::vector<std::string> posArray;
    std::vector<int> ResPointIds;
};

struct SkinConfig {
    int id = 0;
    int posId = 0;
    int skinType = 0;
    int objType = 0;
    std::string icon;
    int isLock = 0;
    int unlockType = 0;
    int lockParam = 0;
};

struct TableLengthtConfig {
    int id = 0;
    double posZ = 0;
    double scaleZ = 1;
};

// The single row of global tuning values (the fields the play logic reads).
struct SettingConfig {
    double launchCD = 1.0;
    double launchSpeed = 1.2;
    double ballDrag = 0.3;
    double ballAngleDrag = 0.3;
    double ballStopMinSpeed = 0.01;
    double launchAreaForce = 1.0;
    double planePm_DynamicFIction = 0.3;
    double planePm_StaticFIction = 0.3;
    double planePm_Boundless = 0.1;
    double ball_compound_flySpeed_range = 0.8;
    double tool_explode_R = 3.0;
    double Ver1_4_Relive_DeletePosZ = 4.0;
    double pmt_Compound_maxDis = 3.0;
    double pmt_Compound_rate = 0.05;
    double pmt_Compound_target = 0.3;
    double pmt_Compound_noTarget = 0.3;
    double ContinueHit_time = 2.0;
    int ball_same_SpeedCut = 50;
    int RestartCountCondition = 3;
    int tool_colorBall_openLevel = 2;
    int tool_colorBall_payGold = 100;
    int tool_brakeBall_openLevel = 3;
    int tool_brakeBall_payGold = 100;
    int launchRotationSPL = 20;
    double tablePlane_Pos_Z = 0.0;
    double ball_R = 2.0;  // diameter of a ball of scale 1
    double pmt_moveRange = 6.0;
    int hit_minRelativeSpeed = 2;
    int hit_maxRelativeSpeed_X = 20;
    int shakeLowTime = 20;
    int shakeMiddleTime = 40;
    int shakeHighTime = 80;
    double table_compound_moveTime = 0.6;
    double ball_compound_flySpeed = 30.0;
    double ball_compound_downSpeed = 30.0;
    double ball_compound_flyTime = 0.4;
    int Enlargetable = 10;
    int Reducetable = 10;
    int ball_SkinId = 1001;
    int table_SkinId = 2001;
    int picture_SkinId = 3001;
    int superball_SkinId = 4001;
};

// The ball game's tables. Each loader takes a JSON array of row objects; a malformed file is
// logged and leaves that table empty, a malformed row is logged and skipped.
class ConfigMgr {
public:
    static ConfigMgr& Instance();
    static void Reset();

    SettingConfig settingConfig;
    std::map<int, BallPointConfig> dicBallPoint;
    std::vector<int> ballPointOrder;  // ids in table order
    std::map<int, BallScaleConfig> dicBallScale;
    std::map<int, ContinueHitConfig> dicContinueHit;
    std::vector<int> continueHitOrder;
    std::map<int, RestartRefreshPointConfig> dicRestartRefreshPoint;
    std::vector<int> restartRefreshPointOrder;
    std::map<int, TableLengthtConfig> dicTableLengtht;
    std::map<int, IapConfig> dicIap;
    std::map<int, SkinConfig> dicSkin;
    std::vector<int> skinOrder;
    std::map<int, ItemConfig> dicItem;
    std::map<int, AudioConfig> dicAudio;
    std::map<int, EffectConfig> dicEffect;

    bool LoadSetting(std::string_view json);
    bool LoadBallPoint(std::string_view json);
    bool LoadBallScale(std::string_view json);
    bool LoadContinueHit(std::string_view json);
    bool LoadRestartRefreshPoint(std::string_view json);
    bool LoadTableLengtht(std::string_view json);
    bool LoadIap(std::string_view json);
    bool LoadSkin(std::string_view json);
    bool LoadItem(std::string_view json);
    // Loads every table of a data folder ("SettingConfig.json", "BallPointConfig.json", ...);
    // the item table is optional.
    bool LoadFolder(const std::string& dir);

    const BallPointConfig* BallPoint(int id) const;
    int FirstBallPointId() const { return ballPointOrder.empty() ? 1 : ballPointOrder.front(); }
    int LastBallPointId() const { return ballPointOrder.empty() ? 1 : ballPointOrder.back(); }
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

/*
 * Gives names to the numbers and strings through which code reaches table rows, texts and sprites,
 * and to the states and kinds it passes around. The ids and keys are plain constants that must
 * match the data they look up: a changed value still compiles but finds another entry or none. The
 * enums have fixed numeric values, and each is listed again in a REFLECT_ENUM line further down.
 */
#pragma once
// The tile puzzle's shared constants: sound ids, video-button ids, language keys, atlas and
// sprite names, and the game's state and kind enumerations.
#include "engine/reflect/Reflect.h"

namespace Proj_Brov3D {

// Sound ids: keys of the audio table.
struct VoiceEnum {
    static constexpr int BtnBack = 1001;
    static constexpr int BtnNormal = 1002;
    static constexpr int Eliminate = 1003;
    static constexpr int GameFail = 1004;
    static constexpr int PropAnswer = 1005;
    static constexpr int PropThunder = 1006;
    static constexpr int PropHammer = 1007;
    static constexpr int ClickBlock = 1008;
    static constexpr int PropUndo = 1009;
    static constexpr int OpenStore = 1010;
    static constexpr int PropRefresh = 1011;
    static constexpr int ReviveEnd = 1012;
    static constexpr int GameSuccess = 1013;
    static constexpr int OpenView = 1014;
    static constexpr int ReviveTimer = 1015;
};

// Rewarded-video button ids: keys of the video-button table.
struct VideoBtnId {
    // The numbers repeat the first three sound ids but belong to another table: 1001 is
    // ReviveBtnId here and BtnBack in VoiceEnum, so an id means nothing without its table.
    static constexpr int ReviveBtnId = 1001;
    static constexpr int AddCoinBtnId = 1002;
    static constexpr int PassMoreCoinBtnId = 1003;
};

// Language keys the windows show; their texts are rows of the language table.
struct LangEnumBrov {
    // Constant names do not always mirror their keys: UI_ADCoin holds UI.Get, and
    // UI_Battle_Matching holds UI.Txt_Matching. Search for the string as well as the name when
    // tracing a text.
    static constexpr const char* UI_Tip1 = "UI.Tip1";
    static constexpr const char* UI_Tip2 = "UI.Tip2";
    static constexpr const char* UI_Tip4 = "UI.Tip4";
    static constexpr const char* UI_Share = "UI.Share";
    static constexpr const char* UI_ADCoin = "UI.Get";
    static constexpr const char* UI_Skin_LevelLack = "UI.UnlockSkin.LevelLack";
    static constexpr const char* UI_Skin_LoginLack = "UI.UnlockSkin.LoginLack";
    static constexpr const char* UI_Chapter_NowProgress = "UI.Chapter.NowProgress";
    static constexpr const char* UI_Skin_NewSkin = "UI.Skin.NewSkin";
    static constexpr const char* UI_Skin_NewTheme = "UI.Skin.NewTheme";
    static constexpr const char* UI_Chapter_Lock = "UI.Chapter.Lock";
    static constexpr const char* UI_Chapter_LevelLock = "UI.Chapter.LevelLock";
    static constexpr const char* UI_Pass_NoMore = "UI.Pass.NoMore";
    static constexpr const char* UI_Chapter_UnreachCondition = "UI.Chapter.UnreachCondition";
    static constexpr const char* UI_Store_ShopSuc = "UI.Store.ShopSuc";
    static constexpr const char* UI_Start_Store = "UI.Start.Store";
    static constexpr const char* UI_Start_Activity = "UI.Start.Activity";
    static constexpr const char* UI_Start_Start = "UI.Start.Start";
    static constexpr const char* UI_Start_Battle = "UI.Start.Battle";
    static constexpr const char* UI_Start_More = "UI.Start.More";
    static constexpr const char* UI_Activity_NoTicket = "UI.Activity.NoTicket";
    static constexpr const char* UI_Activity_TodayPlayCount = "UI.Activity.TodayPlayCount";
    static constexpr const char* UI_BoxUI_GetReward = "UI.BoxUI.GetReward";
    static constexpr const char* UI_CatUI_Txt_VideoTip = "UI.CatUI.Txt_VideoTip";
    static constexpr const char* UI_CatUI_Txt_CatVideoCount = "UI.CatUI.Txt_CatVideoCount";
    static constexpr const char* UI_System_Tip_CoinAddNum = "UI.System.Tip_CoinAddNum";
    static constexpr const char* UI_Battle_Matching = "UI.Txt_Matching";
    static constexpr const char* UI_BattleName_Me = "UI.BattleName.Me";
    static constexpr const char* UI_BattleName_Enemy = "UI.BattleName.Enemy";
    static constexpr const char* UI_GameUI_CDTime = "UI.GameUI.CDTime";
};

struct AtalsAndSpritesDefine {
    struct Atals {
        static constexpr const char* BlockSkin = "BlockSkin";
        static constexpr const char* UIIcon = "UIIcon";
    };
    struct SpriteEnum {
        // The bnt_ spelling is part of the lookup string; changing it here alone would stop it
        // from matching a sprite of that name.
        static constexpr const char* voiceOn = "bnt_music_open";
        static constexpr const char* voiceOff = "bnt_music_close";
        static constexpr const char* vibrationOn = "bnt_shock_open";
        static constexpr const char* vibrationOff = "bnt_shock_close";
    };
};

// Sound-id constants kept beside the tables; the game's own sounds go through VoiceEnum.
struct AudioDefine {
    static constexpr int bgm1 = 1, crowd = 2, flyDown = 3, flyUp = 4, park = 5, pier = 6, addMoney = 7;
    // These values overlap VoiceEnum under other names: 1003 is get here and Eliminate there, 1005
    // is on here and PropAnswer there.
    static constexpr int click = 1001, diamonds = 1002, get = 1003, on = 1005, off = 1006, page = 1007;
};

// REACHED sits between the two ends, so a state other than LOCKED is not yet UNLOCKED.
enum class SkinState { LOCKED = 0, REACHED = 1, UNLOCKED = 2 };
enum class SkinUnlockType { COIN = 0, VIDEO = 1, LOGIN = 2, LEVEL = 3, Chapter = 4 };
// Value 2 differs between the three state enums here: NEW for a chapter, PASS for a level, OPENED
// for a box. They cannot stand in for one another as numbers.
enum class CHAPTERSTATE { LOCK = 0, UNLOCK = 1, NEW = 2 };
enum class LEVELSTATE { LOCK = 0, UNLOCK = 1, PASS = 2 };
enum class BOXSTATE { LOCK = 0, CANOPEN = 1, OPENED = 2 };
enum class EHomeViewItem { StoreView = 0, ActivityView = 1, HomeView = 2, BattleView = 3, MoreView = 4 };
// Starts at 1, so a value-initialised 0 names no type.
enum class EShopType { PropUnDo = 1, PropAnswer = 2, PropRefresh = 3, BattleTicket = 4 };
// Agrees with EShopType from 1 to 3 but parts from it at 4, which is Coin here and BattleTicket
// there, so a cast between the two fails for that value.
enum class EBattleRewardType { PropUnDo = 1, PropAnswer = 2, PropRefresh = 3, Coin = 4 };
// Zero is Reached, so a value-initialised state already counts as reached, while the chapter,
// level and box states begin at LOCK.
enum class EBattleRewardState { Reached = 0, NewReach = 1, UnReach = 2 };
enum class BattleMsg { Start = 0, TimeCountDown = 1, Eliminate = 2, PropInk = 3, PropBomb = 4, Surrender = 5, End = 6 };
// The order is the reverse of the messages: BattleMsg has PropInk 3 before PropBomb 4, while here
// BombProp is 0 and InkProp is 1. Convert case by case, not by subtracting 3.
enum class BattleProp { BombProp = 0, InkProp = 1 };
enum class LoadAndStart { JustLoad = 0, LoadToStart = 1, JustStart = 2 };

// Each list repeats its enum's members by hand, so a new member has to be added in both places
// with the same spelling, as with the mixed-case Chapter in SkinUnlockType.
REFLECT_ENUM(SkinState, "Proj_Brov3D.SkinState", LOCKED, REACHED, UNLOCKED)
REFLECT_ENUM(SkinUnlockType, "Proj_Brov3D.SkinUnlockType", COIN, VIDEO, LOGIN, LEVEL, Chapter)
REFLECT_ENUM(CHAPTERSTATE, "Proj_Brov3D.CHAPTERSTATE", LOCK, UNLOCK, NEW)
REFLECT_ENUM(LEVELSTATE, "Proj_Brov3D.LEVELSTATE", LOCK, UNLOCK, PASS)
REFLECT_ENUM(BOXSTATE, "Proj_Brov3D.BOXSTATE", LOCK, CANOPEN, OPENED)
REFLECT_ENUM(EHomeViewItem, "Proj_Brov3D.EHomeViewItem", StoreView, ActivityView, HomeView, BattleView, MoreView)
REFLECT_ENUM(EShopType, "Proj_Brov3D.EShopType", PropUnDo, PropAnswer, PropRefresh, BattleTicket)
REFLECT_ENUM(EBattleRewardType, "Proj_Brov3D.EBattleRewardType", PropUnDo, PropAnswer, PropRefresh, Coin)
REFLECT_ENUM(EBattleRewardState, "Proj_Brov3D.EBattleRewardState", Reached, NewReach, UnReach)
REFLECT_ENUM(BattleMsg, "Proj_Brov3D.BattleMsg", Start, TimeCountDown, Eliminate, PropInk, PropBomb, Surrender, End)
REFLECT_ENUM(BattleProp, "Proj_Brov3D.BattleProp", BombProp, InkProp)
REFLECT_ENUM(LoadAndStart, "Proj_Brov3D.LoadAndStart", JustLoad, LoadToStart, JustStart)

}  // namespace Proj_Brov3D

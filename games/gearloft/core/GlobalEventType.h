/*
 * Gathers the message texts as compile-time constants, so that sender and subscriber name the same
 * constant and a mistyped name fails to compile instead of giving a key that nobody hears. The
 * struct keeps no state and sends nothing: a caller passes a constant as it stands, or first runs
 * it through WithId to get the text for one id. The suffixed text is a different string from the
 * bare one, so both sides have to build it from the same constant and the same id.
 */
#pragma once
// GlobalEventType: the message keys of Gearloft. Keys sent through the key-appending send deliver
// their payload with the key as one more element; keys with a suffix (a stall, module or buff id)
// are subscribed by their suffixed text, for example ModuleOpenResponse(3).
#include <string>

namespace Proj_Gearloft {

// The members are implicitly inline as static constexpr data since C++17, so several sources can
// include this header without a separate definition. They are plain pointers to literals: ==
// between two const char* compares addresses, so turn one side into std::string to compare the
// text.
struct GlobalEventType {
    static constexpr const char* GamePause = "GamePause";
    static constexpr const char* RefreshMoney = "RefreshMoney";
    static constexpr const char* RefreshStone = "RefreshStone";
    static constexpr const char* GainProfit = "GainProfit";
    static constexpr const char* FlyMoney = "FlyMoney";
    static constexpr const char* FlyDiamond = "FlyDiamond";
    static constexpr const char* ChangeStallState = "ChangeStallState";
    static constexpr const char* MainPanel_StartGame = "MainPanel_StartGame";
    static constexpr const char* ChooseCarType = "ChooseCarType";
    static constexpr const char* Stall_ChooseCarTypeResponse = "Stall_ChooseCarTypeResponse";
    static constexpr const char* CarTypeQualityLevelUp = "CarTypeQualityLevelUp";
    // This text is also the beginning of the four StallLevelUpUI keys below. Keys have to be
    // compared whole, since a test by prefix would take those for this one.
    static constexpr const char* StallLevelUp = "StallLevelUp";
    static constexpr const char* StallLevelUpUIOpen = "StallLevelUpUIOpen";
    static constexpr const char* StallLevelUpUIClose = "StallLevelUpUIClose";
    // The _byPlane keys are texts of their own, not variants of the plain pair. Code that has to
    // react to both ways of opening needs both keys.
    static constexpr const char* StallLevelUpUIOpen_byPlane = "StallLevelUpUIOpen_byPlane";
    static constexpr const char* StallLevelUpUIClose_byPlane = "StallLevelUpUIClose_byPlane";
    static constexpr const char* Stall_BatSwitch = "Stall_BatSwitch";
    static constexpr const char* Stall_LevelUpOver = "Stall_LevelUpOver";
    static constexpr const char* Stall_ReSetStallUI = "Stall_ReSetStallUI";
    static constexpr const char* ClearCollectTimes = "ClearCollectTimes";
    static constexpr const char* Stall_AddUpMoneyChange = "Stall_AddUpMoneyChange";
    static constexpr const char* CarShowCDComplete = "CarShowCDComplete";
    // An id suffix cannot turn this key into one of its longer neighbours: WithId(CarShowCD, 2)
    // gives "CarShowCD2", while CarShowCDComplete and CarShowCDReduct go on with a letter, and a
    // decimal id starts with a digit or a minus sign.
    static constexpr const char* CarShowCD = "CarShowCD";
    static constexpr const char* CarShowCDReduct = "CarShowCDReduct";
    static constexpr const char* HoldCarShowRequest = "HoldCarShowRequest";
    static constexpr const char* HoldCarShowResponse = "HoldCarShowResponse";
    static constexpr const char* CollectGoldZero = "CollectGoldZero";
    static constexpr const char* CarShow_CarMoveOut = "CarShow_CarMoveOut";
    static constexpr const char* RefreshMarkeyValue = "RefreshMarkeyValue";
    static constexpr const char* Rebuild = "Rebuild";
    static constexpr const char* Rebuild_RefreshMapTime = "Rebuild_RefreshMapTime";
    static constexpr const char* Rebuild_RefreshMapInfo = "Rebuild_RefreshMapInfo";
    static constexpr const char* Rebuild_RefreshMapListRate = "Rebuild_RefreshMapListRate";
    static constexpr const char* SilverCD = "SilverCD";
    static constexpr const char* RefreshCu = "RefreshCu";
    static constexpr const char* RefreshSilver = "RefreshSilver";
    static constexpr const char* GoldCD = "GoldCD";
    // A different key from RefreshMoney near the top, although both names suggest a currency;
    // check which one the sender uses before subscribing.
    static constexpr const char* RefreshGold = "RefreshGold";
    static constexpr const char* CuprumOpen = "CuprumOpen";
    static constexpr const char* SilverOpen = "SilverOpen";
    static constexpr const char* GoldOpen = "GoldOpen";
    static constexpr const char* BuyCuBox = "BuyCuBox";
    static constexpr const char* BuySilverBox = "BuySilverBox";
    static constexpr const char* BuyGoldBox = "BuyGoldBox";
    static constexpr const char* Box_GainCuAndOpen = "Box_GainCuAndOpen";
    static constexpr const char* GainCarTypeData = "GainCarTypeData";
    static constexpr const char* NewCarTypePaper = "NewCarTypePaper";
    // WithId puts no separator before the id: WithId(AddBuff, 12) gives "AddBuff12". This stays
    // unambiguous because no key in the list ends in a digit. A key ending in 1 would break that,
    // as "Buff1" with id 2 and "Buff" with id 12 both give "Buff12".
    static constexpr const char* AddBuff = "AddBuff";
    static constexpr const char* RemoveBuff = "RemoveBuff";
    static constexpr const char* BuffToBeOver = "BuffToBeOver";
    static constexpr const char* RefreshSellCD = "RefreshSellCD";
    static constexpr const char* Sell_RefreshSellRate = "Sell_RefreshSellRate";
    // Request and Response are two independent texts. Nothing in this struct ties an answer to its
    // request, so the pairing rests on the code that sends them.
    static constexpr const char* AddSalesPersonRequest = "AddSalesPersonRequest";
    static constexpr const char* AddSalesPersonResponse = "AddSalesPersonResponse";
    static constexpr const char* AddSalesManagerRequest = "AddSalesManagerRequest";
    static constexpr const char* AddSalesManagerResponse = "AddSalesManagerResponse";
    static constexpr const char* Sell_RefreshStaff = "Sell_RefreshStaff";
    static constexpr const char* Sell_ChampionRefresh = "Sell_ChampionRefresh";
    static constexpr const char* RefreshPortCD = "RefreshPortCD";
    static constexpr const char* Port_RefreshPortCDTime = "Port_RefreshPortCDTime";
    static constexpr const char* Port_Ready = "Port_Ready";
    static constexpr const char* Port_ReadyAD = "Port_ReadyAD";
    static constexpr const char* Port_Active = "Port_Active";
    static constexpr const char* Port_StartCD = "Port_StartCD";
    static constexpr const char* btnHarborOpen = "btnHarborOpen";
    static constexpr const char* Port_CollectionMoneyRefresh = "Port_CollectionMoneyRefresh";
    static constexpr const char* Research_ReshActiverResearch = "Research_ReshActiverResearch";
    static constexpr const char* Research_ParkingLv = "Research_ParkingLv";
    static constexpr const char* Research_AutoProduce = "Research_AutoProduce";
    static constexpr const char* Plane_Click = "Plane_Click";
    static constexpr const char* RewardUIClose = "RewardUIClose";
    static constexpr const char* Plane_FlyState = "Plane_FlyState";
    static constexpr const char* Plane_Fog = "Plane_Fog";
    static constexpr const char* Plane_Guide = "Plane_Guide";
    static constexpr const char* MainSceneUI_ChangeUIMask = "MainSceneUI_ChangeUIMask";
    static constexpr const char* EnergyRedPacketItem_Get = "EnergyRedPacketItem_Get";
    static constexpr const char* UtilityUI_ShowHarborTime = "UtilityUI_ShowHarborTime";
    static constexpr const char* UtilityUI_CloseUI = "UtilityUI_CloseUI";
    static constexpr const char* TipUI_PlayCloseAnima = "TipUI_PlayCloseAnima";
    static constexpr const char* TipUI_Close = "TipUI_Close";
    static constexpr const char* TipUI_HadClosed = "TipUI_HadClosed";
    static constexpr const char* ScrollVIewDrag = "ScrollVIewDrag";
    static constexpr const char* Guide_ShowWholeTxt = "Guide_ShowWholeTxt";
    // The one constant whose text differs from its name: it starts with GuideSystem_, not Guide_.
    // Searching logs or data for the constant's name will not find the key.
    static constexpr const char* Guide_UIOutLine = "GuideSystem_UIOutLine";
    static constexpr const char* Guide_CarShowBox = "Guide_CarShowBox";
    static constexpr const char* Guide_StartToTask = "Guide_StartToTask";
    static constexpr const char* OfflineProfit_SendToStall = "OfflineProfit_SendToStall";
    static constexpr const char* OfflineProfit_StallGet = "OfflineProfit_StallGet";
    static constexpr const char* Travel_Click = "Travel_Click";
    static constexpr const char* Travel_ClickResult = "Travel_ClickResult";
    static constexpr const char* Travel_RefreshRedPackage = "Travel_RefreshRedPackage";
    static constexpr const char* Travel_RefreshReward = "Travel_RefreshReward";
    static constexpr const char* Travel_ChangeEnergyUI = "Travel_ChangeEnergyUI";
    static constexpr const char* Globa_RefreshStallProductTime = "Globa_RefreshStallProductTime";
    static constexpr const char* Globa_RefreshStallAddUpCacheMoney = "Globa_RefreshStallAddUpCacheMoney";
    static constexpr const char* Module_Open = "Module_Open";
    // Use WithId for the suffix, not a bare plus: Module_OpenResponse + 3 is pointer arithmetic
    // and yields "ule_OpenResponse", while WithId makes a std::string first and yields
    // "Module_OpenResponse3".
    static constexpr const char* Module_OpenResponse = "Module_OpenResponse";
    static constexpr const char* Module_OpenHintPoint = "Module_OpenHintPoint";
    static constexpr const char* Logic_LoadingProgress = "Logic_LoadingProgress";
    static constexpr const char* Logic_TaskReshUI = "Logic_TaskReshUI";
    static constexpr const char* SevenDaysIn_GetReward = "SevenDaysIn_GetReward";
    static constexpr const char* SevenDaysIn_Refresh = "SevenDaysIn_Refresh";
    static constexpr const char* SevenDaysIn_RefreshRound = "SevenDaysIn_RefreshRound";
    static constexpr const char* DayReward_Refresh = "DayReward_Refresh";
    static constexpr const char* DayReward_GetReward = "DayReward_GetReward";
    static constexpr const char* DayReward_RefreshItem = "DayReward_RefreshItem";
    static constexpr const char* DayReward_btnClick = "DayReward_btnClick";
    static constexpr const char* CarFetter_Refresh = "CarFetter_Refresh";
    static constexpr const char* CarFetter_ClickToggle = "CarFetter_ClickToggle";
    static constexpr const char* CarFetter_RefreshLayout = "CarFetter_RefreshLayout";
    static constexpr const char* CheckTreasureDeadline = "CheckTreasureDeadline";
    static constexpr const char* StartActivity = "StartActivity";
    static constexpr const char* TreasureUI_ChickActivityClose = "TreasureUI_ChickActivityClose";
    static constexpr const char* AchievementRefresh = "AchievementRefresh";
    static constexpr const char* CheckAchievement = "CheckAchievement";
    static constexpr const char* GoldSupplyRefresh = "GoldSupplyRefresh";
    static constexpr const char* TreasureRefresh = "TreasureRefresh";
    // Shares its beginning with CheckTreasureDeadline, which stands further up, so the two are
    // told apart only by the whole text.
    static constexpr const char* CheckTreasure = "CheckTreasure";
    static constexpr const char* SaveActivity = "SaveActivity";
    static constexpr const char* DailyTask_Referesh = "DailyTask_Referesh";
    static constexpr const char* DailyTask_CheckDailyTask = "DailyTask_CheckDailyTask";
    static constexpr const char* AddupLogin_RefreshState = "AddupLogin_RefreshState";
    static constexpr const char* AddupLogin_RefreshInfo = "AddupLogin_RefreshInfo";
    static constexpr const char* AddupLogin_RefreshHint = "AddupLogin_RefreshHint";
    // WithId does not check its arguments. An id of 0 does not mean "no suffix" but gives
    // "Buy_GiftBuyComplete0", and -1 gives "Buy_GiftBuyComplete-1"; for the bare key pass the
    // constant itself. The key must not be null, because std::string cannot be built from a null
    // pointer.
    static constexpr const char* Buy_GiftBuyComplete = "Buy_GiftBuyComplete";

    // A suffixed key: the key text followed by the decimal id.
    static std::string WithId(const char* key, int id) { return std::string(key) + std::to_string(id); }
};

}  // namespace Proj_Gearloft

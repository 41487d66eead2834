/*
 * Holds the label texts of the game's analytics reports as compile-time strings. A caller picks a
 * constant, adds a number or fills the placeholders where the text calls for it, and hands the
 * result to ReportManager, which sends it as it stands or puts the day key in front. Nothing in
 * the type of a constant tells which of these steps it needs, so the caller reads that off the
 * value and the naming. The value, not the identifier, is what gets sent, and the two differ in
 * several places.
 */
#pragma once
// ReportKey: the analytics labels of Gearloft. Labels beginning with "_" are sent with the day key
// in front; callers append a number to labels ending in "_" and to the names ending in N, n, ID or
// section. Day0_Map_Purchase is a format: {0} 1 for diamonds, 2 for money; {1} the map id.

namespace Proj_Gearloft {

// The constants are plain char pointers, so a number has to be added through std::string: adding
// an int straight to the constant would move the pointer instead of extending the text. Renaming a
// constant leaves the reports as they are, while editing its text makes them go out under another
// label.
struct ReportKey {
    // Day0 is fixed text here and does not follow the player's day. Such a label goes out with
    // NeedDayKey false; with true on day 3 it would begin "Day3Day0_Item_Digit_".
    static constexpr const char* Day0_Item_Digit_ = "Day0_Item_Digit_";
    static constexpr const char* _Guide_Progress_ = "_Guide_Progress_";
    static constexpr const char* Day0_Task_Progress_ = "Day0_Task_Progress_";
    static constexpr const char* Day0_Car_Progress_ = "Day0_Car_Progress_";
    static constexpr const char* Day0_CarCount_Progress_ = "Day0_CarCount_Progress_";
    static constexpr const char* Day0_Relocate_Progress_ = "Day0_Relocate_Progress_";
    static constexpr const char* Day0_Autoshow_Time_ = "Day0_Autoshow_Time_";
    // A whole label, although it begins like Day0_Autoshow_Time_, whose reports end in a number
    // instead: "Day0_Autoshow_Time_4" beside "Day0_Autoshow_Time_Error".
    static constexpr const char* Day0_Autoshow_Time_Error = "Day0_Autoshow_Time_Error";
    // Needs NeedDayKey true, or the label would start at the underscore and name no day. On day 2
    // it becomes "Day2_Autoshow_People".
    static constexpr const char* _Autoshow_People = "_Autoshow_People";
    static constexpr const char* Day0_Autoshow_People_Error = "Day0_Autoshow_People_Error";
    static constexpr const char* Day0_Autoshow_Show_AdNon = "Day0_Autoshow_Show_AdNon";
    static constexpr const char* Day0_Autoshow_Show_AdDis = "Day0_Autoshow_Show_AdDis";
    // The N of the identifier is not in the value, and no underscore closes the text, so the
    // number joins the word directly: 2 gives "Day0_Autoshow_Show_Cold2".
    static constexpr const char* Day0_Autoshow_Show_ColdN = "Day0_Autoshow_Show_Cold";
    static constexpr const char* Day0_Autoshow_Click_ColdN = "Day0_Autoshow_Click_Cold";
    static constexpr const char* Day0_Market_Show_AdDis = "Day0_Market_Show_AdDis";
    static constexpr const char* Day0_Market_Show_Idle = "Day0_Market_Show_Idle";
    static constexpr const char* Day0_Market_Show_Work = "Day0_Market_Show_Work";
    static constexpr const char* Day0_Market_Show_Rest = "Day0_Market_Show_Rest";
    static constexpr const char* Day0_Market_Click_TimeA = "Day0_Market_Click_TimeA";
    static constexpr const char* Day0_Market_Click_TimeB = "Day0_Market_Click_TimeB";
    // The number follows "Time" directly, as in "Day0_Market_Click_Time2", which keeps these
    // labels apart from the fixed TimeA and TimeB ones above.
    static constexpr const char* Day0_Market_Click_TimeN = "Day0_Market_Click_Time";
    static constexpr const char* Day0_Market_Click_WorkerN = "Day0_Market_Click_Worker";
    static constexpr const char* Day0_Market_Click_ManagerN = "Day0_Market_Click_Manager";
    static constexpr const char* Day0_Port_Show_AdNon = "Day0_Port_Show_AdNon";
    static constexpr const char* Day0_Port_Show_AdDis = "Day0_Port_Show_AdDis";
    static constexpr const char* Day0_Port_Show_ColdN = "Day0_Port_Show_Cold";
    static constexpr const char* Day0_Port_Click_ColdN = "Day0_Port_Click_Cold";
    static constexpr const char* Day0_Offline_Show_AdDis = "Day0_Offline_Show_AdDis";
    static constexpr const char* Day0_Offline_Show_Ad = "Day0_Offline_Show_Ad";
    static constexpr const char* Day0_Offline_Click_OffLineN = "Day0_Offline_Click_OffLine";
    static constexpr const char* Day0_Supply_Show_AdDis = "Day0_Supply_Show_AdDis";
    static constexpr const char* Day0_Supply_Show_AdNon = "Day0_Supply_Show_AdNon";
    static constexpr const char* Day0_Supply_Show_Ad = "Day0_Supply_Show_Ad";
    static constexpr const char* Day0_Supply_Click = "Day0_Supply_Click";
    static constexpr const char* Day0_Travel_Show_AdNon = "Day0_Travel_Show_AdNon";
    static constexpr const char* Day0_Travel_Show_AdDis = "Day0_Travel_Show_AdDis";
    static constexpr const char* Day0_Travel_Show_RedN = "Day0_Travel_Show_Red";
    static constexpr const char* Day0_Travel_Click_RedN = "Day0_Travel_Click_Red";
    // Despite the underscore that opens the identifier, the value already carries Day0 and takes
    // no day key. PlayerManager::ReportDiamond compares its argument with this same text written
    // out as a literal and returns without a report when nothing matches, so the two texts have to
    // change together. The number added there is the lower bound of the section the amount falls
    // in: 120 diamonds give "Day0_Item_Mag_3_100".
    static constexpr const char* _Item_Mag_3_n = "Day0_Item_Mag_3_";
    // Also matched as a literal in PlayerManager::ReportDiamond. This label and the SumCost one
    // are sent only when the section differs from the last one stored: a total going from 1200 to
    // 1500 stays in the section starting at 1000 and sends nothing new.
    static constexpr const char* Day0_Item_SumGet_3_n = "Day0_Item_SumGet_3_";
    static constexpr const char* Day0_Item_SumCost_3_n = "Day0_Item_SumCost_3_";
    static constexpr const char* Day0_Invest_Buy_ID = "Day0_Invest_Buy_";
    static constexpr const char* Day0_Box_Use_ID = "Day0_Box_Use_";
    // "UseExtra" is one word in the value, unlike in the identifier, so these labels do not fall
    // under the "Day0_Box_Use_" prefix of the constant above.
    static constexpr const char* Day0_Box_Use_Extra_ID = "Day0_Box_UseExtra_";
    static constexpr const char* Day0_Box_Buy_ID = "Day0_Box_Buy_";
    static constexpr const char* Day0_Supply_Get_ID = "Day0_Supply_Get_";
    static constexpr const char* Day0_Travel_Get_ID = "Day0_Travel_Get_";
    static constexpr const char* Day0_Signin_Get_ID = "Day0_Signin_Get_";
    static constexpr const char* Day0_Signin_Show_AdDis = "Day0_Signin_Show_AdDis";
    static constexpr const char* Day0_Signin_Show_AdNon = "Day0_Signin_Show_AdNon";
    static constexpr const char* Day0_Signin_Show_Ad = "Day0_Signin_Show_Ad";
    // Here the value keeps its closing underscore, unlike the ColdN labels, so 5 gives
    // "Day0_Signin_Click_5".
    static constexpr const char* Day0_Signin_Click_N = "Day0_Signin_Click_";
    static constexpr const char* Day0_DailyReward_Get_ID = "Day0_DailyReward_Get_";
    static constexpr const char* Day0_DailyReward_Show_AdDis = "Day0_DailyReward_Show_AdDis";
    static constexpr const char* Day0_DailyReward_Show_AdNon = "Day0_DailyReward_Show_AdNon";
    static constexpr const char* Day0_DailyReward_Show_Ad = "Day0_DailyReward_Show_Ad";
    static constexpr const char* Day0_DailyReward_Click_ID = "Day0_DailyReward_Click_";
    static constexpr const char* Day0_CarSeries_Progress_ID = "Day0_CarSeries_Progress_";
    static constexpr const char* Day0_Rank_Progress = "Day0_Rank_Progress";
    static constexpr const char* Day0_Autoshow_Get_ID = "Day0_Autoshow_Get_";
    static constexpr const char* Day0_Treasure_Show_AdDis = "Day0_Treasure_Show_AdDis";
    static constexpr const char* Day0_Treasure_Show_AdNon = "Day0_Treasure_Show_AdNon";
    static constexpr const char* Day0_Treasure_Show_Ad = "Day0_Treasure_Show_Ad";
    static constexpr const char* Day0_Treasure_Click_ = "Day0_Treasure_Click_";
    static constexpr const char* Day0_Treasure_Get_ = "Day0_Treasure_Get_";
    static constexpr const char* Day0_GetGold_People = "Day0_GetGold_People";
    static constexpr const char* Day0_GetGold_Show_AdDis = "Day0_GetGold_Show_AdDis";
    static constexpr const char* Day0_GetGold_Show_AdNon = "Day0_GetGold_Show_AdNon";
    static constexpr const char* Day0_GetGold_Show_Ad = "Day0_GetGold_Show_Ad";
    static constexpr const char* Day0_GetGold_Click = "Day0_GetGold_Click";
    static constexpr const char* Day0_GetGold_Get_ = "Day0_GetGold_Get_";
    static constexpr const char* Day0_Achievement_Progress_ = "Day0_Achievement_Progress_";
    static constexpr const char* Day0_DailyTask_People = "Day0_DailyTask_People";
    static constexpr const char* Day0_DailyTask_Time = "Day0_DailyTask_Time";
    // The identifier says Day0 but the value begins with an underscore, so it goes with the labels
    // that need the day key: on day 3 with the number 2 it becomes "Day3_DailyTask_Progress_2".
    static constexpr const char* Day0_DailyTask_Progress_ = "_DailyTask_Progress_";
    static constexpr const char* Day0_DailyTask_Get_ = "Day0_DailyTask_Get_";
    static constexpr const char* Day0_Relocate_People = "Day0_Relocate_People";
    static constexpr const char* Day0_Market_People = "Day0_Market_People";
    static constexpr const char* Day0_Port_People = "Day0_Port_People";
    static constexpr const char* Day0_Supply_People = "Day0_Supply_People";
    static constexpr const char* Day0_Travel_People = "Day0_Travel_People";
    static constexpr const char* Day0_Signin_People = "Day0_Signin_People";
    static constexpr const char* Day0_DailyReward_People = "Day0_DailyReward_People";
    static constexpr const char* Day0_Treasure_People = "Day0_Treasure_People";
    static constexpr const char* Day0_Rank_People = "Day0_Rank_People";
    static constexpr const char* Day0_Achievement_People = "Day0_Achievement_People";
    static constexpr const char* Day0_TotalLogIn_People = "Day0_TotalLogIn_People";
    static constexpr const char* Day0_TotalLogIn_Get_ = "Day0_TotalLogIn_Get_";
    static constexpr const char* Day0_TotalLogIn_Progress_section = "Day0_TotalLogIn_Progress_";
    static constexpr const char* Day0_Gift_Show_ = " Day0_Gift_Show_";
    static constexpr const char* Day0_Gift_Purchase_ = " Day0_Gift_Purchase_";
    static constexpr const char* Day0_Market_Purchase_ = " Day0_Market_Purchase_";
    static constexpr const char* Day0_Map_Show = "Day0_Map_Show";
    // ReportManager sends the key as given and fills no placeholders, so the caller replaces both
    // before reporting: a purchase with diamonds on map 4 is "Day0_Map_Purchase_1_4".
    static constexpr const char* Day0_Map_Purchase = "Day0_Map_Purchase_{0}_{1}";
};

}  // namespace Proj_Gearloft

#pragma once
// AnalyticsBridge: the game's calls into the ads, rating and analytics services, in one place.
#include <string>

#include "engine/core/RectTransform.h"

namespace DwPuzzle {

class AnalyticsBridge {
public:
    struct ItemRecord {
        int item_id = 0;
        int item_type1 = 0;
        // Set only for skins (the skin kind).
        int item_type2 = -1;
        int item_number = 0;
        int item_count = 0;
    };
    static void ShowInterstitial();
    static void SetFirstInterstTimes(float seconds);
    static void ShowBanner();
    static void HideBanner();
    static bool ShowEvaluateGate();
    static void LevelStart(int level);
    static void LevelQuit(int level);
    static void LevelComplete(int level);
    static void ItemGet(const ItemRecord& record);
    static void ItemCost(const ItemRecord& record);
    static void ItemUse(const ItemRecord& record);
    static void StartMineGame();
    // "None", "LevelModel" or any text (a custom mode such as "ChallengeLevelModel").
    static void StartGameModel(const std::string& mode);
    static void ReportGamePlayTime(int seconds);
    static void UseAllReports();
    static void CloseIapProcedure();
    static int ShowInformationFlow(const engine::Ref<engine::RectTransform>& rect);
    static void RemoveInformationFlow(int id);
};

}  // namespace DwPuzzle

#pragma once
// Gold supply: one offer per row of the gold-supply table, each paying a number of seconds of the
// factory's production in gold; video offers cool down after a claim. The model keeps, per offer,
// its row as saved and the moment of its last video claim.
//
//   for (auto& [id, offer] : mgr->GetConfig()) { ... }     // the window's list; clears the hint
//   mgr->StartCountdown(id);                               // after a video claim paid out
#include <cstdint>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft {

struct GoldSupplyData {
    GoldSupplyConfig config;
    int32_t startTime = 0;
    void SetData(const GoldSupplyConfig& row) {
        config = row;
        startTime = 0;
    }
    REFLECT_ROOT(GoldSupplyData, "Proj_Gearloft.GoldSupplyData", FIELD(config), FIELD(startTime))
};

struct GoldSupplyList {
    std::vector<GoldSupplyData> dataList;
    REFLECT_ROOT(GoldSupplyList, "Proj_Gearloft.GoldSupplyList", FIELD(dataList))
};

class GoldSupplyManager : public GameFrame::DataManagerBase {
public:
    bool firstOpen = false;
    tsl::ordered_map<int32_t, GoldSupplyData> dataDic;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    // The offers by ascending id; opening the window turns the hint off for this run.
    tsl::ordered_map<int32_t, GoldSupplyData>& GetConfig();
    bool FirstOpen() const { return firstOpen; }
    void StartCountdown(int32_t id);

    REFLECT(GoldSupplyManager, "Proj_Gearloft.GoldSupplyManager", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft

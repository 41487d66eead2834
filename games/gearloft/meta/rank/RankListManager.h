#pragma once
// RankListManager: the saved local leaderboard: up to 111 simulated players made on the first
// start, with their gold, stock and car rates, and the hours of growth already applied.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerPool.h"

namespace Proj_Gearloft {

enum class BoundType { Gold = 0, Stock = 1, Car = 2 };
REFLECT_ENUM(BoundType, "Proj_Gearloft.BoundType", Gold, Stock, Car)

struct AIData {
    std::string name;
    float goldPowRate = 0.0f;
    float stockPowRate = 0.0f;
    float carPowRate = 0.0f;
    REFLECT_ROOT(AIData, "Proj_Gearloft.AIData", FIELD(name), FIELD(goldPowRate), FIELD(stockPowRate), FIELD(carPowRate))
};

struct RankListData {
    int32_t Hour = 0;
    int64_t HourFirst = 0;
    std::vector<AIData> aIDatas;
    REFLECT_ROOT(RankListData, "Proj_Gearloft.RankListData", FIELD(Hour), FIELD(HourFirst), FIELD(aIDatas))
};

class RankListManager : public GameFrame::DataManagerBase {
public:
    static constexpr int32_t kMaxPlayers = 111;

    RankListData data;
    engine::BigInteger AIGoldBase;
    engine::BigInteger AIStockBase;
    int32_t carNumber = 0;
    int32_t rankFloatValue = 0;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    RankListData& GetData() { return data; }
    void AddHour(int32_t addHour) { data.Hour += addHour; }
    // Out-of-range positions read 0 and change nothing.
    float GetBoundPow(int32_t index, BoundType boundType) const;
    void AddBound(int32_t index, float add, BoundType boundType);
    void SortRank(BoundType boundType);
    std::string GetName(int32_t index) const;

    REFLECT(RankListManager, "Proj_Gearloft.RankListManager", GameFrame::DataManagerBase)

private:
    void MakePlayers();
};

inline const bool rankListManagerDeclared = GameFrame::DataManagerPool::DeclareModel<RankListManager>("Proj_Gearloft");

}  // namespace Proj_Gearloft

#pragma once
// Research: the saved model of investment projects (one record per research row), the per-stall
// accumulated results and the static lookups. The controller (ResearchControl) buys and
// activates; this model loads, files records by currency and keeps the results.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/core/player/VirtualCurrency.h"

namespace Proj_Gearloft {

enum class ResearchType : int32_t {
    None = 0,
    WorkTime = 1,
    ProfitMultiple = 2,
    StockMultiple = 3,
    LvCost = 4,
    AddProfitMultiple = 5,
    ParkingLv = 6,
    GlodReward = 7,
    AutoProduce = 8,
};
enum class ResearchState : int32_t { Lock = 1, Active = 2, Over = 3 };
enum class StockInvestType : int32_t { StockGain = 1, StockUpdate = 2 };

struct ResearchData {
    int32_t id = 0;
    ResearchState researchState = ResearchState::Lock;
    int32_t ResearchCount = 0;
    std::shared_ptr<ResearchConfig> config;
    bool IsLoopResearch = false;
    // Gold or stock price in hundredths; unset for diamond rows.
    engine::BigInteger PriceBigNum;
    float value = 0;
    float currSumValue = 0;
    std::shared_ptr<ResearchTypeConfig> InfoConfig;

    int32_t parkingID() const { return config ? config->parkingID : 0; }
    ResearchType researchType() const { return static_cast<ResearchType>(config ? config->rType : 0); }
    int32_t PriceInt() const { return config ? config->priceInt : 0; }
    VirtualCurrency virtualCurrency() const { return static_cast<VirtualCurrency>(config ? config->moneyID : 0); }
    int32_t PreID() const { return config ? config->PreID : 0; }
    int32_t level() const { return config ? config->level : 0; }
    std::string Icon() const { return InfoConfig ? InfoConfig->icon : std::string(); }
};

// The saved record: bought researches and the counts of repeatable ones still on offer.
struct ResearchJsonData {
    std::vector<int32_t> id;
    std::vector<int32_t> count;
    std::vector<int32_t> loopId;
    std::vector<int32_t> loopCount;
    REFLECT_ROOT(ResearchJsonData, "Proj_Gearloft.ResearchJsonData", FIELD(id), FIELD(count), FIELD(loopId),
                 FIELD(loopCount))
};

class ResearchHelp {
public:
    static std::shared_ptr<ResearchTypeConfig> GetResearchTypeConfig(int32_t id);
    static std::shared_ptr<ResearchConfig> GetResearchConfig(int32_t id);
    // Stall 0 (all stalls) or a stall with a car type placed on it.
    static bool GetStallStateById(int32_t stallId);
};

class ResearchManager : public GameFrame::DataManagerBase {
public:
    using ResearchMap = tsl::ordered_map<int32_t, std::shared_ptr<ResearchData>>;
    // Results of types 1..5 per stall id (0 = all stalls).
    using Result = std::array<float, 5>;
    static constexpr Result DefaultResult{1.0f, 1.0f, 0.0f, 1.0f, 1.0f};
    // The most purchases of one repeating research a save may hold: far more than a player makes,
    // few enough that applying them at start stays instant.
    static constexpr int32_t MaxLoopCount = 10000;

    ResearchMap dicResearchs;
    ResearchMap dicResearchByGlod, dicResearchByStock, dicResearchByDiamond;
    ResearchMap DicActiveResearchByGlod, DicActiveResearchByStock, DicActiveResearchByDiamond;
    tsl::ordered_map<int32_t, Result> ResearchResult;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    // (Re)builds the records from the table; records already present keep their state and count.
    void InitData();
    // The car show starts the factory over: gold and stock researches start again; diamond
    // researches stay bought and their results are applied again at once.
    void ResetResearch();
    // Applies every saved count to the results, one purchase at a time.
    void ApplySavedResults();

    void ReshResearchValue(int32_t parkingID, ResearchType researchType, float v);
    float GetResult(int32_t parkingID, ResearchType researchType);

    ResearchMap* ByCurrency(VirtualCurrency currency);
    ResearchMap* ActiveByCurrency(VirtualCurrency currency);
    // Price and description row of a record that becomes (or is) active.
    static void PrepareActive(ResearchData& data);

    REFLECT(ResearchManager, "Proj_Gearloft.ResearchManager", GameFrame::DataManagerBase)

private:
    Result& ResultOf(int32_t parkingID);
};

}  // namespace Proj_Gearloft

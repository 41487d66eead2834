#pragma once
// ResearchControl: investment projects bought with gold, stock or diamonds. Researches unlock
// along prerequisite chains, are offered per currency in ascending price order, and raise the
// per-stall results the stall multipliers read.
//
//   float cost = ResearchControl::I().GetResult(3, ResearchType::LvCost);   // stall 3's cost result
//   ResearchControl::I().CompleteResearch(12, VirtualCurrency::Gold);       // the buy button
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/economy/research/ResearchManager.h"

namespace Proj_Gearloft {

class ResearchControl : public GearloftControl<ResearchControl> {
public:
    std::shared_ptr<ResearchManager> dataManager;
    // The budget of the purchase under way.
    engine::BigInteger AllCost;
    int32_t OnceAllResearchCount = 0;

    void OnInit() override;
    void OnDispose() override;

    // Re-checks which researches are offered (game scene start).
    void StartResearch();
    // The accumulated result of a stall (0 = all stalls); the neutral value without a model.
    float GetResult(int32_t parkingID, ResearchType researchType);
    bool IsResearchOver(int32_t id) const;
    ResearchManager::ResearchMap* ResearchByGlod();
    ResearchManager::ResearchMap* ResearchByStock();
    ResearchManager::ResearchMap* ResearchByDiamond();

    void CompleteResearch(int32_t id, VirtualCurrency virtualCurrency);
    void ComleteAllResearch(VirtualCurrency virtualCurrency, bool IsEquals, ResearchType researchType);

    void CheckActiveResearch(VirtualCurrency currency);
    void RefreshActiveList(VirtualCurrency currency);

private:
    bool Purchase(const std::vector<std::shared_ptr<ResearchData>>& list, VirtualCurrency currency);
    void Apply(const ResearchData& data);
    void OnHoldCarShow(const engine::BoxArray* args);
    void OnChooseCarType(const engine::BoxArray* args);
};

}  // namespace Proj_Gearloft

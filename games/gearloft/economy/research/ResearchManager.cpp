/*
 * Holds the researches and the factors they add up to per stall. Loading restores purchase counts
 * from the save, InitData joins them with the config rows and sorts the shared entries into one
 * map per currency, and ApplySavedResults then rebuilds the factors, which are not saved
 * themselves. A reset follows the same path with only the diamond researches kept. The
 * per-currency maps and dicResearchs point to the same objects, so a change made through one is
 * seen through the others.
 */
#include "games/gearloft/economy/research/ResearchManager.h"

#include <algorithm>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/EconomyWorld.h"

namespace Proj_Gearloft {

// Logs and returns null for an id that is absent or has an empty row, so callers must expect null.
std::shared_ptr<ResearchTypeConfig> ResearchHelp::GetResearchTypeConfig(int32_t id) {
    const auto& table = ConfigMgr::Instance().dicResearchType;
    auto found = table.find(id);
    if (found == table.end() || !found->second) {
        EconomyLog::Error("在研究类型表中未找到ID为[", id, "]的数据");
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<ResearchConfig> ResearchHelp::GetResearchConfig(int32_t id) {
    const auto& table = ConfigMgr::Instance().dicResearch;
    auto found = table.find(id);
    if (found == table.end() || !found->second) {
        EconomyLog::Error("在研究表中未找到ID为[", id, "]的数据");
        return nullptr;
    }
    return found->second;
}

// Stall id 0 stands for no particular stall and counts as open.
bool ResearchHelp::GetStallStateById(int32_t stallId) {
    if (stallId == 0) return true;
    auto stall = EconomyWorld::GetStall(stallId);
    return stall && stall->selected;
}

// Needs the research config to be loaded, since saved ids are checked against its rows. The
// restored entries carry just id, state and count until InitData adds the rest.
void ResearchManager::OnInit() {
    dicResearchs.clear();
    const auto saved = LoadLocalRecord<ResearchJsonData>();
    bool refused = false;
    std::vector<int64_t> dropped;
    auto restore = [this, &refused, &dropped](const std::vector<int32_t>& ids, const std::vector<int32_t>& counts,
                                              ResearchState state, const char* field) {
        for (size_t i = 0; i < ids.size(); ++i) {
            auto row = ConfigMgr::Instance().dicResearch.find(ids[i]);
            // A research no row has, or one saved twice, cannot be placed.
            if (row == ConfigMgr::Instance().dicResearch.end() || !row->second || dicResearchs.count(ids[i])) {
                dropped.push_back(ids[i]);
                continue;
            }
            auto data = std::make_shared<ResearchData>();
            data->id = ids[i];
            data->researchState = state;
            // The two lists are matched by index. A count missing at the end reads as 0 and is not
            // reported as out of range.
            const int32_t count = i < counts.size() ? counts[i] : 0;
            // A research that does not repeat is bought once at most; a repeating one never more
            // often than a player can buy it (the results are applied once per purchase at start).
            const int32_t most = row->second->isloop != 0 ? MaxLoopCount : 1;
            // A saved count of 5 on a research that does not repeat becomes 1.
            data->ResearchCount = std::clamp(count, 0, most);
            if (data->ResearchCount != count) {
                EconomyLog::Error(DataKey(), ": ", field, " ", count, " of research ", ids[i], " is out of range (0..",
                                  most, "), read as ", data->ResearchCount);
                refused = true;
            }
            dicResearchs[data->id] = data;
        }
    };
    restore(saved.id, saved.count, ResearchState::Over, "count");
    // Runs second, so an id found in both lists stays Over and its second occurrence is dropped.
    restore(saved.loopId, saved.loopCount, ResearchState::Active, "loopCount");
    if (refused) GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds research counts out of range");
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "researches", dropped);
    InitData();
}

// Rebuilds everything derived from config while keeping the state and count of entries already in
// dicResearchs. It clears ResearchResult, so ApplySavedResults has to follow, and it leaves the
// active lists empty for RefreshActiveList to fill.
void ResearchManager::InitData() {
    dicResearchByGlod.clear();
    dicResearchByStock.clear();
    dicResearchByDiamond.clear();
    DicActiveResearchByGlod.clear();
    DicActiveResearchByStock.clear();
    DicActiveResearchByDiamond.clear();
    ResearchResult.clear();
    for (const auto& [id, row] : ConfigMgr::Instance().dicResearch) {
        if (!row) continue;
        // Finds the restored entry or inserts an empty slot, so each non-empty config row ends up
        // with an entry.
        auto& data = dicResearchs[id];
        if (!data) data = std::make_shared<ResearchData>();
        data->config = row;
        data->id = row->id;
        // Config values are stored in ten-thousandths: 15000 becomes 1.5.
        data->value = static_cast<float>(row->value) / 10000.0f;
        data->IsLoopResearch = row->isloop != 0;
        // Must come after config is assigned, because PrepareActive does nothing without it.
        if (data->researchState == ResearchState::Active) PrepareActive(*data);
    }
    for (const auto& [id, data] : dicResearchs) {
        if (ResearchMap* map = ByCurrency(data->virtualCurrency())) (*map)[id] = data;
    }
}

void ResearchManager::PrepareActive(ResearchData& data) {
    if (!data.config) return;
    if (data.config->moneyID == 1 || data.config->moneyID == 2) {
        data.PriceBigNum = GameFrame::BigNumExtension::GetPowByString(data.config->priceBigNum, true);
    }
    // Builds the row id from the type, with 10 added when no stall is named: type 3 gives 301 for
    // a stall and 311 for parkingID 0.
    const int32_t infoId = data.config->rType * 100 + (data.config->parkingID == 0 ? 10 : 0) + 1;
    data.InfoConfig = ResearchHelp::GetResearchTypeConfig(infoId);
}

// Expects an empty result table. Three purchases of an LvCost research with value 0.1 turn an
// entry of 1 into 0.9, 0.81 and 0.729.
void ResearchManager::ApplySavedResults() {
    for (const auto& [id, data] : dicResearchs) {
        // One accumulation per purchase, as live purchases apply them.
        for (int32_t i = 0; i < data->ResearchCount; ++i) {
            ReshResearchValue(data->parkingID(), data->researchType(), data->value);
        }
    }
}

// Entries left out of kept lose state and count, because InitData creates them anew from config.
void ResearchManager::ResetResearch() {
    ResearchResult.clear();
    ResearchMap kept;
    for (const auto& [id, data] : dicResearchs) {
        if (data->virtualCurrency() == VirtualCurrency::Diamond) kept[id] = data;
    }
    dicResearchs = std::move(kept);
    InitData();
    // The kept diamond researches count at once, not only from the next start.
    ApplySavedResults();
}

// An id and its count are pushed together, as loading pairs them by index. A research that is
// neither Over nor looping is not written; InitData makes a fresh entry for it at the next start.
void ResearchManager::OnSave() {
    ResearchJsonData record;
    for (const auto& [id, data] : dicResearchs) {
        if (data->researchState == ResearchState::Over) {
            record.id.push_back(id);
            record.count.push_back(data->ResearchCount);
        } else if (data->IsLoopResearch) {
            record.loopId.push_back(id);
            record.loopCount.push_back(data->ResearchCount);
        }
    }
    SaveLocalData(GameFrame::Json::ToJson(record));
}

// Inserts the defaults on first use, so even a plain read through GetResult adds a row for a stall
// not seen before.
ResearchManager::Result& ResearchManager::ResultOf(int32_t parkingID) {
    auto found = ResearchResult.find(parkingID);
    if (found == ResearchResult.end()) found = ResearchResult.emplace(parkingID, DefaultResult).first;
    return found.value();
}

// Folds one purchase into the factor of a stall and type. Types outside 1 to 5 have no slot and
// are ignored, though the stall's default row has been created by then.
void ResearchManager::ReshResearchValue(int32_t parkingID, ResearchType researchType, float v) {
    Result& result = ResultOf(parkingID);
    const int32_t type = static_cast<int32_t>(researchType);
    if (type < 1 || type > 5) return;
    float& entry = result[static_cast<size_t>(type - 1)];
    switch (researchType) {
        case ResearchType::StockMultiple:
        case ResearchType::AddProfitMultiple: entry = entry + v; break;
        // The value is a discount on what is left: 0.2 bought twice gives 0.8 and then 0.64 of the
        // starting entry, so discounts below 1 do not reach zero by adding up.
        case ResearchType::LvCost: entry = entry * (1.0f - v); break;
        // The remaining types multiply: 1.5 bought twice turns 1 into 2.25.
        default: entry = entry * v; break;
    }
}

float ResearchManager::GetResult(int32_t parkingID, ResearchType researchType) {
    Result& result = ResultOf(parkingID);
    const int32_t type = static_cast<int32_t>(researchType);
    if (type < 1 || type > 5) return 0.0f;
    return result[static_cast<size_t>(type - 1)];
}

// Returns null for a value outside the three currencies, which CheckActiveResearch and InitData
// test for.
ResearchManager::ResearchMap* ResearchManager::ByCurrency(VirtualCurrency currency) {
    switch (currency) {
        case VirtualCurrency::Gold: return &dicResearchByGlod;
        case VirtualCurrency::Stock: return &dicResearchByStock;
        case VirtualCurrency::Diamond: return &dicResearchByDiamond;
    }
    return nullptr;
}

ResearchManager::ResearchMap* ResearchManager::ActiveByCurrency(VirtualCurrency currency) {
    switch (currency) {
        case VirtualCurrency::Gold: return &DicActiveResearchByGlod;
        case VirtualCurrency::Stock: return &DicActiveResearchByStock;
        case VirtualCurrency::Diamond: return &DicActiveResearchByDiamond;
    }
    return nullptr;
}

}  // namespace Proj_Gearloft

// Both definitions stand outside the namespace, so they name the types in full.
REFLECT_DEFINE(::Proj_Gearloft::ResearchJsonData)
REFLECT_DEFINE(::Proj_Gearloft::ResearchManager)

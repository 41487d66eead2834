/*
 * Rebuilds the car collection from its saved record at start-up, answers counts and lookups over
 * it, and writes it back on save. OnInit passes saved cars through a by-id map, a rename step and
 * a table check before filling carTypeDic_, which the counts read. Both map levels iterate in
 * insertion order, so the order OnInit builds decides which stall and car come first. States are
 * handed out as shared pointers, so a change made through one reaches the collection directly;
 * SetCarTypeDataByData replaces the stored pointer instead and sends messages.
 */
#include "games/gearloft/economy/CarTypeManager.h"

#include <algorithm>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft::CarType {
namespace {

// Copies the chips into the new state's own list, so later changes to the state leave the record
// untouched.
std::shared_ptr<CarTypeItemData> FromRecord(const CarTypeItemRecord& record) {
    auto state = std::make_shared<CarTypeItemData>();
    state->carId = record.carId;
    state->qualityId = record.qualityId;
    *state->chipList = record.chipList;
    state->filter = record.filter;
    state->newPaper = record.newPaper;
    state->showNewPaper = record.showNewPaper;
    state->tag = record.tag;
    state->qualityTag = record.qualityTag;
    return state;
}

CarTypeItemRecord ToRecord(const CarTypeItemData& state) {
    CarTypeItemRecord record;
    record.carId = state.carId;
    record.qualityId = state.qualityId;
    if (state.chipList) record.chipList = *state.chipList;
    record.filter = state.filter;
    record.newPaper = state.newPaper;
    record.showNewPaper = state.showNewPaper;
    record.tag = state.tag;
    record.qualityTag = state.qualityTag;
    return record;
}

std::shared_ptr<CarTypeItemData> Locked(int32_t carId) {
    auto state = std::make_shared<CarTypeItemData>();
    state->carId = carId;
    return state;
}

size_t ChipCount(const CarTypeItemData& state) { return state.chipList ? state.chipList->size() : 0; }

// Of two states landing on one car id, the one further along: higher quality, then more chips;
// a tie keeps the state already there.
bool Better(const CarTypeItemData& challenger, const CarTypeItemData& holder) {
    // Quality decides first: 2 with no chips beats 1 with five chips. Chip counts matter only at
    // equal quality.
    if (challenger.qualityId != holder.qualityId) return challenger.qualityId > holder.qualityId;
    return ChipCount(challenger) > ChipCount(holder);
}

}  // namespace

CarTypeManager::CarTypeManager() : repeatChip("Day0_Box_UseExtra_") {}

void CarTypeManager::OnInit() {
    planeChipFun = [this] { SaveCarChip(); };
    fetterReachDic.clear();
    const auto& table = ConfigMgr::Instance().dicCarType;

    data = LoadLocalRecord<CarTypeData>();
    // Saved states by car id in save order; a later entry of an id replaces the earlier one.
    tsl::ordered_map<int32_t, std::shared_ptr<CarTypeItemData>> saved;
    std::vector<int64_t> dropped;
    for (const auto& record : data.carTypeList) {
        // The game writes each car once: a repeated one is damage.
        if (saved.count(record.carId)) dropped.push_back(record.carId);
        // Assigning to an id already present swaps the state but keeps its first position, which
        // later feeds the stall order.
        saved[record.carId] = FromRecord(record);
    }

    // Rename ids of an older table version first, so that a car whose old id left the table
    // still reaches its new id; then keep only ids of the table.
    tsl::ordered_map<int32_t, std::shared_ptr<CarTypeItemData>> byId;
    for (const auto& [oldId, state] : saved) {
        const int32_t newId = GetCarTypeMappingId(oldId);
        auto row = table.find(newId);
        if (row == table.end() || !row->second) {
            // Neither the id nor a rename of an older table reaches a row: the car cannot be placed.
            dropped.push_back(oldId);
            continue;
        }
        // The state must carry the new id, because OnSave writes the id from the state and not
        // from the map key.
        state->carId = newId;
        // Two saved ids can end on one new id, for example 101 renamed to 205 beside a saved 205;
        // one state survives.
        auto held = byId.find(newId);
        if (held == byId.end()) {
            byId.emplace(newId, state);
        } else if (Better(*state, *held->second)) {
            byId[newId] = state;
        }
    }

    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "cars", dropped);

    // Stall order: the order their first car appeared (save order, then table order).
    std::vector<int32_t> stallOrder;
    auto noteStall = [&stallOrder](int32_t stallId) {
        if (std::find(stallOrder.begin(), stallOrder.end(), stallId) == stallOrder.end()) stallOrder.push_back(stallId);
    };
    // at() finds a row for each id here, since the loop above admitted only ids with one. Saved
    // cars in stalls 2, 1, 2 and a table adding 3 give the order 2, 1, 3.
    for (const auto& [id, state] : byId) noteStall(table.at(id)->stallId);
    for (const auto& [id, row] : table) {
        if (row) noteStall(row->stallId);
    }

    carTypeDic_.clear();
    for (int32_t stallId : stallOrder) {
        std::vector<int32_t> ids;
        for (const auto& [id, row] : table) {
            if (row && row->stallId == stallId) ids.push_back(id);
        }
        // The stall's map keeps insertion order, so this sort is what makes its first entry the
        // lowest id; Unlock takes that first entry.
        std::sort(ids.begin(), ids.end());
        StallCars& cars = carTypeDic_[stallId];
        for (int32_t id : ids) {
            auto held = byId.find(id);
            // A table car absent from the save gets a locked state. The rule after it lifts ids
            // such as 101 or 201 (remainder 1) from -1 to quality 1 and leaves a higher saved
            // quality alone.
            auto state = held != byId.end() ? held->second : Locked(id);
            // The first car of every stall is owned from the start.
            if (id % 100 == 1 && state->qualityId == -1) state->qualityId = 1;
            cars.emplace(id, state);
        }
    }

    // Per-car set flags, every flag false, each car's sets in ascending id.
    fetterReachDic.clear();
    fetterOpen.clear();
    fetterOpenBuilt_ = false;
    for (const auto& [stallId, cars] : carTypeDic_) {
        for (const auto& [id, state] : cars) {
            auto* flags = state ? AddFetterReachDic(*state) : nullptr;
            if (!flags) continue;
            // The flags are rebuilt in a second map because an ordered map iterates by insertion;
            // sets 7, 3, 5 are put in as 3, 5, 7.
            std::vector<int32_t> sets;
            for (const auto& [setId, flag] : *flags) sets.push_back(setId);
            std::sort(sets.begin(), sets.end());
            tsl::ordered_map<int32_t, bool> ordered;
            for (int32_t setId : sets) ordered[setId] = false;
            *flags = std::move(ordered);
        }
    }
}

// Saves in collection order, stall by stall. The next OnInit derives the stall order from this
// list, so it carries over between sessions. The other fields of data are written as they stand.
void CarTypeManager::OnSave() {
    data.carTypeList.clear();
    for (const auto& [stallId, cars] : carTypeDic_) {
        for (const auto& [id, state] : cars) {
            if (state) data.carTypeList.push_back(ToRecord(*state));
        }
    }
    SaveLocalData(GameFrame::Json::ToJson(data));
}

// The pointer leads into carTypeDic_ itself; null means the stall is unknown. OnInit clears the
// dictionary, so do not keep the pointer across it.
StallCars* CarTypeManager::GetCarTypeDicByStallId(int32_t stallId) {
    auto found = carTypeDic_.find(stallId);
    return found == carTypeDic_.end() ? nullptr : &found.value();
}

std::shared_ptr<CarTypeItemData> CarTypeManager::GetCarTypeDataById(int32_t stallId, int32_t id) {
    StallCars* cars = GetCarTypeDicByStallId(stallId);
    if (!cars) return nullptr;
    auto found = cars->find(id);
    return found == cars->end() ? nullptr : found->second;
}

std::shared_ptr<CarTypeConfig> CarTypeManager::GetCarTypeConfigById(int32_t id) const {
    const auto& table = ConfigMgr::Instance().dicCarType;
    auto found = table.find(id);
    if (found == table.end() || !found->second) {
        EconomyLog::Error("车型表不包含id：", id);
        return nullptr;
    }
    return found->second;
}

std::string CarTypeManager::GetSpriteIcon(int32_t carId) const {
    auto row = GetCarTypeConfigById(carId);
    return row ? row->icon : std::string();
}

// Returns the id unchanged unless the current version links to a target that the stored version
// has not reached yet. The mapping is one step: with 101 to 102 and 102 to 103, 101 gives 102.
// Renaming again after the target is reached would push that car on to 103.
int32_t CarTypeManager::GetCarTypeMappingId(int32_t preCarId) const {
    auto& config = ConfigMgr::Instance();
    config.GetAfterVersionId();
    if (config.versionId == -1) return preCarId;
    auto link = config.dicVersionLinkMapping.find(config.versionId);
    if (link == config.dicVersionLinkMapping.end() || !link->second || link->second->targetVersionId == -1) {
        return preCarId;
    }
    auto target = config.dicVersionLinkMapping.find(link->second->targetVersionId);
    if (target != config.dicVersionLinkMapping.end() && target->second &&
        GameFrame::UserDataPrefs::GetString(ConfigMgr::versionKey, "") == target->second->id) {
        return preCarId;
    }
    auto version = config.versionId_carTypeMappingConfigDic.find(config.versionId);
    if (version == config.versionId_carTypeMappingConfigDic.end()) return preCarId;
    auto mapping = version->second.find(preCarId);
    if (mapping == version->second.end() || !mapping->second) return preCarId;
    return mapping->second->afterId;
}

int32_t CarTypeManager::GetUnlockCarTypeNumber() const {
    int32_t count = 0;
    for (const auto& [stallId, cars] : carTypeDic_) {
        for (const auto& [id, state] : cars) count += (state && state->qualityId != -1) ? 1 : 0;
    }
    return count;
}

// Counts cars at or above the quality: for states -1, 1, 2, 3 and quality 2 the result is 2.
int32_t CarTypeManager::UnlockQualityNum(int32_t quality) const {
    int32_t count = 0;
    for (const auto& [stallId, cars] : carTypeDic_) {
        for (const auto& [id, state] : cars) count += (state && state->qualityId >= quality) ? 1 : 0;
    }
    return count;
}

int32_t CarTypeManager::UnlockNum(int32_t stallId) const {
    auto found = carTypeDic_.find(stallId);
    if (found == carTypeDic_.end()) return 0;
    int32_t count = 0;
    for (const auto& [id, state] : found->second) count += (state && state->qualityId != -1) ? 1 : 0;
    return count;
}

int32_t CarTypeManager::CarNumOfStall(int32_t stallId) const {
    auto found = carTypeDic_.find(stallId);
    return found == carTypeDic_.end() ? 0 : static_cast<int32_t>(found->second.size());
}

std::shared_ptr<CarTypeConfig> CarTypeManager::GetFirstTenCarType() const {
    if (carTypeDic_.empty()) return nullptr;
    const StallCars& cars = carTypeDic_.begin()->second;
    // Two passes over the first stall: a locked car anywhere wins over a quality 1 car. Qualities
    // 1, 3, -1 give the third car; 2, 1, 3 give the second; with all above 1 the result is null.
    for (int32_t wanted : {-1, 1}) {
        for (const auto& [id, state] : cars) {
            if (state && state->qualityId == wanted) return GetCarTypeConfigById(id);
        }
    }
    return nullptr;
}

// Sends the message for the stall's first car without changing its state.
void CarTypeManager::Unlock(int32_t stallId) {
    auto found = carTypeDic_.find(stallId);
    if (found == carTypeDic_.end() || found->second.empty()) return;
    GameFrame::MsgDispatcher::SendMessage("CarTypeQualityLevelUp", engine::BoxArray{found->second.begin()->second});
}

void CarTypeManager::SetCarTypeDataByData(const std::shared_ptr<CarTypeItemData>& d) {
    if (!d) return;
    auto row = GetCarTypeConfigById(d->carId);
    if (!row) return;
    StallCars* cars = GetCarTypeDicByStallId(row->stallId);
    if (!cars) return;
    auto stored = cars->find(d->carId);
    if (stored == cars->end()) return;
    // Compared before the replacement, since afterwards both sides would be d. A caller that
    // edited the stored object in place gets no rise either, so pass a changed copy.
    const bool rises = !stored->second || stored->second->qualityId < d->qualityId;
    (*cars)[d->carId] = d;
    if (rises) GameFrame::MsgDispatcher::SendMessage("CarTypeQualityLevelUp", engine::BoxArray{d});
    // newPaper is not cleared here, so each further call with the mark set announces it again.
    if (d->newPaper) GameFrame::MsgDispatcher::SendMessageGetKey("NewCarTypePaper", engine::BoxArray{d});
}

}  // namespace Proj_Gearloft::CarType

REFLECT_DEFINE(::Proj_Gearloft::CarType::CarTypeManager)

// Car sets: complete sets give the collection rate; a completed set is announced once and keeps
// a "new" mark until the set page is opened.
#include <algorithm>
#include <vector>

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeManager.h"
#include "games/gearloft/economy/GlobaDataManager.h"

namespace Proj_Gearloft::CarType {
namespace {

std::shared_ptr<CarFetterConfig> FetterRow(int32_t id) {
    const auto& table = ConfigMgr::Instance().dicCarFetter;
    auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

// Adds up the typeRate of the complete sets rather than multiplying them: sets with rates 2 and 3
// give 5, and no complete set gives 1. It also hands the number of complete sets to PlayerControl,
// so calling it is more than a read.
int32_t CarTypeManager::CarTypeRate() {
    int32_t sum = 0;
    int32_t n = 0;
    for (const auto& [setId, cars] : ConfigMgr::Instance().carTypeDic) {
        const auto row = FetterRow(setId);
        const int32_t lastId = cars.empty() ? 0 : std::prev(cars.end())->first;
        for (const auto& [carId, car] : cars) {
            auto state = car ? GetCarTypeDataById(car->stallId, carId) : nullptr;
            if (!state) break;
            if (!row) continue;
            if (state->qualityId < row->quality) break;
            // Reaching the last id means no earlier car broke the loop, so the whole set qualifies
            // and its rate is added once.
            if (carId == lastId) {
                sum += row->typeRate;
                ++n;
            }
        }
    }
    Player::PlayerControl::I().SetUnlockCarSeriesNum(n);
    return sum == 0 ? 1 : sum;
}

// Takes the members from carTypeDic, while InitFetterOpen and ShowFetterReachUI count over the
// row's own carId list. An unknown set is not reached.
bool CarTypeManager::GetCarFetterReach(int32_t fetterId) {
    const auto row = FetterRow(fetterId);
    const auto& index = ConfigMgr::Instance().carTypeDic;
    auto entry = index.find(fetterId);
    if (!row || entry == index.end()) return false;
    for (const auto& [carId, car] : entry->second) {
        auto state = car ? GetCarTypeDataById(car->stallId, carId) : nullptr;
        if (!state || state->qualityId < row->quality) return false;
    }
    return true;
}

// Looks one step back only: the direct predecessor must be complete, but its own predecessor is
// not asked. A typePreId of 0 means there is none.
bool CarTypeManager::GetFetterPreIdReach(int32_t fetterId) {
    const auto row = FetterRow(fetterId);
    if (!row) return false;
    return row->typePreId == 0 || GetCarFetterReach(row->typePreId);
}

bool CarTypeManager::IsNewFetterReach(const CarTypeItemData& car, int32_t fetterId) const {
    const auto& index = ConfigMgr::Instance().carTypeDic;
    auto entry = index.find(fetterId);
    const auto row = FetterRow(fetterId);
    if (entry == index.end() || !entry->second.count(car.carId) || !row) return false;
    // For whole numbers both tests together mean that qualityId equals the set's quality: with
    // quality 3, a car at 3 passes and a car at 2 or 4 does not. So only the rise that arrives at
    // the required level counts.
    return car.qualityId >= row->quality && car.qualityId - 1 < row->quality;
}

// The first call for a car and set registers the pair as false; the completion check starts with
// the next call. While quiet_ is on, nothing changes. The returned pointer leads into
// fetterReachDic, so do not keep it across a later insert there.
tsl::ordered_map<int32_t, bool>* CarTypeManager::AddFetterReachDic(const CarTypeItemData& carData) {
    auto held = fetterReachDic.find(carData.carId);
    if (quiet_) return held == fetterReachDic.end() ? nullptr : &held.value();
    for (const auto& [setId, row] : ConfigMgr::Instance().dicCarFetter) {
        if (!row || std::find(row->carId.begin(), row->carId.end(), carData.carId) == row->carId.end()) continue;
        held = fetterReachDic.find(carData.carId);
        if (held == fetterReachDic.end()) {
            fetterReachDic[carData.carId][setId] = false;
            continue;
        }
        auto& flags = held.value();
        auto flag = flags.find(setId);
        if (flag == flags.end()) {
            flags[setId] = false;
            continue;
        }
        const bool reach = GetCarFetterReach(setId);
        const bool exact = IsNewFetterReach(carData, setId);
        // The flag is true only after the call that finds the set newly complete; the next call
        // puts it back to false through the else branch.
        if (reach && exact && !flag->second) {
            GlobaDataManager::ReshStallMultiple();
            flags[setId] = true;
        } else {
            flags[setId] = false;
        }
    }
    held = fetterReachDic.find(carData.carId);
    return held == fetterReachDic.end() ? nullptr : &held.value();
}

int32_t CarTypeManager::QualityCount(const std::shared_ptr<CarTypeItemData>& state, int32_t quality) const {
    return state && state->qualityId >= quality ? 1 : 0;
}

// Builds the table once. Sets complete at this moment are marked open, so ShowFetterReachUI will
// not announce them. A listed car without a config row is not counted, which keeps its set closed.
void CarTypeManager::InitFetterOpen() {
    if (fetterOpenBuilt_) return;
    fetterOpenBuilt_ = true;
    fetterOpen.clear();
    const auto& cars = ConfigMgr::Instance().dicCarType;
    for (const auto& [setId, row] : ConfigMgr::Instance().dicCarFetter) {
        if (!row) continue;
        size_t count = 0;
        for (int32_t carId : row->carId) {
            auto car = cars.find(carId);
            if (car == cars.end() || !car->second) continue;
            count += static_cast<size_t>(QualityCount(GetCarTypeDataById(car->second->stallId, carId), row->quality));
        }
        fetterOpen[setId] = count == row->carId.size();
    }
}

// Looks only at sets that AddFetterReachDic has registered for the car, and does not read their
// flags. One call announces at most one set: if a car completes two, the second comes with the
// next call. -1 means there is nothing to announce.
int32_t CarTypeManager::ShowFetterReachUI(const CarTypeItemData& carData) {
    auto held = fetterReachDic.find(carData.carId);
    InitFetterOpen();
    if (held == fetterReachDic.end()) return -1;
    const auto& cars = ConfigMgr::Instance().dicCarType;
    std::vector<int32_t> sets;
    for (const auto& [setId, flag] : held->second) sets.push_back(setId);
    for (int32_t setId : sets) {
        if (fetterOpen[setId]) continue;
        const auto row = FetterRow(setId);
        if (!row) continue;
        size_t count = 0;
        for (int32_t carId : row->carId) {
            auto car = cars.find(carId);
            if (car == cars.end() || !car->second) continue;
            count += static_cast<size_t>(QualityCount(GetCarTypeDataById(car->second->stallId, carId), row->quality));
        }
        if (count != row->carId.size()) continue;
        // Marked before AddNewFetter sends its message, so a listener that calls back in finds the
        // set already announced.
        fetterOpen[setId] = true;
        GlobaDataManager::ReshStallMultiple();
        AddNewFetter(setId);
        return setId;
    }
    return -1;
}

void CarTypeManager::AddNewFetter(int32_t newFetterId) {
    data.newFetterList.push_back(newFetterId);
    GameFrame::MsgDispatcher::SendMessageGetKey("CarFetter_Refresh", {});
}

bool CarTypeManager::GetNewFetter(int32_t fetterId) const {
    const auto& list = data.newFetterList;
    return std::find(list.begin(), list.end(), fetterId) != list.end();
}

// Clears an existing flag and never creates one. fetterOpen stays as it is, so ShowFetterReachUI
// does not announce the set again.
void CarTypeManager::RevertFetterReachUICache(int32_t carId, int32_t fetterId) {
    auto held = fetterReachDic.find(carId);
    if (held == fetterReachDic.end()) return;
    auto flag = held.value().find(fetterId);
    if (flag != held.value().end()) flag.value() = false;
}

}  // namespace Proj_Gearloft::CarType

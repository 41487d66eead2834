/*
 * Passes calls and the "GainCarTypeData" message on to the car collection model, which holds the
 * car states and draws the chips. OnInit fetches that model from the data pool, subscribes to the
 * message and copies the diamond payouts; OnDispose unsubscribes. Without the model the calls
 * still return: queries give a neutral value such as 0, 1, false or null, while gaining by message
 * and storing a state log an error.
 */
#include "games/gearloft/economy/CarTypeControl.h"

#include <charconv>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {
namespace {

// The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text are logged
// and give 0, which the callers then use as the stall id.
int32_t ParseStall(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        EconomyLog::Error("stall id is not a number: ", text);
        return 0;
    }
    return value;
}

}  // namespace

void CarTypeControl::OnInit() {
    carTypeMgr = GameFrame::DataManagerPool::Instance().GetModel<CarType::CarTypeManager>();
    if (!carTypeMgr) EconomyLog::Error("CarTypeControl: the car collection model is not registered");
    GameFrame::MsgDispatcher::AddEventListener(
        "GainCarTypeData", GameFrame::MsgDispatcher::EventHandler(this, &CarTypeControl::GainCarTypeData));
    auto& setting = ConfigMgr::Instance().settingConfig;
    // Without settings the list is empty, and GetRepatDiamond then logs an error and returns 0.
    RePatChipToDiamond = setting ? setting->RePatChipToDiamond : std::vector<int32_t>{};
}

void CarTypeControl::OnDispose() {
    // Names the same key, object and method as the registration in OnInit; a change to one needs
    // the same change in the other.
    GameFrame::MsgDispatcher::RemoveEventListener(
        "GainCarTypeData", GameFrame::MsgDispatcher::EventHandler(this, &CarTypeControl::GainCarTypeData));
    GearloftControl<CarTypeControl>::OnDispose();
}

// Reads its arguments by position: the car rows, the filter flag and the source. An absent or
// mistyped one leaves its default, which is an empty list, false or Normal.
void CarTypeControl::GainCarTypeData(const engine::BoxArray* arg) {
    using CarList = std::vector<std::shared_ptr<CarTypeConfig>>;
    CarList dataList;
    bool filter = false;
    PlayFunc itemconst = PlayFunc::Normal;
    if (arg && !arg->empty()) {
        if (const auto* list = (*arg)[0].TryGet<CarList>()) {
            dataList = *list;
        } else {
            EconomyLog::Error("GainCarTypeData: the first argument is not a list of car rows; nothing gained");
        }
    }
    if (arg && arg->size() > 1) {
        if (const bool* flag = (*arg)[1].TryGet<bool>()) filter = *flag;
    }
    // The source may arrive as a PlayFunc or as a plain number, which is cast as it is.
    if (arg && arg->size() > 2) {
        if (const auto* func = (*arg)[2].TryGet<PlayFunc>()) {
            itemconst = *func;
        } else if (int32_t number = 0; (*arg)[2].TryConvert(number)) {
            itemconst = static_cast<PlayFunc>(number);
        }
    }
    // These two sources override even an explicit false in the message, so their draws go to slots
    // not yet held while any are free.
    if (itemconst == PlayFunc::SevenDaysIn || itemconst == PlayFunc::Travel) filter = true;
    if (!carTypeMgr) {
        EconomyLog::Error("GainCarTypeData without a car collection");
        return;
    }
    carTypeMgr->GainCarList(dataList, filter, itemconst);
}

// Unlike the message route, this opens no reward window, adds no items and does not save; the
// returned entry is left to the caller.
std::shared_ptr<RewardItemData> CarTypeControl::GainCar(const std::shared_ptr<CarTypeConfig>& data, bool filter,
                                                        PlayFunc itemconst) {
    return carTypeMgr ? carTypeMgr->GainCar(data, filter, itemconst) : nullptr;
}

int32_t CarTypeControl::carTypeRate() const { return carTypeMgr ? carTypeMgr->CarTypeRate() : 1; }
bool CarTypeControl::GetCarFetterReach(int32_t fetterId) const {
    return carTypeMgr && carTypeMgr->GetCarFetterReach(fetterId);
}
bool CarTypeControl::GetFetterPreIdReach(int32_t fetterId) const {
    return carTypeMgr && carTypeMgr->GetFetterPreIdReach(fetterId);
}
bool CarTypeControl::GetNewFetter(int32_t fetterId) const { return carTypeMgr && carTypeMgr->GetNewFetter(fetterId); }
int32_t CarTypeControl::GetNewFetterCount() const { return carTypeMgr ? carTypeMgr->GetNewFetterCount() : 0; }
// The refresh message goes out even when there is no model to clear.
void CarTypeControl::ClearNewFetter() {
    if (carTypeMgr) carTypeMgr->ClearNewFetter();
    GameFrame::MsgDispatcher::SendMessageGetKey("CarFetter_Refresh", {});
}
void CarTypeControl::AddNewFetterId(int32_t newFetterId) {
    if (carTypeMgr) carTypeMgr->AddNewFetter(newFetterId);
}
int32_t CarTypeControl::ShowFetterReachUI(const std::shared_ptr<CarTypeItemData>& carData) {
    return carTypeMgr && carData ? carTypeMgr->ShowFetterReachUI(*carData) : -1;
}
void CarTypeControl::RevertFetterReachUICache(int32_t carId, int32_t fetterId) {
    if (carTypeMgr) carTypeMgr->RevertFetterReachUICache(carId, fetterId);
}

// Points at the model's own map, so writes through it change the live collection; null without a
// model.
CarType::CarTypeDic* CarTypeControl::carTypeDic() { return carTypeMgr ? &carTypeMgr->GetCarTypeDic() : nullptr; }

int32_t CarTypeControl::unLockCarTypeNumber() const { return carTypeMgr ? carTypeMgr->GetUnlockCarTypeNumber() : 0; }
int32_t CarTypeControl::GetUnlockCarNum() const { return carTypeMgr ? carTypeMgr->GetUnLockCarTypeNum() : 0; }
int32_t CarTypeControl::UnlockQualityNum(int32_t quality) const {
    return carTypeMgr ? carTypeMgr->UnlockQualityNum(quality) : 0;
}
int32_t CarTypeControl::CarNumOfStall(const std::string& stallId) const {
    return carTypeMgr ? carTypeMgr->CarNumOfStall(ParseStall(stallId)) : 0;
}
int32_t CarTypeControl::GetUnlockCarNumInStall(const std::string& stallId) const {
    return carTypeMgr ? carTypeMgr->UnlockNum(ParseStall(stallId)) : 0;
}

// The config row is needed first, because the collection is looked up by stall id and car id
// together.
std::shared_ptr<CarTypeItemData> CarTypeControl::GetCarTypeDataByConfigId(int32_t carId) const {
    if (!carTypeMgr) return nullptr;
    const auto& table = ConfigMgr::Instance().dicCarType;
    auto row = table.find(carId);
    if (row == table.end() || !row->second) return nullptr;
    return carTypeMgr->GetCarTypeDataById(row->second->stallId, row->second->id);
}

std::shared_ptr<CarTypeConfig> CarTypeControl::GetCarTypeConfigById(int32_t carid) const {
    return carTypeMgr ? carTypeMgr->GetCarTypeConfigById(carid) : nullptr;
}

std::shared_ptr<CarTypeConfig> CarTypeControl::firstTenCarType() const {
    return carTypeMgr ? carTypeMgr->GetFirstTenCarType() : nullptr;
}

void CarTypeControl::SetCarTypeDataByData(const std::shared_ptr<CarTypeItemData>& d) {
    if (!carTypeMgr) {
        EconomyLog::Error("CarTypeControl: no car collection to store a car state");
        return;
    }
    carTypeMgr->SetCarTypeDataByData(d);
}

// Turns the quality into an index of the payout list. -1 and 0 both read index 0, and the last
// quality and above read the one below it: with a last id of 5, quality 3 reads index 3, while 5
// and 7 read index 4. An index outside the list is logged and pays 0.
int32_t CarTypeControl::GetRepatDiamond(int32_t quality) const {
    const auto& qualities = ConfigMgr::Instance().dicQuality;
    int32_t i = quality == -1 ? 0 : quality;
    if (!qualities.empty()) {
        const int32_t last = std::prev(qualities.end())->first;
        if (i >= last) i = last - 1;
    }
    if (i < 0 || static_cast<size_t>(i) >= RePatChipToDiamond.size()) {
        EconomyLog::Error("no diamond payout for a repeated chip at quality ", quality);
        return 0;
    }
    return RePatChipToDiamond[static_cast<size_t>(i)];
}

}  // namespace Proj_Gearloft

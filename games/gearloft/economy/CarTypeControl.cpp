#include "games/gearloft/economy/CarTypeControl.h"

#include <charconv>

#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {
namespace {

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
    auto& setting = ConfigMgr::Instance().settingConfig;
    RePatChipToDiamond = setting ? setting->RePatChipToDiamond : std::vector<int32_t>{};
}

void CarTypeControl::OnDispose() { GearloftControl<CarTypeControl>::OnDispose(); }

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

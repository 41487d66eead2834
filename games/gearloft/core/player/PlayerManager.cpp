#include "games/gearloft/core/player/PlayerManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/GameCombineDefine.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"

namespace Proj_Gearloft::Player {

using GameFrame::MsgDispatcher;
using GameFrame::UserDataPrefs;

namespace {
constexpr std::array<int32_t, PlayerManager::kSections> MakeSections() {
    std::array<int32_t, PlayerManager::kSections> t{};
    size_t i = 0;
    for (int32_t v : {0, 10, 50, 100, 200, 300, 500}) t[i++] = v;
    for (int32_t v = 1000; v <= 10000; v += 1000) t[i++] = v;
    for (int32_t v = 15000; v <= 100000; v += 5000) t[i++] = v;
    for (int32_t v = 110000; v <= 200000; v += 10000) t[i++] = v;
    return t;
}
constexpr std::array<int32_t, PlayerManager::kSections> kSectionTable = MakeSections();

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

PlayerManager::PlayerManager() {
    reportArray = kSectionTable;
    SectionDiamond = kSectionTable;
}

int32_t PlayerManager::SectionIndex(int64_t value) {
    if (value > kSectionTable.back()) return static_cast<int32_t>((value - 10000) / 10000 + 16);
    int32_t index = 0;
    for (size_t i = 0; i < kSectionTable.size(); ++i) {
        if (kSectionTable[i] <= value) index = static_cast<int32_t>(i);
    }
    return index;
}

int64_t PlayerManager::SectionLowerBound(int64_t value) {
    if (value < kSectionTable.front()) return 0;
    if (value >= kSectionTable.back()) return kSectionTable.back();
    int64_t bound = 0;
    for (int32_t t : kSectionTable) {
        if (t <= value) bound = t;
    }
    return bound;
}

void PlayerManager::OnInit() {
    bool haveRecord = false;
    // A file that does not parse is kept aside and the player starts fresh; a damaged one gives
    // what it still holds and is kept aside at the next save.
    if (std::optional<PlayerData> loaded = ReadLocalRecord<PlayerData>()) {
        data = std::move(*loaded);
        if (data.giftBagItemId == 0) data.giftBagItemId = 10002;
        haveRecord = true;
    }
    if (!haveRecord) {
        data = PlayerData{};
        data.FreePlaneCount = 0;
        data.diamondReportTimes = {0, 0, 0};
        data.MaxGoldNum = "0";
    }
    while (data.diamondReportTimes.size() < 3) data.diamondReportTimes.push_back(0);
    glods = engine::BigInteger::Parse(data.Glod);
    stock = engine::BigInteger::Parse(data.Stock);
    // No currency is ever below zero: a saved negative amount is refused and reads as none.
    bool refused = false;
    auto refuse = [this, &refused](const char* field) {
        GameFrame::CLog::Error("PlayerManager: " + DataKey() + ".txt field " + std::string(field) + " is below zero, read as 0");
        refused = true;
    };
    // Diamonds stop at the bound every game keeps for a currency; grants stop there too.
    GameFrame::DataManagerHelper::CheckSavedCount(DataKey(), "Diamond", data.Diamond);
    if (glods.Sign() < 0) {
        refuse("Glod");
        glods = engine::BigInteger(0);
    }
    if (stock.Sign() < 0) {
        refuse("Stock");
        stock = engine::BigInteger(0);
    }
    // An exit time before any launch of the app or after now measures no absence: read as now
    // (no time away); the helper marks the file. 0 is a record that never left the game.
    if (data.gameExitTime != 0) {
        // The framework clock's seconds, from the module or, before it is up, as it counts them.
        auto time = GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>();
        const int64_t now = time ? time->GetNowTimeInt()
                                 : (engine::Time::NowTicks() - GameFrame::TimeModule::StartTime().Ticks()) /
                                       engine::cs::DateTime::TicksPerSecond;
        if (!GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "gameExitTime", data.gameExitTime, now)) {
            data.gameExitTime = now;
        }
    }
    if (refused) GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds amounts out of range");
    // The store copies are written for the sister game on every save; they are older than the
    // record whenever a record exists, so they only seed a player who has no record yet.
    if (!haveRecord) {
        data.Diamond = UserDataPrefs::GetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_DiamondNumber,
                                             ClampToInt32(data.Diamond));
        glods = engine::BigInteger::Parse(
            UserDataPrefs::GetString(GameCombineDefine::Proj_GearloftAndProj_Wofr_Gold, data.Glod));
    }
    MsgDispatcher::AddEventListener(GlobalEventType::CollectGoldZero,
                                    MsgDispatcher::EventHandler(this, &PlayerManager::CollectGoldZero));
}

void PlayerManager::CollectGoldZero(const engine::BoxArray*) { data.lastTimeCarShowGlod = "0"; }

void PlayerManager::OnSave() {
    data.lastExitDayOfYear = engine::cs::DateTime::FromTicks(engine::Time::NowTicks()).DayOfYear();
    data.Glod = glods.ToString();
    data.Stock = stock.ToString();
    UserDataPrefs::SetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_DiamondNumber, ClampToInt32(data.Diamond));
    const engine::BigInteger speed = GearloftHooks::productSpeed ? GearloftHooks::productSpeed() : engine::BigInteger();
    UserDataPrefs::SetString(GameCombineDefine::Proj_GearloftAndProj_Wofr_ProductSpeed, speed.ToString());
    UserDataPrefs::SetString(GameCombineDefine::Proj_GearloftAndProj_Wofr_Gold, data.Glod);
    std::string cars = "[";
    if (GearloftHooks::ownedCars) {
        const auto& carTable = ConfigMgr::Instance().dicCarType;
        bool first = true;
        for (const auto& [carId, quality] : GearloftHooks::ownedCars()) {
            if (quality < 1 || carTable.find(carId) == carTable.end()) continue;
            if (!first) cars += ",";
            cars += std::to_string(carId);
            first = false;
        }
    }
    cars += "]";
    UserDataPrefs::SetString(GameCombineDefine::Proj_GearloftAndProj_Wofr_AreUnLockCarType, cars);
    SaveLocalData(GameFrame::Json::ToJson(data));
}

void PlayerManager::OnRelease() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::CollectGoldZero,
                                       MsgDispatcher::EventHandler(this, &PlayerManager::CollectGoldZero));
}

void PlayerManager::Init() {
    if (data.giftBagItemId != -1) return;
    const auto& gifts = ConfigMgr::Instance().giftDic;
    if (GearloftHooks::ownedCars && !gifts.empty()) {
        for (const auto& [carId, quality] : GearloftHooks::ownedCars()) {
            if (carId == 106 && quality >= 6) data.designItemId.push_back(gifts.front()->id);
        }
    }
    for (const auto& gift : gifts) {
        if (std::find(data.designItemId.begin(), data.designItemId.end(), gift->id) == data.designItemId.end()) {
            data.giftBagItemId = gift->id;
            break;
        }
    }
}

engine::BigInteger PlayerManager::GetLastCarShowCollectGold() const {
    return engine::BigInteger::Parse(data.lastTimeCarShowGlod);
}

void PlayerManager::ReportDiamond(const std::string& str) {
    int64_t value = 0;
    size_t slot = 0;
    if (str == "Day0_Item_Mag_3_") {
        value = data.Diamond;
        slot = 0;
    } else if (str == "Day0_Item_SumGet_3_") {
        value = data.getDiamond;
        slot = 1;
    } else if (str == "Day0_Item_SumCost_3_") {
        value = data.consumeDiamond;
        slot = 2;
    } else {
        return;
    }
    while (data.diamondReportTimes.size() < 3) data.diamondReportTimes.push_back(0);
    const int32_t index = SectionIndex(value);
    if (slot != 0 && data.diamondReportTimes[slot] == index) return;
    ReportManager::ReportOnceEvent(str + std::to_string(SectionLowerBound(value)), false);
    data.diamondReportTimes[slot] = index;
}

}  // namespace Proj_Gearloft::Player

REFLECT_DEFINE(::Proj_Gearloft::Player::PlayerManager)

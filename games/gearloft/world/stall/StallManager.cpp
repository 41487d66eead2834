/*
 * Keeps the factory's stall records and their uncollected money, from loading the save through
 * play to writing it back. OnInit copies the settings, turns saved text into one record per stall
 * with its money, and lines the records up with the stall table; when stallDic is still unset,
 * CreateData builds a new set. During play a stall's money lives as a big number in moneyDic,
 * while the record's earnings field is its text form, rewritten on credits and by OnSave. Prices,
 * speeds and batch profits are computed from the config tables, the owned cars and EconomyLink, so
 * the tables must be loaded before OnInit runs.
 */
#include "games/gearloft/world/stall/StallManager.h"

#include <cmath>
#include <limits>

#include "engine/math/Color.h"
#include "engine/reflect/JsonValue.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/world/FloorFx.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "games/gearloft/core/AchievementType.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeManager.h"
#include "games/gearloft/world/stall/EconomyLink.h"

namespace Proj_Gearloft {

using engine::BigInteger;
using GameFrame::BigNumExtension;
using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

const engine::Color kRed{1, 0, 0, 1};

BigInteger Parse100(const std::string& text) { return BigNumExtension::GetPowByString(text, true); }

std::shared_ptr<StallConfig> StallRow(int32_t id) {
    auto& dic = ConfigMgr::Instance().dicStall;
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : it->second;
}

std::shared_ptr<CarTypeConfig> CarRow(int32_t id) {
    auto& dic = ConfigMgr::Instance().dicCarType;
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : it->second;
}

std::shared_ptr<CarType::CarTypeManager> Cars() {
    return GameFrame::DataManagerPool::Instance().GetModel<CarType::CarTypeManager>();
}

using FloorFx::NowSeconds;

// Leaves the stall open (Selected) but with carTypeId -1, the value the rest of the code tests for
// "no car". The id and the unlock flags stay as they were.
void ResetWithoutCar(StallItemData& record) {
    record.carTypeId = -1;
    record.level = 1;
    record.earnings = "0";
    record.oncePassTime = 0;
    record.stallState = StallState::Selected;
    record.collectState = StallCollectionStatu::Idle;
}


// True when the saved object holds some field of the stall record.
bool AnyStallField(const engine::Json& json) {
    // One matching field name is enough, so a record that carries only some of its fields still
    // loads.
    for (const engine::FieldInfo& field : engine::TypeOf<StallData>().Fields()) {
        if (json.contains(std::string(field.Name()))) return true;
    }
    return false;
}

}  // namespace

void StallManager::OnInit() {
    // The settings come first because CreateData, at the end of this method, copies stalllevelUP1
    // into a new record's stallSwitch.
    if (auto s = ConfigMgr::Instance().settingConfig) {
        stalllevelUP1 = s->stalllevelUP1;
        stalllevelUP2 = s->stalllevelUP2;
        stalllevelUP3 = s->stalllevelUP3;
        stalllevelUPMax = s->stalllevelUPMax;
        levelUpT1 = s->StallLevelUpT1;
        levelUpT2 = s->StallLevelUpT2;
        minT = s->StallCollectMinT;
    }
    const std::string text = ReadLocalData();
    // The decrypted save is the player's record: its length is logged, never its text.
    CLog::LogByColor(kRed, "str----------", static_cast<int64_t>(text.size()));
    if (!text.empty()) {
        // Parsing goes into a local so that text rejected below leaves data and stallDic
        // untouched, and CreateData can then build a new set if there is none.
        StallData loaded;
        engine::Json json;
        if (!engine::ParseJson(text, json) || !json.is_object()) {
            // Kept aside so the next save does not overwrite what could still be mended by hand.
            GameFrame::DataManagerHelper::KeepCorruptLocalData(DataKey(), "does not parse");
        } else if (!AnyStallField(json)) {
            // The game writes every field: an object holding none of them ("{}") is not the record.
            GameFrame::DataManagerHelper::KeepCorruptLocalData(DataKey(), "holds none of the record's fields");
        } else {
            std::vector<std::string> failed;
            engine::FromJson(json, loaded, &failed);
            // A value that does not fit its field does not reject the save: the file is marked,
            // and the fields that did fit are still used.
            if (!failed.empty()) GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds values that do not fit their fields");
            CLog::LogByColor(kRed, "data----------", static_cast<int64_t>(json.size()));
            stallDic = std::make_shared<StallDic>();
            moneyDic.clear();
            data = loaded;
            CLog::LogByColor(kRed, "data----------", static_cast<int64_t>(data.stallList.size()));
            // A second record of a stall has no place of its own: the first is the player's.
            std::vector<int64_t> repeated;
            for (const StallItemData& saved : data.stallList) {
                if (stallDic->find(saved.id) != stallDic->end()) {
                    repeated.push_back(saved.id);
                    continue;
                }
                // Each live record is a copy of its list entry, so later changes do not show in
                // data.stallList until OnSave rebuilds that list.
                auto record = std::make_shared<StallItemData>(saved);
                // Has to run before the earnings are parsed: a stall reset for want of a car gets
                // earnings "0", and moneyDic must start from that value and not from the old sum.
                RemapCar(*record);
                (*stallDic)[record->id] = record;
                BigInteger money;
                // Earnings that are not a number count as zero, and the stall itself is kept.
                if (!BigInteger::TryParse(record->earnings, money)) money = BigInteger(0);
                moneyDic[record->id] = money;
            }
            GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "repeated stalls", repeated);
            CompleteFromTable();
        }
    }
    // Batch amounts memoized for earlier records must not be credited to the ones just loaded.
    AddUpMoneyCacheDic.clear();
    CreateData();
}

// Moves a saved car id to its current mapping. An unchanged id is kept without checking ownership.
// When the mapping changes the id, the mapped car is not simply taken: the stall gets the owned
// car with the highest quality rate times output, or restarts without a car if it owns none.
void StallManager::RemapCar(StallItemData& record) {
    if (record.carTypeId == -1) return;
    auto cars = Cars();
    if (!cars) return;
    const int32_t mapped = cars->GetCarTypeMappingId(record.carTypeId);
    const bool changed = mapped != record.carTypeId;
    record.carTypeId = mapped;
    if (!changed) return;
    auto* owned = cars->GetCarTypeDicByStallId(record.id);
    if (!owned || owned->empty()) {
        // No car of this stall to choose from: the stall starts again without one.
        CLog::LogByColor(kRed, "测试      ", record.id, -1, -1);
        ResetWithoutCar(record);
        return;
    }
    // The first owned car is the fallback when no car can be scored, for instance because its
    // quality or car row is absent.
    std::shared_ptr<CarTypeItemData> candidate = owned->begin()->second;
    BigInteger best(0);
    auto& qualities = ConfigMgr::Instance().dicQuality;
    for (const auto& [carId, car] : *owned) {
        if (!car) continue;
        auto q = qualities.find(car->qualityId);
        auto row = CarRow(car->carId);
        if (q == qualities.end() || !q->second || !row) continue;
        BigInteger value = BigInteger(q->second->rate) * Parse100(row->output);
        // The comparison is strict, so on a tie the earlier car stays. With rates 2 and 3 and
        // parsed outputs 100 and 50, the scores are 200 and 150 and the first car wins.
        if (best < value) {
            best = value;
            candidate = car;
        }
    }
    const int32_t candidateId = candidate ? candidate->carId : -1;
    const int32_t quality = candidate ? candidate->qualityId : -1;
    CLog::LogByColor(kRed, "测试      ", record.id, candidateId, quality);
    // A quality of -1 means there is no usable candidate, which is handled like owning no car at
    // all.
    if (quality == -1) {
        ResetWithoutCar(record);
    } else {
        record.carTypeId = candidateId;
    }
}

// Rebuilds stallDic so that it holds one record for each usable table row, in the table's order.
// Saved records are reused as the same objects, not copied. moneyDic is kept in step: new stalls
// start at zero and dropped ones lose their entry.
void StallManager::CompleteFromTable() {
    // A saved list that lacks stalls of the table gets fresh records for them, in table order.
    auto ordered = std::make_shared<StallDic>();
    std::shared_ptr<StallItemData> previous;
    bool first = true;
    for (const auto& [id, row] : ConfigMgr::Instance().dicStall) {
        if (!row) continue;
        auto it = stallDic->find(row->id);
        std::shared_ptr<StallItemData> record;
        if (it != stallDic->end()) {
            record = it->second;
        } else {
            record = std::make_shared<StallItemData>();
            record->id = row->id;
            // Only the table's first stall starts open; without it a player with no other stall
            // would have nothing to begin with.
            if (first) {
                record->stallState = StallState::UnSelected;
                record->earnings = "0";
                record->unLock = true;
                record->preStallUnlock = true;
            } else {
                // A later stall counts its predecessor as unlocked only if that one is Selected
                // and has a car. If the first two rows are both new, the first is merely
                // UnSelected, so the second gets false.
                record->preStallUnlock = previous && previous->stallState == StallState::Selected && previous->carTypeId != -1;
            }
            moneyDic[record->id] = BigInteger(0);
            CLog::Warning("StallManager: 存档缺少摊位", record->id, "，已新建");
        }
        (*ordered)[record->id] = record;
        // Follows table order and includes records created in this loop, so the next row is judged
        // against its real neighbour.
        previous = record;
        first = false;
    }
    // A record of a stall no table row has cannot be placed (the list is rebuilt from the table on
    // every save): it is dropped and the file kept aside, since it may be a stall of the table
    // whose id was damaged.
    // Without a table nothing can be placed, and the saved records stay as they are.
    if (ordered->empty()) return;
    std::vector<int64_t> unknown;
    for (const auto& [id, record] : *stallDic) {
        if (ordered->find(id) != ordered->end()) continue;
        unknown.push_back(id);
        // Money left here would still be added up by GetAllStallAddUpMoney, which walks moneyDic
        // and not the stalls.
        moneyDic.erase(id);
    }
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "stalls no table row has", unknown);
    // This replaces the map object. Anyone who took the shared pointer earlier still holds the old
    // map.
    stallDic = ordered;
}

// Does nothing while stallDic is set, which is how a loaded save survives the unconditional call
// in OnInit. To force a new set, stallDic has to be reset first, as ClearStall does.
void StallManager::CreateData() {
    if (stallDic) return;
    data = StallData{};
    data.stallSwitch = stalllevelUP1;
    data.collectTimes = 0;
    stallDic = std::make_shared<StallDic>();
    moneyDic.clear();
    bool first = true;
    for (const auto& [id, row] : ConfigMgr::Instance().dicStall) {
        if (!row) continue;
        auto record = std::make_shared<StallItemData>();
        record->id = row->id;
        if (first) {
            record->stallState = StallState::UnSelected;
            record->earnings = "0";
            record->unLock = true;
            record->preStallUnlock = true;
        }
        first = false;
        (*stallDic)[record->id] = record;
        moneyDic[record->id] = BigInteger(0);
    }
}

void StallManager::ClearStall() {
    // Emptying the map before letting go of it means other holders of the same pointer see no
    // stalls instead of outdated ones. The reset that follows is what lets CreateData build again.
    if (stallDic) stallDic->clear();
    stallDic.reset();
    CreateData();
}

// moneyDic is the authority for money: each record's earnings are overwritten from it, with "0"
// where there is no entry, before the record is copied into the list. The list is cleared first so
// that repeated saves do not pile up entries.
void StallManager::OnSave() {
    data.stallList.clear();
    if (stallDic) {
        for (const auto& [id, record] : *stallDic) {
            if (!record) continue;
            auto money = moneyDic.find(id);
            record->earnings = money == moneyDic.end() ? "0" : money->second.ToString();
            data.stallList.push_back(*record);
        }
    }
    SaveLocalData(engine::ToJsonText(data));
}

// Hands out the live record, not a copy: changes made through the result are what the next save
// writes. The result is null for an unknown id or before the records exist.
std::shared_ptr<StallItemData> StallManager::GetStallItemDataById(int32_t id) const {
    if (!stallDic) return nullptr;
    auto it = stallDic->find(id);
    return it == stallDic->end() ? nullptr : it->second;
}

void StallManager::SetStallItemDataByData(const std::shared_ptr<StallItemData>& record) {
    if (!record) return;
    if (!stallDic) stallDic = std::make_shared<StallDic>();
    (*stallDic)[record->id] = record;
}

// The reference belongs to the current map, so do not keep it across ClearStall, which releases
// that map and builds another.
StallDic& StallManager::GetStallDic() {
    if (!stallDic) CreateData();
    return *stallDic;
}

StallState StallManager::GetStallState(int32_t stallId) const {
    auto record = GetStallItemDataById(stallId);
    if (!record) {
        CLog::Error("StallManager: 没有摊位", stallId);
        return StallState::UnLock;
    }
    return record->stallState;
}

// Counts by state alone, so a Selected stall whose car was taken away by ResetWithoutCar is still
// included.
int32_t StallManager::GetUnLockCarNum() const {
    int32_t n = 0;
    if (stallDic) {
        for (const auto& [id, record] : *stallDic) {
            if (record && record->stallState == StallState::Selected) ++n;
        }
    }
    return n;
}

void StallManager::SetOncePassTime(int32_t id, int32_t time) {
    if (auto record = GetStallItemDataById(id)) record->oncePassTime = time;
}

int32_t StallManager::GetOncePassTime(int32_t id) const {
    auto record = GetStallItemDataById(id);
    return record ? record->oncePassTime : 0;
}

// Seconds for one batch, after the economy's multiplier. Zero means the stall has no table row, so
// test the result before dividing by it.
double StallManager::GetProductTime(int32_t stallId) const {
    auto row = StallRow(stallId);
    if (!row) return 0;
    return EconomyLink::WorkTimeMultiple(stallId) * row->time;
}

namespace {

// The profit rate of one batch: the economy's, or with no economy answer the stall multiplier
// of an empty stock (1.00) times the owned car's quality rate and the level.
BigInteger OnceProfitRate(const StallManager& mgr, int32_t stallId, bool forever) {
    // The result is in percent, and callers divide by 100 after multiplying. In the fallback, a
    // quality rate of 1.5 at level 4 gives 100 * 6 = 600, that is six times the car's output.
    if (auto rate = EconomyLink::StallOnceProfitRate(stallId, forever)) return *rate;
    auto record = mgr.GetStallItemDataById(stallId);
    auto cars = Cars();
    if (!record || !cars || record->carTypeId == -1) return BigInteger(0);
    auto car = cars->GetCarTypeDataById(stallId, record->carTypeId);
    if (!car || car->qualityId < 1) return BigInteger(0);
    const double rate = ConfigMgr::Instance().QualityMultiple(car->qualityId, 1.0);
    return BigNumExtension::MulityWithFloat(BigInteger(100), rate * record->level);
}

}  // namespace

// Income per second of one stall, zero unless it is Selected, producing in a loop and has a car
// with a known row. Passing false for IsRuning asks the economy for its "forever" rate instead.
BigInteger StallManager::GetProductSpeed(int32_t stallId, bool IsRuning) const {
    auto record = GetStallItemDataById(stallId);
    if (!record || record->stallState != StallState::Selected || record->collectState != StallCollectionStatu::Loop)
        return BigInteger(0);
    auto car = CarRow(record->carTypeId);
    const double t = GetProductTime(stallId);
    // Written as a negated comparison so that a NaN time is refused along with zero and negative
    // ones.
    if (!car || !(t > 0)) return BigInteger(0);
    BigInteger o = Parse100(car->output);
    BigInteger p = OnceProfitRate(*this, stallId, !IsRuning);
    // Multiplying before the integer division keeps the precision of the rate. Output 200 at rate
    // 600 with a 4 second batch gives 120000 / 100 = 1200, then 1200 / 4 = 300 per second.
    return BigNumExtension::MulityWithFloat((o * p) / BigInteger(100), 1.0 / t);
}

// More than a query: it sums the looping stalls, and when the sum beats the player's stored best
// it saves the new best and asks for an achievement check. With a sum of 300 and a time of 60 it
// returns 18000, but 300 is what is compared and stored.
BigInteger StallManager::GetProductSpeedWhole(double time) {
    BigInteger sum(0);
    for (const auto& [id, row] : ConfigMgr::Instance().dicStall) {
        if (!row) continue;
        auto record = GetStallItemDataById(row->id);
        if (record && record->collectState == StallCollectionStatu::Loop) sum += GetProductSpeed(row->id, true);
    }
    // The best income is a per-second figure: a query for a longer span must not inflate it.
    auto& player = Player::PlayerControl::I();
    BigInteger best;
    if (!BigInteger::TryParse(player.GetMaxIncomSpeed(), best)) best = BigInteger(0);
    if (best < sum) {
        player.SetMaxIncomSpeed(sum.ToString());
        MsgDispatcher::SendMessage("CheckAchievement", engine::BoxArray{engine::Box(AchievementType::IncomeSpeed)});
    }
    return BigNumExtension::MulityWithFloat(sum, time);
}

// Price of the next bat levels, counted from the current one. The result is also left in the
// member cost, which becomes zero for an unknown stall or a bat below 1.
BigInteger StallManager::GetLevelUpPrice(int32_t stallId, int32_t bat) {
    auto row = StallRow(stallId);
    auto record = GetStallItemDataById(stallId);
    if (!row || !record || bat < 1) {
        cost = BigInteger(0);
        return cost;
    }
    const double r = row->rate;
    const int32_t level = record->level;
    double g;
    if (r == 1.0) {
        // Every level costs the same; the geometric form would divide by zero.
        g = bat;
    } else {
        // Sum of a geometric series: the first level bought costs r^(level-1) times the base, and
        // each further one r times more. With r = 2, level 3 and bat 2, a = 4 and b = 4, so g = 4
        // * (1 - 4) / (1 - 2) = 12, which is 4 + 8.
        const double a = std::pow(r, level - 1);
        const double b = std::pow(r, bat);
        g = a * (1 - b) / (1 - r);
        if (std::isinf(g) || std::isnan(g)) {
            const float rf = static_cast<float>(r);
            g = std::pow(rf, static_cast<float>(level - 1)) * (1.0f - std::pow(rf, 500.0f)) / (1.0f - rf);
        }
    }
    const double m = EconomyLink::LvCostMultiple(stallId);
    const BigInteger base = Parse100(row->cost);
    if (level < 50) {
        // Below level 50 the price is rounded to the nearest multiple of 100 by integer division:
        // 1234 becomes 1200 and 1250 becomes 1300. From level 50 on it is not rounded.
        cost = ((BigNumExtension::MulityWithFloat(base, g * m) + BigInteger(50)) / BigInteger(100)) * BigInteger(100);
    } else {
        double f = g * m;
        // The big number needs a finite factor, so an overflowing one is capped at the largest
        // double.
        if (std::isinf(f) || std::isnan(f)) f = std::numeric_limits<double>::max();
        cost = BigNumExtension::MulityWithFloat(base, f);
    }
    return cost;
}

// Inverts the price series of GetLevelUpPrice to estimate how many levels the gold buys. The
// answer lies between 1 and 10000, and 1 is also returned when not even one level is affordable,
// so it is no proof that the purchase will succeed; LevelUp checks the gold itself.
int32_t StallManager::GetMaxLevelUpTimes(int32_t stallid) {
    auto row = StallRow(stallid);
    auto record = GetStallItemDataById(stallid);
    if (!row || !record) return 1;
    const double r = row->rate;
    const double m = EconomyLink::LvCostMultiple(stallid);
    const BigInteger& gold = Player::PlayerControl::I().glods();
    // Price of the very next level before the cost multiple. If it is zero, the divisions below
    // are impossible and the upper limit is returned.
    const BigInteger k = BigNumExtension::MulityWithFloat(Parse100(row->cost), std::pow(r, record->level - 1));
    if (k.IsZero()) return 10000;
    double x;
    if (r == 1.0) {
        // Equal prices: as many levels as the gold divided by one level's price.
        const BigInteger n = BigNumExtension::MulityWithFloat(gold, m) / k;
        // A count too large for 64 bits only has to exceed the limit of 10000 applied at the end.
        x = n.FitsInt64() ? static_cast<double>(n.ToInt64()) : 1e9;
    } else {
        const BigInteger d = BigNumExtension::MulityWithFloat(BigNumExtension::MulityWithFloat(gold, 1 - r), m);
        if (BigInteger::Abs(k) <= BigInteger::Abs(d)) {
            // Solves k * (r^n - 1) / (r - 1) = gold for n. With r = 2, k = 100, gold 700 and a
            // multiple of 1, d is -700, so the logarithm is that of 1 + 7 = 8 to base 2, giving 3
            // levels: 100 + 200 + 400.
            x = static_cast<float>(BigInteger::Log(BigInteger(1) - d / k, r));
        } else {
            // Here d is smaller than k, and an integer quotient would be cut to zero, so the ratio
            // is taken as a float.
            const float ratio = BigNumExtension::Division(d, k);
            x = std::log(1.0f - ratio) / std::log(static_cast<float>(r));
        }
    }
    // NaN has to be caught before the cast, since converting it to an integer is undefined.
    if (std::isnan(x)) return 1;
    const double fl = std::floor(x);
    if (fl < 2) return 1;
    if (fl > 9999) return 10000;
    return static_cast<int32_t>(fl);
}

int32_t StallManager::SpeedUpTier(int32_t stallId, int32_t level) {
    auto& dic = ConfigMgr::Instance().dicSpeedUp;
    if (dic.empty()) return 0;
    auto it = dic.find(level);
    // A level without a row takes the last row, so levels beyond the table keep its final tier.
    // The empty table was ruled out above, otherwise std::prev would have no element to step back
    // to.
    std::shared_ptr<SpeedUpConfig> row = it != dic.end() ? it->second : std::prev(dic.end())->second;
    if (!row || stallId < 1 || static_cast<size_t>(stallId) > row->type.size()) return 0;
    // Stall ids start at 1 and the type list at 0: stall 3 reads type[2].
    return row->type[static_cast<size_t>(stallId - 1)];
}

// Raises the level by bat, paid in gold unless free is set. A false result means nothing was
// changed: the price, which depends on the old level, is computed and paid before the record is
// touched.
bool StallManager::LevelUp(int32_t stallId, int32_t bat, bool refreshView, bool free) {
    auto record = GetStallItemDataById(stallId);
    if (!record || bat < 1) return false;
    if (!free) {
        const BigInteger price = GetLevelUpPrice(stallId, bat);
        auto& player = Player::PlayerControl::I();
        if (player.glods() < price || !player.ConsumeVirtualCurrency(VirtualCurrency::Gold, price, 0)) return false;
    }
    // The tier has to be read both before and after the level changes; a difference selects the
    // sound for a shorter batch time.
    const int32_t tier1 = SpeedUpTier(stallId, record->level);
    record->level += bat;
    const int32_t tier2 = SpeedUpTier(stallId, record->level);
    GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel,
                                               {tier2 != tier1 ? AudioDefine::Stall_Update_DownCD : AudioDefine::Stall_Update_Normal});
    SetStallItemDataByData(record);
    // Refreshed before the messages go out, so that listeners asking for production times get
    // those of the new level.
    EconomyLink::ReshWorkTimeMultiple();
    if (refreshView) MsgDispatcher::SendMessage("StallLevelUp" + std::to_string(stallId), engine::BoxArray{engine::Box(record)});
    MsgDispatcher::SendMessage("Stall_LevelUpOver");
    return true;
}

// Share of the way from the current tier's first level to the next tier's. With tiers starting at
// 1, 25 and 50, level 30 gives (30 - 25) / (50 - 25) = 0.2. The loop stops at the first tier above
// the level, so the tiers must be in ascending order of first level. A level without a row in
// dicSpeedUp counts as full.
float StallManager::GetSpeedUpProgress(int32_t stallid, int32_t level) const {
    auto& config = ConfigMgr::Instance();
    if (config.dicSpeedUp.find(level) == config.dicSpeedUp.end()) return 1.0f;
    int32_t lower = 1, upper = 1;
    auto tiers = config.speedUpDic.find(stallid);
    if (tiers != config.speedUpDic.end()) {
        for (const auto& [tier, firstLevel] : tiers->second) {
            if (firstLevel <= level) {
                lower = firstLevel;
            } else {
                upper = firstLevel;
                break;
            }
        }
    }
    // No tier change ahead (or no tiers at all): the bar is full rather than divided by zero.
    if (upper == lower) return 1.0f;
    return static_cast<float>(level - lower) / static_cast<float>(upper - lower);
}

// Value of t batches with the sale rate included, which GetProductSpeed leaves out. It stores
// nothing, and gives zero when the stall has no car with a known row.
BigInteger StallManager::CacheAddUpMoney(int32_t id, double t) const {
    auto record = GetStallItemDataById(id);
    auto car = record ? CarRow(record->carTypeId) : nullptr;
    if (!car) return BigInteger(0);
    BigInteger m = BigNumExtension::MulityWithFloat((Parse100(car->output) * OnceProfitRate(*this, id, false)) / BigInteger(100), t);
    return BigNumExtension::MulityWithFloat(m, EconomyLink::SaleRate());
}

// Credits t batches to the stall and returns its live record, or null for an unknown stall. With a
// memo of 1200 and t = 3 it adds 3600.
std::shared_ptr<StallItemData> StallManager::AddUpOnceMoney(int32_t id, double t) {
    auto record = GetStallItemDataById(id);
    if (!record) return nullptr;
    // The memo holds one batch; a credit of t batches is t times it.
    auto memo = AddUpMoneyCacheDic.find(id);
    // An entry stays as first computed, even a zero for a stall without a car, until
    // AddUpMoneyCacheDic is cleared. Whatever changes the car, the level or a multiplier must
    // therefore clear it, or the old amount keeps being credited.
    if (memo == AddUpMoneyCacheDic.end()) memo = AddUpMoneyCacheDic.emplace(id, CacheAddUpMoney(id, 1.0)).first;
    BigInteger amount = t == 1.0 ? memo->second : BigNumExtension::MulityWithFloat(memo->second, t);
    BigInteger& money = moneyDic[id];
    money += amount;
    record->earnings = money.ToString();
    return record;
}

// For amounts already worked out elsewhere: nothing is multiplied, and the memo is neither read
// nor filled.
std::shared_ptr<StallItemData> StallManager::AddUpMoneyByBig(int32_t id, const BigInteger& amount) {
    auto record = GetStallItemDataById(id);
    if (!record) return nullptr;
    BigInteger& money = moneyDic[id];
    money += amount;
    record->earnings = money.ToString();
    return record;
}

// Empties the stall's money and reports through collect whether there was any. The argument serves
// only for its id; the stored record is what comes back. Its earnings text is not cleared here and
// shows the earlier sum until the next credit or save rewrites it.
std::shared_ptr<StallItemData> StallManager::GainStallAddupMoney(const std::shared_ptr<StallItemData>& record, bool& collect) {
    collect = false;
    if (!record) return nullptr;
    auto stored = GetStallItemDataById(record->id);
    if (!stored) return nullptr;
    BigInteger& money = moneyDic[record->id];
    collect = !money.IsZero();
    money = BigInteger(0);
    return stored;
}

BigInteger StallManager::GetAddUpMoneyById(int32_t stallId) const {
    auto it = moneyDic.find(stallId);
    return it == moneyDic.end() ? BigInteger(0) : it->second;
}

BigInteger StallManager::GetAllStallAddUpMoney() const {
    BigInteger sum(0);
    for (const auto& [id, money] : moneyDic) sum += money;
    return sum;
}

// Carries the single batch of stall 4 across the time the game was closed; other stalls and states
// are left alone. It adds the whole span since ExitGameTime on every call, so a second call with
// the same exit time would count that span twice.
void StallManager::CalcueOncePassTime() {
    const int64_t elapsed = NowSeconds() - Player::PlayerControl::I().ExitGameTime();
    // Also covers a device clock set back, which would make the elapsed time negative.
    if (elapsed < 1 || !stallDic) return;
    for (const auto& [id, record] : *stallDic) {
        if (!record || record->id != 4 || record->collectState != StallCollectionStatu::Once) continue;
        const double left = GetProductTime(4) - record->oncePassTime;
        // With a batch time of 100 and 30 already passed, 70 are left: 80 seconds away finish the
        // batch and credit it once, while 60 seconds only move the passed time to 90.
        if (left < static_cast<double>(elapsed)) {
            record->collectState = StallCollectionStatu::Idle;
            record->oncePassTime = 0;
            // This changes moneyDic and the memo but adds nothing to stallDic, so the loop's
            // iterators stay valid.
            AddUpOnceMoney(4, 1.0);
        } else {
            record->oncePassTime += static_cast<int32_t>(elapsed);
        }
    }
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::StallManager)

/*
 * Loads or creates the saved simulated players and serves their rates by position. OnInit reads
 * the settings, then the save, and either makes a new board or brings the saved start time, hour
 * count and player count into range. After that RankListControl drives it: it adds hours and
 * growth, reads rates back and sorts. A position is only an index into aIDatas, so each sort
 * changes which player it means.
 */
#include "games/gearloft/meta/rank/RankListManager.h"

#include <algorithm>
#include <string>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/log/CLog.h"

#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

namespace {

// Turns a table bound into a rate: 12500 becomes 1.25. A column the row does not have reads 0.
float BoundAt(const std::vector<int32_t>& bound, int32_t k) {
    if (k < 0 || static_cast<size_t>(k) >= bound.size()) return 0.0f;
    return static_cast<float>(bound[static_cast<size_t>(k)]) / 10000.0f;
}

// The first usable row in table order supplies the starting rates; a table without one gives an
// empty list, which BoundAt reads as 0.
template <class Table>
std::vector<int32_t> FirstBound(const Table& table) {
    for (const auto& [key, row] : table) {
        if (row) return row->bound;
    }
    return {};
}

// Returns a pointer into the player so that AddBound can change the rate in place; a type outside
// the enum gives null, which AddBound tests.
float* RateOf(AIData& player, BoundType type) {
    switch (type) {
        case BoundType::Gold:
            return &player.goldPowRate;
        case BoundType::Stock:
            return &player.stockPowRate;
        case BoundType::Car:
            return &player.carPowRate;
    }
    return nullptr;
}

float Rate(const AIData& player, BoundType type) {
    switch (type) {
        case BoundType::Gold:
            return player.goldPowRate;
        case BoundType::Stock:
            return player.stockPowRate;
        case BoundType::Car:
            return player.carPowRate;
    }
    return 0.0f;
}

}  // namespace

void RankListManager::OnInit() {
    // The settings come before the save because MakePlayers spreads its rates with rankFloatValue.
    // Without a setting row that spread stays 0 and so do the bases.
    if (auto setting = ConfigMgr::Instance().settingConfig) {
        AIGoldBase = GameFrame::BigNumExtension::GetPowByString(setting->RankGoldOrignal, true);
        AIStockBase = GameFrame::BigNumExtension::GetPowByString(setting->RankStockOrignal, true);
        carNumber = setting->RankCarNumberOrignal;
        rankFloatValue = setting->RankFloatValue;
    }
    // An unreadable save is set aside by LoadLocalRecord, so a new board never overwrites it.
    data = LoadLocalRecord<RankListData>();
    // The board starts between the app's first launch and now, and has counted no more hours
    // than have passed since (a clock set back by up to a day included): a start out of range
    // starts the hours again from now, so no rival moves for time that did not pass.
    const int64_t now = LocalClock::NowSeconds();
    // A default record has neither players nor a start time, so either one marks a real save.
    const bool saved = !data.aIDatas.empty() || data.HourFirst != 0;
    if (!saved) {
        MakePlayers();
        return;
    }
    if (!GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "HourFirst", data.HourFirst, now)) {
        data.HourFirst = now;
        data.Hour = 0;
    }
    // A start time ahead of the clock by more than the slack would make this negative, hence the
    // floor of 0 in the next step.
    const int64_t hours = (now + GameFrame::DataManagerHelper::ClockSetBackSlack - data.HourFirst) / 3600;
    GameFrame::DataManagerHelper::CheckSavedCount(DataKey(), "Hour", data.Hour, std::max<int64_t>(hours, 0));
    // A longer list is cut at the end; a shorter one is not filled up.
    if (data.aIDatas.size() > kMaxPlayers) data.aIDatas.resize(kMaxPlayers);
}

// Replaces the whole record, so Hour is 0 again and growth counts from now. Places count only
// players really made: an empty name row is skipped without using up a place, and the loop stops
// after places 0 to 110.
void RankListManager::MakePlayers() {
    auto& config = ConfigMgr::Instance();
    data = RankListData{};
    data.HourFirst = LocalClock::NowSeconds();
    const std::vector<int32_t> gold = FirstBound(config.dicRankGold);
    const std::vector<int32_t> stock = FirstBound(config.dicRankStock);
    const std::vector<int32_t> car = FirstBound(config.dicRankCar);
    int32_t i = 0;
    int32_t k = 0;
    for (const auto& [id, row] : config.dicRankAIName) {
        if (i > kMaxPlayers - 1) break;
        if (!row) continue;
        // k changes only at a place equal to some row's value and otherwise carries over. With
        // values 1 and 10, places 1 to 9 share the column of value 1.
        for (const auto& [key, mapping] : config.dicRankMapping) {
            if (mapping && mapping->value == i) k = mapping->key;
        }
        // One draw per player shifts all three rates by the same percentage: a rate of 2.0 with r
        // = 5 starts at 2.1.
        const int32_t r = GameFrame::RandomHelper::Random(-rankFloatValue, rankFloatValue);
        auto rate = [r](float a) { return a + (a * static_cast<float>(r)) / 100.0f; };
        AIData player;
        player.name = row->name.Value();
        player.goldPowRate = rate(BoundAt(gold, k));
        player.stockPowRate = rate(BoundAt(stock, k));
        player.carPowRate = rate(BoundAt(car, k));
        data.aIDatas.push_back(player);
        ++i;
    }
}

void RankListManager::OnSave() { SaveLocalData(GameFrame::Json::ToJson(data)); }

float RankListManager::GetBoundPow(int32_t index, BoundType boundType) const {
    if (index < 0 || static_cast<size_t>(index) >= data.aIDatas.size()) return 0.0f;
    return Rate(data.aIDatas[static_cast<size_t>(index)], boundType);
}

void RankListManager::AddBound(int32_t index, float add, BoundType boundType) {
    if (index < 0 || static_cast<size_t>(index) >= data.aIDatas.size()) return;
    if (float* rate = RateOf(data.aIDatas[static_cast<size_t>(index)], boundType)) *rate += add;
}

// Players with equal rates keep their order. This reorders the one saved list, so a position taken
// before the call may name someone else after it.
void RankListManager::SortRank(BoundType boundType) {
    if (boundType != BoundType::Gold && boundType != BoundType::Stock && boundType != BoundType::Car) return;
    std::stable_sort(data.aIDatas.begin(), data.aIDatas.end(), [boundType](const AIData& a, const AIData& b) {
        return Rate(a, boundType) > Rate(b, boundType);
    });
}

// The index follows the order left by the latest SortRank of any type.
std::string RankListManager::GetName(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= data.aIDatas.size()) return {};
    return data.aIDatas[static_cast<size_t>(index)].name;
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::AIData)
REFLECT_DEFINE(::Proj_Gearloft::RankListData)
REFLECT_DEFINE(::Proj_Gearloft::RankListManager)

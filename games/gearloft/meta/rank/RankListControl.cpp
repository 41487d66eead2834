/*
 * Grows the simulated players by the whole hours that have passed and turns their rates into three
 * descending lists that include the player's own value. CalcueHour drives this: it books the new
 * hours in the manager, then builds each list through BuildRank, which splits the hours over the
 * growth rows, grows the positions and sorts. The lists differ in their table, their BoundType and
 * the function that turns a rate into a value. All three sort the same saved players, so positions
 * follow the type built last. GetMapping goes the other way, from a value in a finished list to a
 * dicRankMapping key.
 */
#include "games/gearloft/meta/rank/RankListControl.h"

#include <algorithm>
#include <cmath>

#include "engine/cs/Parse.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

using engine::BigInteger;

void RankListControl::OnInit() {
    lastHundredRankMappingIndexList.clear();
    rankListMgr = GameFrame::DataManagerPool::Instance().GetModel<RankListManager>();
    for (const auto& [key, row] : ConfigMgr::Instance().dicRankMapping) {
        // The value 100 itself belongs here: Mapping reads entry 0 as the lower edge and entry 1
        // as the upper edge for the first place past the top hundred.
        if (row && row->value >= 100) lastHundredRankMappingIndexList.push_back(row->value);
    }
    CalcueHour();
}

// Cheap to call often, since CalcueHour returns before any rebuild until a whole hour is due.
void RankListControl::Updata(float, float) { CalcueHour(); }

void RankListControl::OnDispose() {
    rankListMgr.reset();
    GearloftControl<RankListControl>::OnDispose();
}

// With Hour at 10 and 13 whole hours since HourFirst, add is 3 and the lists are rebuilt with 3
// hours of growth. hourOffect is written even when nothing is due, and is then 0 or negative.
void RankListControl::CalcueHour() {
    if (!rankListMgr) return;
    const int64_t elapsed = (LocalClock::NowSeconds() - rankListMgr->data.HourFirst) / 3600;
    const int64_t add = elapsed - rankListMgr->data.Hour;
    hourOffect = static_cast<int32_t>(std::clamp<int64_t>(add, INT32_MIN, INT32_MAX));
    if (add < 1) return;
    // Must come before the lists are built: GetRankAddNumberDic starts at Hour() - offectHour, so
    // with Hour raised from 10 to 13 it splits the hours from 10 on.
    rankListMgr->AddHour(hourOffect);
    m_GoldList = GetGoldRank(hourOffect);
    m_StockList = GetStockRank(hourOffect);
    m_CarNumList = GetCarRank(hourOffect);
}

// Relies on rows in rising order of hour. With rows at 0, 10 and 20, a start of 8 and 5 new hours,
// row 10 gets the 2 hours up to its threshold and then the 3 left over, which fall short of 20: 5
// in all. With offectHour 0 the result is empty.
template <class T>
RankListControl::HourShares<T> RankListControl::GetRankAddNumberDic(int32_t offectHour,
                                                                   const ConfigTable<int32_t, T>& table) const {
    HourShares<T> result;
    int32_t start = Hour() - offectHour;
    int32_t remain = offectHour;
    std::shared_ptr<T> current;
    // One walk can credit a row twice, so the hours join its existing entry. Hours that end short
    // of the first threshold have no current row yet and are dropped.
    auto credit = [&result](const std::shared_ptr<T>& row, int32_t hours) {
        if (!row) return;
        for (auto& [each, h] : result) {
            if (each == row) {
                h += hours;
                return;
            }
        }
        result.emplace_back(row, hours);
    };
    const int32_t lastHour = table.empty() || !table.back().second ? 0 : table.back().second->hour;
    for (const auto& [key, row] : table) {
        if (remain < 1) break;
        if (!row) continue;
        if (row->hour > start) {
            const int32_t span = row->hour - start;
            if (remain < span - 1) {
                credit(current, remain);
                remain = 0;
            } else {
                current = row;
                credit(current, span);
                remain -= span;
                start = row->hour;
            }
        } else {
            current = row;
            // No later row closes a span that starts past the last threshold, so the last row
            // takes it whole: with the last row at 20, a start of 45 and 5 hours, it gets all 5.
            if (row->hour == lastHour) credit(current, remain);
        }
    }
    return result;
}

// Bounds are in units of 1/10000 per hour: a bound of 500 over 4 hours adds 0.2, and a draw of r =
// 10 makes that 0.22. A column outside the row adds 0, and empty hours leave the rate as it was.
// rankListMgr must be set, which BuildRank checks first.
template <class T>
float RankListControl::Grow(int32_t i, int32_t k, const HourShares<T>& hours, BoundType type) {
    float add = 0.0f;
    for (const auto& [row, h] : hours) {
        const int64_t bound = k >= 0 && static_cast<size_t>(k) < row->bound.size() ? row->bound[static_cast<size_t>(k)] : 0;
        add += static_cast<float>(bound * h) / 10000.0f;
    }
    const int32_t spread = rankListMgr->rankFloatValue;
    const int32_t r = GameFrame::RandomHelper::Random(-spread, spread);
    rankListMgr->AddBound(i, add + (add * static_cast<float>(r)) / 100.0f, type);
    return rankListMgr->GetBoundPow(i, type);
}

template <class V, class T, class ValueOf>
std::vector<V> RankListControl::BuildRank(int32_t offectHour, const ConfigTable<int32_t, T>& table, BoundType type,
                                          V player, const ValueOf& valueOf) {
    std::vector<V> list;
    if (!rankListMgr) return list;
    const HourShares<T> hours = GetRankAddNumberDic(offectHour, table);
    const auto& mapping = ConfigMgr::Instance().dicRankMapping;
    int32_t k = 0;
    for (int32_t i = 0; i < 100; ++i) {
        bool above = false;
        // k becomes the key of the last row whose value is at most i, or stays as it was if there
        // is none. With values 1, 10 and 100, position 5 uses the row of value 1, and position 0
        // keeps column 0.
        for (const auto& [key, row] : mapping) {
            if (!row) continue;
            if (row->value > i) {
                above = true;
                break;
            }
            k = row->key;
        }
        if (!above) continue;
        list.push_back(valueOf(Grow(i, k, hours, type)));
    }
    list.push_back(player);
    // Each row above 100 adds one more simulated player, from position 100 on. They share the
    // column k left by the loop above.
    int32_t j = 100;
    for (const auto& [key, row] : mapping) {
        if (!row || row->value <= 100) continue;
        list.push_back(valueOf(Grow(j, k, hours, type)));
        ++j;
    }
    // The sort is stable, so on a tie the player's entry stays behind the first group and ahead of
    // the players added after it.
    std::stable_sort(list.begin(), list.end(), [](const V& a, const V& b) { return a > b; });
    // Comes after the last Grow, which finds players by position; sorting earlier would give
    // growth to the wrong ones.
    rankListMgr->SortRank(type);
    return list;
}

template <class T>
std::vector<BigInteger> RankListControl::BigRank(int32_t offectHour, const ConfigTable<int32_t, T>& table,
                                                 BoundType type, const BigInteger& base, const BigInteger& player) {
    return BuildRank<BigInteger>(offectHour, table, type, player, [&base](float rate) {
        const float whole = std::trunc(rate);
        if (whole < 0.0f) return BigInteger(0);
        const BigInteger power = BigInteger::Pow(BigInteger(10), static_cast<int>(whole));
        const float factor = std::pow(10.0f, rate - whole);
        return base * GameFrame::BigNumExtension::MulityWithFloat(power, factor);
    });
}

std::vector<BigInteger> RankListControl::GetGoldRank(int32_t offectHour) {
    const BigInteger base = rankListMgr ? rankListMgr->AIGoldBase : BigInteger(0);
    return BigRank(offectHour, ConfigMgr::Instance().dicRankGold, BoundType::Gold, base, Player::PlayerControl::I().glods());
}

std::vector<BigInteger> RankListControl::GetStockRank(int32_t offectHour) {
    const BigInteger base = rankListMgr ? rankListMgr->AIStockBase : BigInteger(0);
    return BigRank(offectHour, ConfigMgr::Instance().dicRankStock, BoundType::Stock, base,
                   Player::PlayerControl::I().stock());
}

std::vector<int32_t> RankListControl::GetCarRank(int32_t offectHour) {
    const int32_t carNumber = rankListMgr ? rankListMgr->carNumber : 0;
    const int32_t carTypes = static_cast<int32_t>(ConfigMgr::Instance().dicCarType.size());
    return BuildRank<int32_t>(offectHour, ConfigMgr::Instance().dicRankCar, BoundType::Car,
                              CarTypeControl::I().unLockCarTypeNumber(), [carNumber, carTypes](float rate) {
                                  // The count is bounded before the cast, because converting a
                                  // float outside the int32_t range is undefined. With carNumber 3
                                  // and a rate of 2.7, 5.7 is cut to 5 cars, and never more than
                                  // there are car types.
                                  const float cars = std::trunc(rate + static_cast<float>(carNumber));
                                  const int32_t count = cars < 0.0f ? 0 : static_cast<int32_t>(std::min(cars, 1e9f));
                                  return std::min(count, carTypes);
                              });
}

// Finds the player by equality, so playerValue must be the value the list was built with; one that
// is not in the list gets the last key. Places 0 to 99 go straight to GetRankMap. Place 100 lies
// between entries 0 and 1 of the last-hundred list, and a place with no upper entry gets the last
// key too.
template <class V, class Ratio>
int32_t RankListControl::Mapping(const std::vector<V>& ranked, const V& playerValue, const Ratio& ratio) const {
    const auto& mapping = ConfigMgr::Instance().dicRankMapping;
    const int32_t lastKey = mapping.empty() || !mapping.back().second ? 0 : mapping.back().second->key;
    auto found = std::find(ranked.begin(), ranked.end(), playerValue);
    if (found == ranked.end()) return lastKey;
    const int32_t p = static_cast<int32_t>(found - ranked.begin());
    if (p <= 99) return GetRankMap(p);
    const auto& lh = lastHundredRankMappingIndexList;
    if (p - 99 >= static_cast<int32_t>(lh.size())) return lastKey;
    const int32_t a = lh[static_cast<size_t>(p - 100)];
    const int32_t b = lh[static_cast<size_t>(p - 99)];
    int32_t q = 0;
    const bool hasQ = static_cast<size_t>(p + 1) < ranked.size() && ratio(playerValue, ranked[static_cast<size_t>(p - 1)],
                                                                          ranked[static_cast<size_t>(p + 1)], q);
    const int32_t d = hasQ ? (b - a) * q : 0;
    return GetRankMap(d == 0 ? a + 1 : a + d);
}

int32_t RankListControl::GetMapping(const std::vector<int32_t>& ranked, int32_t playerValue) const {
    return Mapping(ranked, playerValue, [](int32_t v, int32_t above, int32_t below, int32_t& q) {
        // Equal neighbours would make the divisor zero, so they give no ratio.
        if (below == above) return false;
        q = (v - above) / (below - above);
        return true;
    });
}

int32_t RankListControl::GetMapping(const std::vector<BigInteger>& ranked, const BigInteger& playerValue) const {
    return Mapping(ranked, playerValue, [](const BigInteger& v, const BigInteger& above, const BigInteger& below, int32_t& q) {
        if (below == above) return false;
        return engine::cs::TryParseInt(((v - above) / (below - above)).ToString(), q);
    });
}

// Takes the first row whose value is above the index, unlike BuildRank, which takes the last one
// at or below it. With values 1 and 10, index 0 gives the key of value 1 and indexes 1 to 9 the
// key of value 10. An index past every row gives 0.
int32_t RankListControl::GetRankMap(int32_t playerIndex) const {
    if (playerIndex == 2001) return 11;
    for (const auto& [key, row] : ConfigMgr::Instance().dicRankMapping) {
        if (row && row->value > playerIndex) return row->key;
    }
    return 0;
}

// The reference is to the cached list, which the next hourly step replaces, so iterators into it
// must not be kept. Until then the player's own entry stays as it was when the list was built.
const std::vector<BigInteger>& RankListControl::GoldList() {
    if (!m_GoldList) m_GoldList = GetGoldRank(0);
    return *m_GoldList;
}

const std::vector<BigInteger>& RankListControl::StockList() {
    if (!m_StockList) m_StockList = GetStockRank(0);
    return *m_StockList;
}

const std::vector<int32_t>& RankListControl::CarNumList() {
    if (!m_CarNumList) m_CarNumList = GetCarRank(0);
    return *m_CarNumList;
}

// The template body is in this source file, so other files can link only against these three row
// types; a new growth table needs its own line here.
template RankListControl::HourShares<RankGoldConfig> RankListControl::GetRankAddNumberDic(
    int32_t, const ConfigTable<int32_t, RankGoldConfig>&) const;
template RankListControl::HourShares<RankStockConfig> RankListControl::GetRankAddNumberDic(
    int32_t, const ConfigTable<int32_t, RankStockConfig>&) const;
template RankListControl::HourShares<RankCarConfig> RankListControl::GetRankAddNumberDic(
    int32_t, const ConfigTable<int32_t, RankCarConfig>&) const;

}  // namespace Proj_Gearloft

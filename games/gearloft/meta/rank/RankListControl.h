#pragma once
// RankListControl: the local leaderboard's growth and ranking. Each whole hour since the board
// was made grows the simulated players once (catching up in one step after an absence), and
// builds the gold, stock and car lists: every simulated player's value and the player's own,
// highest first.
//
//   auto gold = RankListControl::I().GetGoldRank(0);                         // fresh, no growth
//   int bucket = RankListControl::I().GetMapping(gold, PlayerControl::I().glods());
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/meta/rank/RankListManager.h"

namespace Proj_Gearloft {

class RankListControl : public GearloftControl<RankListControl> {
public:
    template <class T>
    using HourShares = std::vector<std::pair<std::shared_ptr<T>, int32_t>>;

    std::shared_ptr<RankListManager> rankListMgr;
    std::vector<int32_t> lastHundredRankMappingIndexList;
    int32_t hourOffect = 0;

    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    void CalcueHour();
    std::vector<engine::BigInteger> GetGoldRank(int32_t offectHour);
    std::vector<engine::BigInteger> GetStockRank(int32_t offectHour);
    std::vector<int32_t> GetCarRank(int32_t offectHour);
    // The new hours split over the growth rows by their hour thresholds, in table order.
    template <class T>
    HourShares<T> GetRankAddNumberDic(int32_t offectHour, const ConfigTable<int32_t, T>& table) const;
    int32_t GetMapping(const std::vector<int32_t>& ranked, int32_t playerValue) const;
    int32_t GetMapping(const std::vector<engine::BigInteger>& ranked, const engine::BigInteger& playerValue) const;
    int32_t GetRankMap(int32_t playerIndex) const;
    std::string GetName(int32_t index) const { return rankListMgr ? rankListMgr->GetName(index) : std::string(); }

    // The lists of the last hourly step; a first read builds one with no growth.
    const std::vector<engine::BigInteger>& GoldList();
    const std::vector<engine::BigInteger>& StockList();
    const std::vector<int32_t>& CarNumList();

private:
    // Grows position i by the hour shares with column k; its new rate.
    template <class T>
    float Grow(int32_t i, int32_t k, const HourShares<T>& hours, BoundType type);
    template <class T>
    std::vector<engine::BigInteger> BigRank(int32_t offectHour, const ConfigTable<int32_t, T>& table, BoundType type,
                                            const engine::BigInteger& base, const engine::BigInteger& player);
    template <class V, class T, class ValueOf>
    std::vector<V> BuildRank(int32_t offectHour, const ConfigTable<int32_t, T>& table, BoundType type, V player,
                             const ValueOf& valueOf);
    template <class V, class Ratio>
    int32_t Mapping(const std::vector<V>& ranked, const V& playerValue, const Ratio& ratio) const;
    int32_t Hour() const { return rankListMgr ? rankListMgr->data.Hour : 0; }

    std::optional<std::vector<engine::BigInteger>> m_GoldList;
    std::optional<std::vector<engine::BigInteger>> m_StockList;
    std::optional<std::vector<int32_t>> m_CarNumList;
};

}  // namespace Proj_Gearloft

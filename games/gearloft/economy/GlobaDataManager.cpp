/*
 * Turns research results, map, selling and car rates into cached factors for nine stalls, and
 * applies them to stock and stall data on lookup. The three recompute methods rewrite their lists
 * in place, so a changed input has no effect on the cached factors until the matching one runs.
 * GetStallOnceProfitRate builds on GetStallMultiple, which takes its factor from the cache but
 * reads the player's stock and the stock research afresh on each call. Lists not yet computed make
 * the lookups fall back to a factor of 1.
 */
#include "games/gearloft/economy/GlobaDataManager.h"

#include <cmath>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/economy/SellControl.h"

namespace Proj_Gearloft {
namespace {

using engine::BigInteger;
using GameFrame::BigNumExtension;
using GameFrame::MsgDispatcher;

// The first use creates nine entries of 1.0; later calls return the same storage, so a recompute
// overwrites the values in place.
std::vector<float>& Ensure(std::optional<std::vector<float>>& list) {
    if (!list) list = std::vector<float>(GlobaDataManager::StallCount, 1.0f);
    return *list;
}

// Callers pass stall id 0 for the factor shared by all stalls and 1 to 9 for a stall's own; the
// two are multiplied together.
float Result(int32_t stallId, ResearchType type) { return ResearchControl::I().GetResult(stallId, type); }

// The entry of a stall id, or nothing (logged) when the id is outside 1..length.
std::optional<float> Entry(const std::optional<std::vector<float>>& list, int32_t stallId, const char* name) {
    // Ids start at 1 and the list at 0, so id 3 reads index 2 and id 0 becomes -1 and is refused.
    // An absent list counts as length 0, which refuses every id. The log shows the index, not the
    // id.
    const int32_t i = stallId - 1;
    const int32_t length = list ? static_cast<int32_t>(list->size()) : 0;
    if (i < 0 || i >= length) {
        GameFrame::CLog::Log(EconomyLog::Text("[", i, "]:索引大于", name, "集合[", length, "]"));
        return std::nullopt;
    }
    return (*list)[static_cast<size_t>(i)];
}

}  // namespace

void GlobaDataManager::InitGlobaDataManager() {
    ReshStallMultiple();
    ReshWorkTimeMultiple();
    ReshLvCostMultiple();
}

void GlobaDataManager::ReshStallMultiple() {
    auto& multiple = Ensure(StallMultiple);
    auto& forever = Ensure(StallForeverMultiple);
    const float P = Result(0, ResearchType::ProfitMultiple);
    const float A = Result(0, ResearchType::AddProfitMultiple);
    const float M = EconomyWorld::MapRate();
    const float F = SellControl::I().GetForeverRate();
    const float T = SellControl::I().GetTempRate();
    const float C = static_cast<float>(CarTypeControl::I().carTypeRate());
    for (int32_t i = 0; i < StallCount; ++i) {
        const float S = Result(i + 1, ResearchType::ProfitMultiple);
        // Only this list takes in the temporary rate T and the car rate C. With P = 2, F = 1, T =
        // 0.5 and the other factors at 1, it gets 1.5 * 2 = 3, while the forever list gets 2 * 1 =
        // 2.
        multiple[static_cast<size_t>(i)] = (F + T) * (M * ((P * A) * C)) * S;
        forever[static_cast<size_t>(i)] = ((P * A) * M * F) * S;
    }
    // Sent once both lists are full, so a receiver that reads them gets the new values for every
    // stall.
    MsgDispatcher::SendMessage("Globa_RefreshStallAddUpCacheMoney");
}

void GlobaDataManager::ReshWorkTimeMultiple() {
    auto& work = Ensure(workTimeMultiple);
    const float G = Result(0, ResearchType::WorkTime);
    const auto& speedUp = ConfigMgr::Instance().dicSpeedUp;
    for (int32_t i = 0; i < StallCount; ++i) {
        const auto stall = EconomyWorld::GetStall(i + 1);
        const int32_t level = stall ? stall->level : 0;
        int32_t h = 0;
        // Keeps the value of the last row whose id does not exceed the stall level. With rows 10,
        // 25 and 50 and level 30, row 25 decides and row 50 ends the scan, so the rows must come
        // in ascending id order. A row with no entry for this stall sets h back to 0 instead of
        // keeping the earlier value.
        for (const auto& [id, row] : speedUp) {
            if (!row) continue;
            if (row->id > level) break;
            h = static_cast<size_t>(i) < row->type.size() ? row->type[static_cast<size_t>(i)] : 0;
        }
        // Each step of h halves the time: h = 3 gives 0.125, and with a combined research factor
        // of 0.8 the stall ends at 0.1.
        work[static_cast<size_t>(i)] =
            std::pow(0.5f, static_cast<float>(h)) * (G * Result(i + 1, ResearchType::WorkTime));
    }
    MsgDispatcher::SendMessage("Globa_RefreshStallProductTime");
    MsgDispatcher::SendMessage("Globa_RefreshStallAddUpCacheMoney");
}

// Unlike the other two recomputes this one sends no message, so a view of the costs has to be
// refreshed by other means.
void GlobaDataManager::ReshLvCostMultiple() {
    auto& cost = Ensure(LvCostMultiple);
    const float L = Result(0, ResearchType::LvCost);
    for (int32_t i = 0; i < StallCount; ++i) cost[static_cast<size_t>(i)] = L * Result(i + 1, ResearchType::LvCost);
}

BigInteger GlobaDataManager::GetStallMultiple(int32_t stallId, bool IsForeverMultiple) {
    const auto f = Entry(IsForeverMultiple ? StallForeverMultiple : StallMultiple, stallId, "StallMultiple");
    if (!f) return BigInteger(1);
    const auto setting = ConfigMgr::Instance().settingConfig;
    // StockRate counts ten-thousandths: 2500 adds 0.25 to the research result. The sum is stored
    // only after the stall id was accepted, so a refused id leaves the previous StockMultiple in
    // place.
    StockMultiple = Result(0, ResearchType::StockMultiple) +
                    static_cast<float>(setting ? setting->StockRate : 0) / 10000.0f;
    BigInteger stock = BigNumExtension::MulityWithFloat(Player::PlayerControl::I().stock(), StockMultiple);
    // The floor keeps a small or empty stock from wiping out the profit: a stock of 60 at 1.25
    // gives 75, is raised to 100, and a stall factor of 3 then yields 300.
    if (stock < BigInteger(100)) stock = BigInteger(100);
    return BigNumExtension::MulityWithFloat(stock, static_cast<double>(*f));
}

BigInteger GlobaDataManager::GetStallOnceProfitRate(int32_t stallId, bool IsForeverMultiple) {
    const auto stall = EconomyWorld::GetStall(stallId);
    if (!stall) return BigInteger(0);
    auto car = CarTypeControl::I().GetCarTypeDataByConfigId(stall->carTypeId);
    if (!car) return BigInteger(0);
    const double q = ConfigMgr::Instance().QualityMultiple(car->qualityId, 0.0);
    // Quality and level are joined before the big number is scaled: quality 1.5 at level 20
    // multiplies by 30, and level 0 gives a rate of zero.
    return BigNumExtension::MulityWithFloat(GetStallMultiple(stallId, IsForeverMultiple),
                                            q * static_cast<double>(stall->level));
}

// A refused id yields the neutral 1.0, which leaves the time unscaled.
float GlobaDataManager::GetWorkTimeMultiple(int32_t stallId) {
    return Entry(workTimeMultiple, stallId, "workTimeMultiple").value_or(1.0f);
}

float GlobaDataManager::GetLvCostMultiple(int32_t stallId) {
    return Entry(LvCostMultiple, stallId, "LvCostMultiple").value_or(1.0f);
}

void GlobaDataManager::ResetForTests() {
    StallMultiple.reset();
    StallForeverMultiple.reset();
    workTimeMultiple.reset();
    LvCostMultiple.reset();
    StockMultiple = 0.0f;
}

}  // namespace Proj_Gearloft

#pragma once
// EconomyLink: the stall multipliers the economy keeps (work time, once-profit rate, level cost,
// sale rate) and their recomputation. The economy's `GlobaDataManager` answers them; where it
// does not offer an operation (as static members or through its `Instance()`), the neutral
// answer stands: factor 1, no profit rate, and a recomputation that only announces itself.
#include <cstdint>
#include <optional>

#include "engine/numeric/BigInteger.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/economy/GlobaDataManager.h"

namespace Proj_Gearloft::EconomyLink {

template <class G = GlobaDataManager>
double WorkTimeMultiple(int32_t index) {
    if constexpr (requires { G::GetWorkTimeMultiple(index); }) return G::GetWorkTimeMultiple(index);
    else if constexpr (requires { G::Instance().GetWorkTimeMultiple(index); }) return G::Instance().GetWorkTimeMultiple(index);
    else return 1.0;
}

template <class G = GlobaDataManager>
double LvCostMultiple(int32_t index) {
    if constexpr (requires { G::GetLvCostMultiple(index); }) return G::GetLvCostMultiple(index);
    else if constexpr (requires { G::Instance().GetLvCostMultiple(index); }) return G::Instance().GetLvCostMultiple(index);
    else return 1.0;
}

template <class G = GlobaDataManager>
float SaleRate() {
    if constexpr (requires { G::GetSaleRate(); }) return static_cast<float>(G::GetSaleRate());
    else if constexpr (requires { G::Instance().GetSaleRate(); }) return static_cast<float>(G::Instance().GetSaleRate());
    else return 1.0f;
}

// The economy's profit rate of one batch, or nothing when it offers none.
template <class G = GlobaDataManager>
std::optional<engine::BigInteger> StallOnceProfitRate(int32_t stallId, bool forever) {
    if constexpr (requires { engine::BigInteger(G::GetStallOnceProfitRate(stallId, forever)); })
        return engine::BigInteger(G::GetStallOnceProfitRate(stallId, forever));
    else if constexpr (requires { engine::BigInteger(G::Instance().GetStallOnceProfitRate(stallId, forever)); })
        return engine::BigInteger(G::Instance().GetStallOnceProfitRate(stallId, forever));
    else return std::nullopt;
}

template <class G = GlobaDataManager>
void ReshWorkTimeMultiple() {
    if constexpr (requires { G::ReshWorkTimeMultiple(); }) G::ReshWorkTimeMultiple();
    else if constexpr (requires { G::Instance().ReshWorkTimeMultiple(); }) G::Instance().ReshWorkTimeMultiple();
    else {
        GameFrame::MsgDispatcher::SendMessage("Globa_RefreshStallProductTime");
        GameFrame::MsgDispatcher::SendMessage("Globa_RefreshStallAddUpCacheMoney");
    }
}

template <class G = GlobaDataManager>
void ReshStallMultiple() {
    if constexpr (requires { G::ReshStallMultiple(); }) G::ReshStallMultiple();
    else if constexpr (requires { G::Instance().ReshStallMultiple(); }) G::Instance().ReshStallMultiple();
    else GameFrame::MsgDispatcher::SendMessage("Globa_RefreshStallAddUpCacheMoney");
}

template <class G = GlobaDataManager>
float StockMultiple() {
    if constexpr (requires { static_cast<float>(G::StockMultiple); }) return static_cast<float>(G::StockMultiple);
    else if constexpr (requires { static_cast<float>(G::Instance().StockMultiple); }) return static_cast<float>(G::Instance().StockMultiple);
    else return 1.0f;
}

}  // namespace Proj_Gearloft::EconomyLink

/*
 * Opens, sells and applies researches priced in gold, stock or diamonds. Stall changes and
 * StartResearch run CheckActiveResearch, which turns locked entries active and rebuilds the
 * price-sorted list of what can be bought. Both buying methods set the budget AllCost and pass
 * candidates to Purchase, which takes what is affordable, updates the accumulated results,
 * triggers the effects, opens successors and charges the player; the buying methods then save. The
 * research state lives in the shared ResearchManager model, the budget and the round counter live
 * here.
 */
#include "games/gearloft/economy/ResearchControl.h"

#include <algorithm>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/GlobaDataManager.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/ItemsControl.h"

namespace Proj_Gearloft {
namespace {

using engine::BigInteger;
using GameFrame::MsgDispatcher;
using Player::PlayerControl;

// RefreshActiveList dereferences the active map of each currency listed here without a null check,
// so an added currency also needs its case in ByCurrency and ActiveByCurrency.
constexpr VirtualCurrency kCurrencies[] = {VirtualCurrency::Gold, VirtualCurrency::Stock, VirtualCurrency::Diamond};

}  // namespace

void ResearchControl::OnInit() {
    dataManager = GameFrame::DataManagerPool::Instance().GetModel<ResearchManager>();
    if (dataManager) {
        // Replays the saved purchases into the result table. The replay accumulates, so running it
        // twice without InitData clearing the table in between would count purchases double.
        dataManager->ApplySavedResults();
    } else {
        EconomyLog::Error("ResearchControl: the research model is not registered");
    }
    MsgDispatcher::AddEventListener("HoldCarShowResponse",
                                    MsgDispatcher::EventHandler(this, &ResearchControl::OnHoldCarShow));
    MsgDispatcher::AddEventListener("Stall_ChooseCarTypeResponse",
                                    MsgDispatcher::EventHandler(this, &ResearchControl::OnChooseCarType));
}

void ResearchControl::OnDispose() {
    MsgDispatcher::RemoveEventListener("HoldCarShowResponse",
                                       MsgDispatcher::EventHandler(this, &ResearchControl::OnHoldCarShow));
    MsgDispatcher::RemoveEventListener("Stall_ChooseCarTypeResponse",
                                       MsgDispatcher::EventHandler(this, &ResearchControl::OnChooseCarType));
    dataManager.reset();
    GearloftControl<ResearchControl>::OnDispose();
}

// Gold and stock researches start over, diamond ones survive. The reset also empties the active
// lists, which fill again at the next CheckActiveResearch.
void ResearchControl::OnHoldCarShow(const engine::BoxArray*) {
    if (!dataManager) return;
    dataManager->ResetResearch();
    // The cached stall factors hold the cleared results until recomputed; the car show itself
    // recomputes only the production times.
    GlobaDataManager::ReshStallMultiple();
    GlobaDataManager::ReshLvCostMultiple();
}

// Opening a research depends on which stalls are selected, so a stall change can unlock entries in
// any of the currencies.
void ResearchControl::OnChooseCarType(const engine::BoxArray*) {
    GameFrame::CLog::Log("车位发生变化");
    for (auto currency : kCurrencies) CheckActiveResearch(currency);
}

void ResearchControl::StartResearch() {
    for (auto currency : kCurrencies) CheckActiveResearch(currency);
}

// Without the model the untouched default is returned, so callers still get a usable factor. Types
// 1 to 5 map to indices 0 to 4; anything else gives 0.
float ResearchControl::GetResult(int32_t parkingID, ResearchType researchType) {
    if (dataManager) return dataManager->GetResult(parkingID, researchType);
    const int32_t type = static_cast<int32_t>(researchType);
    if (type < 1 || type > 5) return 0.0f;
    return ResearchManager::DefaultResult[static_cast<size_t>(type - 1)];
}

// A looping research stays Active when bought, so buying it does not make this true.
bool ResearchControl::IsResearchOver(int32_t id) const {
    if (!dataManager) return false;
    auto found = dataManager->dicResearchs.find(id);
    return found != dataManager->dicResearchs.end() && found->second->researchState == ResearchState::Over;
}

// Hands out the manager's live map or null, not a copy. The pointer outlasts a refresh, but
// iterators into the map do not, because RefreshActiveList clears and refills it.
ResearchManager::ResearchMap* ResearchControl::ResearchByGlod() {
    return dataManager ? &dataManager->DicActiveResearchByGlod : nullptr;
}
ResearchManager::ResearchMap* ResearchControl::ResearchByStock() {
    return dataManager ? &dataManager->DicActiveResearchByStock : nullptr;
}
ResearchManager::ResearchMap* ResearchControl::ResearchByDiamond() {
    return dataManager ? &dataManager->DicActiveResearchByDiamond : nullptr;
}

// Opens locked researches whose condition is now met. One without a predecessor needs its own
// stall selected; otherwise the predecessor must have the same currency, have been bought at least
// once, and have its stall selected.
void ResearchControl::CheckActiveResearch(VirtualCurrency currency) {
    if (!dataManager) return;
    ResearchManager::ResearchMap* all = dataManager->ByCurrency(currency);
    if (!all) return;
    for (const auto& [id, data] : *all) {
        if (data->researchState != ResearchState::Lock) continue;
        bool open = false;
        if (data->PreID() == 0) {
            open = ResearchHelp::GetStallStateById(data->parkingID());
        } else {
            // Looked up in this currency's map, so a predecessor priced in another currency is not
            // found and the research stays locked.
            auto pre = all->find(data->PreID());
            open = pre != all->end() && pre->second->ResearchCount > 0 &&
                   ResearchHelp::GetStallStateById(pre->second->parkingID());
        }
        if (!open) continue;
        data->researchState = ResearchState::Active;
        // Fills PriceBigNum, which the sort in RefreshActiveList compares, so it has to run before
        // the refresh.
        ResearchManager::PrepareActive(*data);
    }
    RefreshActiveList(currency);
}

// Rebuilds the active list from cheapest to dearest. It relies on CheckActiveResearch having
// checked the model and the currency. Purchase stops at the first price it cannot meet, so this
// order decides how much a bulk purchase gets.
void ResearchControl::RefreshActiveList(VirtualCurrency currency) {
    ResearchManager::ResearchMap* all = dataManager->ByCurrency(currency);
    ResearchManager::ResearchMap* active = dataManager->ActiveByCurrency(currency);
    for (const auto& [id, data] : *all) {
        if (data->researchState == ResearchState::Active && !active->count(id)) (*active)[id] = data;
    }
    std::vector<std::shared_ptr<ResearchData>> sorted;
    for (const auto& [id, data] : *active) sorted.push_back(data);
    const bool diamonds = currency == VirtualCurrency::Diamond;
    // Diamond prices are plain integers and the others big numbers, hence two comparisons. Equal
    // prices keep their previous order.
    std::stable_sort(sorted.begin(), sorted.end(), [diamonds](const auto& a, const auto& b) {
        return diamonds ? a->PriceInt() < b->PriceInt() : a->PriceBigNum < b->PriceBigNum;
    });
    active->clear();
    for (const auto& data : sorted) (*active)[data->id] = data;
    // All currencies are updated, not just the refreshed one: a purchase changes the result of a
    // stall and type that entries of another currency may share.
    for (auto each : kCurrencies) {
        for (const auto& [id, data] : *dataManager->ActiveByCurrency(each)) {
            data->currSumValue = dataManager->GetResult(data->parkingID(), data->researchType());
        }
    }
}

// Buys a single research, which must be in the active list of the given currency. The message goes
// out only after a successful purchase, while the save happens either way.
void ResearchControl::CompleteResearch(int32_t id, VirtualCurrency virtualCurrency) {
    if (!dataManager) return;
    ResearchManager::ResearchMap* active = dataManager->ActiveByCurrency(virtualCurrency);
    auto found = active ? active->find(id) : ResearchManager::ResearchMap::iterator{};
    // The null test comes first because found is then a default iterator that must not be
    // compared.
    if (!active || found == active->end()) {
        EconomyLog::Error("当前的[", static_cast<int32_t>(virtualCurrency), "]激活研究集合不包含此ID[", id, "]");
        return;
    }
    auto& player = PlayerControl::I();
    // For diamonds this value does not limit anything, since Purchase asks CheckVirtualCurrency
    // instead.
    AllCost = virtualCurrency == VirtualCurrency::Stock ? player.stock() : player.glods();
    // The temporary list holds its own shared_ptr, so the research stays alive when Purchase
    // erases it from the active map and found becomes invalid.
    if (Purchase({found->second}, virtualCurrency)) {
        if (virtualCurrency == VirtualCurrency::Diamond) {
            ReportManager::ReportEvent("Day0_Invest_Buy_" + std::to_string(id), 0, false);
        }
        MsgDispatcher::SendMessage("Research_ReshActiverResearch", engine::BoxArray{virtualCurrency});
    }
    dataManager->OnSave();
}

// Buys in rounds, because a purchase may open successors that the next round can pick up. Type
// None takes everything; otherwise IsEquals selects either just that type or all the others.
// Diamonds are refused.
void ResearchControl::ComleteAllResearch(VirtualCurrency virtualCurrency, bool IsEquals, ResearchType researchType) {
    if (!dataManager || virtualCurrency == VirtualCurrency::Diamond) return;
    auto& player = PlayerControl::I();
    // Stock is spent up to a tenth of the holding: with 1000 stock the budget is about 100. It is
    // set once, before the loop, so all rounds share it.
    AllCost = virtualCurrency == VirtualCurrency::Stock
                  ? GameFrame::BigNumExtension::MulityWithFloat(player.stock(), 0.1)
                  : player.glods();
    OnceAllResearchCount = 0;
    while (true) {
        ++OnceAllResearchCount;
        std::vector<std::shared_ptr<ResearchData>> list;
        for (const auto& [id, data] : *dataManager->ActiveByCurrency(virtualCurrency)) {
            const bool same = data->researchType() == researchType;
            if (researchType == ResearchType::None || (IsEquals ? same : !same)) list.push_back(data);
        }
        const bool bought = Purchase(list, virtualCurrency);
        // The counter is raised before buying, so the sixth round is the last. This also ends the
        // loop for looping researches, which return to the list after each purchase.
        if (!bought || OnceAllResearchCount > 5) break;
    }
    MsgDispatcher::SendMessage("Research_ReshActiverResearch", engine::BoxArray{virtualCurrency});
    dataManager->OnSave();
}

// Selects first, then applies, then pays. It takes the leading part of the list that fits: with a
// budget of 100 and prices 30, 50 and 40 the sum reaches 80, 120 is too much, and the first two
// are bought. Entries after the first misfit are not tried. Returns false, with nothing changed,
// when none fits.
bool ResearchControl::Purchase(const std::vector<std::shared_ptr<ResearchData>>& list, VirtualCurrency currency) {
    auto& player = PlayerControl::I();
    std::vector<std::shared_ptr<ResearchData>> chosen;
    BigInteger bigTotal(0);
    int64_t diamondTotal = 0;
    for (const auto& data : list) {
        if (currency == VirtualCurrency::Diamond) {
            const int64_t next = diamondTotal + data->PriceInt();
            // The running sum is checked, not the single price: two researches at 60 need 120
            // diamonds.
            if (!player.CheckVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), next, true)) break;
            diamondTotal = next;
        } else {
            BigInteger next = bigTotal + data->PriceBigNum;
            if (AllCost < next) break;
            bigTotal = std::move(next);
        }
        chosen.push_back(data);
    }
    if (chosen.empty()) return false;
    ResearchManager::ResearchMap* active = dataManager->ActiveByCurrency(currency);
    for (const auto& data : chosen) {
        if (data->researchState == ResearchState::Active) {
            ++data->ResearchCount;
            // A looping one keeps its Active state, so although it is erased from the list next,
            // the refresh below puts it back.
            if (!data->IsLoopResearch) data->researchState = ResearchState::Over;
            active->erase(data->id);
        }
        // Comes before Apply, which has cached factors recomputed that depend on these results.
        dataManager->ReshResearchValue(data->parkingID(), data->researchType(), data->value);
        Apply(*data);
    }
    CheckActiveResearch(currency);
    // Leaves the remainder for the next round of a bulk purchase. Gold rewarded during Apply does
    // not raise it, as AllCost was read before.
    AllCost -= bigTotal;
    // One of the two sums is zero here, depending on the currency, so one call covers both kinds
    // of payment.
    player.ConsumeVirtualCurrency(currency, bigTotal, diamondTotal);
    return true;
}

// Carries out the immediate effect of a purchase. It does not run when saved purchases are
// replayed at start, so one-time effects such as the gold reward are not granted again.
void ResearchControl::Apply(const ResearchData& data) {
    switch (data.researchType()) {
        case ResearchType::WorkTime: GlobaDataManager::ReshWorkTimeMultiple(); break;
        case ResearchType::LvCost: GlobaDataManager::ReshLvCostMultiple(); break;
        case ResearchType::ParkingLv:
            MsgDispatcher::SendMessage("Research_ParkingLv",
                                       engine::BoxArray{data.parkingID(), static_cast<int32_t>(data.value)});
            break;
        case ResearchType::GlodReward: {
            // The value counts hours: 2.0 becomes 7200 seconds of production.
            const double seconds = static_cast<double>(data.value) * 3600.0;
            BigInteger amount = EconomyWorld::productSpeedWhole(seconds);
            PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, amount, 0, false);
            if (ItemsControl::openRewardWindow) {
                ItemsControl::openRewardWindow(
                    std::vector<RewardItemData>{RewardItemData(ItemConst::golds, engine::Box(amount))},
                    PlayFunc::Research_DiamondToGold);
            }
            break;
        }
        case ResearchType::AutoProduce:
            MsgDispatcher::SendMessage("Research_AutoProduce", engine::BoxArray{data.parkingID()});
            break;
        case ResearchType::ProfitMultiple:
        case ResearchType::StockMultiple:
        case ResearchType::AddProfitMultiple: GlobaDataManager::ReshStallMultiple(); break;
        default: break;
    }
}

}  // namespace Proj_Gearloft

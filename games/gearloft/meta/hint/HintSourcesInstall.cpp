/*
 * Binds the HintSources hooks to the controllers and saved models that own the states. Each hook
 * is a lambda that looks its owner up when called, so Install may run before those owners exist
 * and no pointer is held between calls. While an owner is absent the lambda returns a fixed
 * fallback, so hint conditions can read a source at any time. The two research lists share one
 * helper that copies projects into plain records.
 */
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/economy/supply/GoldSupplyManager.h"
#include "games/gearloft/meta/AchievementCtrl.h"
#include "games/gearloft/meta/DailyTaskControl.h"
#include "games/gearloft/meta/hint/HintSources.h"
#include "games/gearloft/world/carshow/CarShowControl.h"
#include "games/gearloft/world/carshow/CarShowManager.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/port/PortControl.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "games/gearloft/world/stall/StallManager.h"

namespace Proj_Gearloft {

namespace {

// Fetches the model from the pool on each call; callers test the result for null before use.
template <class M>
std::shared_ptr<M> Model() {
    return GameFrame::DataManagerPool::Instance().GetModel<M>();
}

// The list is chosen by a pointer to member function, so gold and stock share this loop. Without a
// controller or a map the result is empty, and null entries are skipped.
std::vector<HintSources::Research> Offered(ResearchManager::ResearchMap* (ResearchControl::*list)()) {
    std::vector<HintSources::Research> out;
    if (!ResearchControl::HasInstance()) return out;
    ResearchManager::ResearchMap* map = (ResearchControl::I().*list)();
    if (!map) return out;
    for (const auto& [id, data] : *map) {
        if (!data) continue;
        // The braces fill Research by position, so the values must follow the field order: id,
        // type, currency, big price, int price.
        out.push_back({id, static_cast<int32_t>(data->researchType()), data->virtualCurrency(), data->PriceBigNum,
                       data->PriceInt()});
    }
    return out;
}

}  // namespace

void HintSources::Install() {
    carShowHintRate = [] { return CarShowControl::HasInstance() ? CarShowControl::I().hintRate() : 0.0f; };
    carShowNextStok = [] { return CarShowControl::HasInstance() ? CarShowControl::I().nextStok() : engine::BigInteger(0); };
    carShowCD = [] { return CarShowControl::HasInstance() ? CarShowControl::I().CD() : 0.0f; };
    // The countdown is read from the saved model, so it does not depend on CarShowControl being
    // alive.
    carShowCountDown = [] {
        auto shows = Model<CarShowManager>();
        return shows ? shows->data.countDown : 0.0f;
    };
    portT = [] { return PortControl::HasInstance() ? PortControl::I().T() : 0.0f; };
    portT2 = [] { return PortControl::HasInstance() ? PortControl::I().T2() : 0.0f; };
    portIsInPort = [] { return PortControl::HasInstance() && PortControl::I().IsInPort; };
    portCDTime = [] { return PortControl::HasInstance() ? PortControl::I().T2() : 0.0f; };
    stallAddUpMoney = [] {
        return StallGroup::HasInstance() ? StallGroup::I().GetAllStallAddUpMoney() : engine::BigInteger(0);
    };
    // In the order of the stall table, as the records were made.
    anyStallInLoop = [] {
        auto stalls = Model<StallManager>();
        if (!stalls || !stalls->stallDic) return false;
        for (const auto& [id, record] : *stalls->stallDic) {
            // The first looping stall settles the answer; the remaining records are not read.
            if (record && record->collectState == StallCollectionStatu::Loop) return true;
        }
        return false;
    };
    sellCD = [] { return SellControl::HasInstance() ? SellControl::I().GetCD() : 0.0f; };
    sellTime = [] { return SellControl::HasInstance() ? SellControl::I().time() : 0.0f; };
    researchByGold = [] { return Offered(&ResearchControl::ResearchByGlod); };
    researchByStock = [] { return Offered(&ResearchControl::ResearchByStock); };
    // The fallback is map 1, not 0, so readers get a map id even before MapControl exists.
    mapId = [] { return MapControl::HasInstance() ? MapControl::I().MapId() : 1; };
    checkReBuild = [](int32_t id) { return MapControl::HasInstance() && MapControl::I().CheckReBuild(id); };
    // Without their controllers the lists have nothing to claim, so their dots stay off.
    achievementHideRedPoint = [] { return !AchievementCtrl::HasInstance() || AchievementCtrl::I().hideRedPoint; };
    dailyTaskHideRedPoint = [] { return !DailyTaskControl::HasInstance() || DailyTaskControl::I().hideRedPoint; };
    // A missing model reads as not being the first opening.
    goldSupplyFirstOpen = [] {
        auto supply = Model<GoldSupplyManager>();
        return supply && supply->FirstOpen();
    };
}

}  // namespace Proj_Gearloft

/*
 * Answers questions that the economy, the shared game hooks and the plane ask about the world, by
 * assigning lambdas to their hook variables. This lets those askers read stalls, maps, the port
 * and car shows without including their headers. The lambdas capture nothing and fetch the control
 * or data model when called, so installing them touches no world object. Where a data model can be
 * missing, the answer falls back to zero or to no value.
 */
#include "games/gearloft/world/WorldHooks.h"

#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/world/PlaneControl.h"
#include "games/gearloft/world/carshow/CarShowManager.h"
#include "games/gearloft/world/port/PortControl.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/Items.h"

namespace Proj_Gearloft {

namespace {

// The result may be null, so each caller tests it. It is fetched anew each time instead of being
// kept.
std::shared_ptr<StallManager> StallModel() { return GameFrame::DataManagerPool::Instance().GetModel<StallManager>(); }

// The economy's questions about stalls, maps and the harbour, where the economy asks them.
void InstallEconomyWorldHooks() {
    EconomyWorld::stallRecord = [](int32_t id) -> std::optional<EconomyWorld::Stall> {
        auto mgr = StallModel();
        auto record = mgr ? mgr->GetStallItemDataById(id) : nullptr;
        if (!record) return std::nullopt;
        // The economy gets a copy of three facts, not the record: level, car type and whether the
        // stall is selected. Later changes to the stall do not reach a copy already handed out.
        return EconomyWorld::Stall{record->level, record->carTypeId, record->stallState == StallState::Selected};
    };
    EconomyWorld::productSpeed = [](int32_t id, bool running) {
        auto mgr = StallModel();
        return mgr ? mgr->GetProductSpeed(id, running) : engine::BigInteger(0);
    };
    EconomyWorld::productSpeedWhole = [](double seconds) {
        auto mgr = StallModel();
        return mgr ? mgr->GetProductSpeedWhole(seconds) : engine::BigInteger(0);
    };
    EconomyWorld::allMapRate = [] { return MapControl::I().AllMapRate(); };
    EconomyWorld::portAddTime = [] {
        auto port = GameFrame::DataManagerPool::Instance().GetModel<PortManager>();
        return port ? port->AddTime() : 0.0f;
    };
    // Each call makes a new owner, which belongs to the caller through the shared pointer.
    EconomyWorld::createPortBuffOwner = []() -> std::shared_ptr<BuffOwnerBase> { return std::make_shared<PortBuffOwner>(); };
    EconomyWorld::selectedStalls = [] {
        std::vector<std::pair<int32_t, engine::Ref<engine::GameObject>>> out;
        for (const auto& [id, stall] : StallGroup::I().stallMonoDic) {
            // Entries without a stall or without data are skipped, so each pair handed out comes
            // from a stall whose state is Selected.
            if (stall && stall->data() && stall->data()->stallState == StallState::Selected) out.emplace_back(id, stall->gameObject());
        }
        return out;
    };
    EconomyWorld::stallOffLineEffect = [](int32_t id) {
        auto stall = StallGroup::I().GetStall(id);
        // A stall can exist without a view, so both are tested before the effect is played.
        if (stall && stall->view()) stall->view()->OffLineEffect(nullptr);
    };
}

}  // namespace

void InstallWorldHooks() {
    InstallEconomyWorldHooks();
    GearloftHooks::unlockStallNum = [] { return StallGroup::I().unlockStallNum(); };
    GearloftHooks::openStallNum = [] { return StallGroup::I().openStallNum(); };
    GearloftHooks::stallLevel = [](int32_t stallId) { return StallGroup::I().GetCarLevel(stallId); };
    GearloftHooks::collectTimes = [] { return StallGroup::I().CollectTimes(); };
    GearloftHooks::carShowTimes = [] {
        auto shows = GameFrame::DataManagerPool::Instance().GetModel<CarShowManager>();
        return shows ? shows->data.times : 0;
    };
    // This is the stall group's overall figure, unlike EconomyWorld::productSpeed above, which
    // takes a single stall's id.
    GearloftHooks::productSpeed = [] { return StallGroup::I().efficient(); };
    GearloftHooks::portBuffTime = [] {
        auto port = GameFrame::DataManagerPool::Instance().GetModel<PortManager>();
        return port ? port->data.time : 0.0f;
    };
    // The plane holds back while the harbour overlay is up.
    PlaneControl::Hooks::isInPort = [] { return PortControl::HasInstance() && PortControl::I().IsInPort; };
    // A legend map bought for real money is owned for good (and shown when not in use).
    Items::RealMoneyHooks::moneyPayMap = [](int32_t mapId) {
        // MoneyPayMap reports whether it accepted the map. A refusal follows a payment, so it is
        // logged with the map id instead of being dropped.
        if (!MapControl::I().MoneyPayMap(mapId)) {
            GameFrame::CLog::Error("legend map " + std::to_string(mapId) +
                                   " bought, but it is not a legend map of the loaded maps");
        }
    };
    GearloftHooks::addPortCollectionMoney = [](const engine::BigInteger& gold) {
        auto& port = PortControl::I();
        // The setter takes the new total, not an increase, so the current amount is read and added
        // first: 500 held and 200 earned stores 700.
        port.SetPortCollectionMoney(port.portCollectionMoney() + gold);
    };
}

}  // namespace Proj_Gearloft

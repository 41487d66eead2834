/*
 * Turns the state of game features into hint values. Most conditions only answer Test, which
 * StateHintCondition maps to 1 or 0; the others set condition in ConditionChange. The inherited
 * TipsEvent then stores the result under the payload's last element and reduces over all keys,
 * except that the port condition's message handlers write condition directly. State is read afresh
 * at each evaluation, so a change in a feature has no effect until the next one.
 * RegisterHintConditions has to run before these classes can be created by name.
 */
#include "games/gearloft/meta/hint/HintConditions.h"

#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/meta/activity/AddupLoginControl.h"
#include "games/gearloft/meta/activity/DayRewardControl.h"
#include "games/gearloft/meta/activity/SevenDaysInControl.h"
#include "games/gearloft/meta/activity/TreasureCtrl.h"
#include "games/gearloft/meta/hint/HitPointControl.h"
#include "games/gearloft/world/travel/TravelControl.h"

namespace Proj_Gearloft {

namespace {

// The held callback is tested before the call; while it is unset each count reads 0, and all the
// box conditions below fail.
int32_t Boxes(int32_t itemId) {
    auto& store = Items::BoxStore::Instance();
    return store.held ? store.held(itemId) : 0;
}

}  // namespace

// The bound is exclusive: a power of 19 fails and 20 passes.
bool TravelHintCondition::Test(const engine::BoxArray&) { return TravelControl::I().power() > 19; }
// Inverted flag, as in several tests below: the hint is on while the source still answers false,
// and goes off at the first evaluation after it turns true.
bool SevenDayHintCondition::Test(const engine::BoxArray&) { return !SevenDaysInControl::I().get(); }
bool AchievementHintCondition::Test(const engine::BoxArray&) {
    return !HintSources::achievementHideRedPoint();
}
bool GoldSupplyHintCondition::Test(const engine::BoxArray&) { return !HintSources::goldSupplyFirstOpen(); }
bool TreasureHintCondition::Test(const engine::BoxArray&) { return !TreasureCtrl::I().hideRedPoint; }
bool AddupLoginHint::Test(const engine::BoxArray&) { return !AddupLoginControl::I().IsGet(); }
// The box conditions split one count into tiers. With 3 boxes only this test passes, with 7 only
// the OpenN one, with 12 both OpenN and OpenTen, and with 0 none of them.
bool CuHintCondition::Test(const engine::BoxArray&) {
    const int32_t n = Boxes(ItemConst::CuItemId);
    return n >= 1 && n <= 5;
}
bool SliverHintCondition::Test(const engine::BoxArray&) {
    const int32_t n = Boxes(ItemConst::SliverItemId);
    return n >= 1 && n <= 5;
}
bool GoldHintCondition::Test(const engine::BoxArray&) {
    const int32_t n = Boxes(ItemConst::GoldItemId);
    return n >= 1 && n <= 5;
}
// Begins just above the 1 to 5 range, so for the same count this and the Hint test cannot both
// hold.
bool CuOpenNCondition::Test(const engine::BoxArray&) { return Boxes(ItemConst::CuItemId) > 5; }
bool SliverOpenNcondition::Test(const engine::BoxArray&) { return Boxes(ItemConst::SliverItemId) > 5; }
bool GoldOpenNcondition::Test(const engine::BoxArray&) { return Boxes(ItemConst::GoldItemId) > 5; }
bool CuOpenTenCondition::Test(const engine::BoxArray&) { return Boxes(ItemConst::CuItemId) > 9; }
bool SliverOpenTenCondition::Test(const engine::BoxArray&) { return Boxes(ItemConst::SliverItemId) > 9; }
bool GoldOpenTenCondition::Test(const engine::BoxArray&) { return Boxes(ItemConst::GoldItemId) > 9; }
bool ScienceDiamondHintCondition::Test(const engine::BoxArray&) { return false; }

// True as soon as one car of the node's stall carries the newPaper flag. A missing manager, row or
// stall entry counts as nothing new.
bool CarTypeToggleHitCondition::Test(const engine::BoxArray&) {
    auto& control = CarTypeControl::I();
    if (!control.carTypeMgr || !config) return false;
    // The last decimal digit of the node id selects the stall: a node id ending in 3 looks up
    // stall 3. Node ids in the configuration have to keep that digit meaningful.
    CarType::StallCars* cars = control.carTypeMgr->GetCarTypeDicByStallId(config->nodeId % 10);
    if (!cars) return false;
    for (const auto& [id, car] : *cars) {
        if (car && car->newPaper) return true;
    }
    return false;
}

// Exact comparison: a remainder of 0.01 still fails, so the hint depends on the source reaching
// precisely zero.
bool SellHintCondition::Test(const engine::BoxArray&) { return HintSources::sellCD() == 0.0f; }

// Either half is enough: the stock times the rate lies below the next threshold, or the cooldown
// is down to 0.1 or less. With a cooldown of 0.05 the stock no longer matters.
bool CarShowHintCondition::Test(const engine::BoxArray&) {
    const engine::BigInteger stock = Player::PlayerControl::I().stock();
    const engine::BigInteger scaled = GameFrame::BigNumExtension::MulityWithFloat(
        stock, HintSources::carShowHintRate());
    return scaled < HintSources::carShowNextStok() || HintSources::carShowCD() <= 0.1f;
}

// Asks about the map after the current one, and only if the configuration reaches that far. On map
// 4 a last id of 5 goes on to checkReBuild(5), while a last id of 4 returns false.
bool RebuildHintCondition::Test(const engine::BoxArray&) {
    auto& maps = ConfigMgr::Instance().dicRebuild;
    if (maps.empty()) return false;
    // The last entry stands for the highest id, so this relies on the rows being kept in ascending
    // order. A null row gives 0.
    const int32_t lastId = maps.back().second ? maps.back().second->id : 0;
    const int32_t mapId = HintSources::mapId();
    if (lastId < mapId + 1) return false;
    return HintSources::checkReBuild(mapId + 1);
}

// Yields 1 a single time: the first evaluation with at least one of today's times latches open,
// and later ones yield 0. The reduction can hold the 1 longer. If creation stored it under key B,
// a message on key A writes 0 for A but the largest value stays 1 until B arrives again.
void DayRewardHintCondition::ConditionChange(const engine::BoxArray&) {
    if (!open && DayRewardControl::I().todayTimes() >= 1) {
        open = true;
        condition = 1;
        return;
    }
    condition = 0;
}

void DailyTaskhintCondition::ConditionChange(const engine::BoxArray& arg) {
    // Until a payload of two or more elements starts with a true bool, the hint is forced on. The
    // creation payload holds just the key, so it gives 1 and leaves isInit set; a later {true,
    // key} ends this phase and the hide flag decides from then on.
    if (isInit) {
        const bool* first = arg.size() >= 2 ? arg.front().TryGet<bool>() : nullptr;
        if (first && *first) {
            isInit = false;
        } else {
            condition = 1;
            return;
        }
    }
    condition = HintSources::dailyTaskHideRedPoint() ? 0 : 1;
}

// Looks for one affordable project among those the subclass offers and keeps. The value is 1 at
// the first hit and 0 if none is affordable or the list is empty.
void ScienceHintCondition::ConditionChange(const engine::BoxArray&) {
    // Rebuilt from scratch so that projects no longer offered cannot keep the hint on. Of two
    // entries with the same id the later one wins.
    earningsTypeDic.clear();
    for (const HintSources::Research& research : Offered()) {
        if (Keeps(research.researchType)) earningsTypeDic[research.id] = research;
    }
    auto& player = Player::PlayerControl::I();
    for (const auto& [id, research] : earningsTypeDic) {
        // The factor scales both forms of the price, which must stay in step: with factor 10 a
        // price of 30 is checked as 300.
        if (player.CheckVirtualCurrency(research.currency, research.priceBig * engine::BigInteger(PriceFactor()),
                                        research.priceInt * PriceFactor(), false)) {
            condition = 1;
            return;
        }
    }
    condition = 0;
}

std::vector<HintSources::Research> ScienceGoldHintCondition::Offered() const {
    return HintSources::researchByGold();
}
std::vector<HintSources::Research> ScienceStockHintCondition::Offered() const {
    return HintSources::researchByStock();
}

void CarTypeItemCondition::EvaluateCustom() {
    if (guid == 0 || !config || config->tipsEvent.empty()) return;
    // The payload imitates a real message: the car comes first, where ConditionChange reads it,
    // and the key last, where TipsEvent takes it for storing.
    TipsEvent({engine::Box(CarTypeControl::I().GetCarTypeDataByConfigId(guid)), engine::Box(config->tipsEvent.front())});
}

// Reacts only to a payload that starts with this condition's own car, matched by carId against
// guid. For another car or another type, condition keeps its previous value, and TipsEvent stores
// that value under the key.
void CarTypeItemCondition::ConditionChange(const engine::BoxArray& arg) {
    if (arg.empty()) return;
    const auto* car = arg.front().TryGet<std::shared_ptr<CarTypeItemData>>();
    if (!car || !*car || (*car)->carId != guid) return;
    condition = (*car)->newPaper ? 1 : 0;
}

void CarFetterHintCondition::ConditionChange(const engine::BoxArray&) {
    // A count rather than a flag, so the value can exceed 1.
    condition = CarTypeControl::I().GetNewFetterCount();
}

void CarFetterItemCondition::ConditionChange(const engine::BoxArray&) {
    condition = CarTypeControl::I().GetNewFetter(guid) ? 1 : 0;
}

// The position in actions decides which key of the row triggers which handler: the first three
// keys reset, the fourth evaluates, and a fifth would get no handler. The module-open key uses the
// first one and so resets too. These handlers skip TipsEvent, so they neither update conditionDic
// nor announce the value under the node's name.
void PortHintCondition::RegisteredEvents() {
    PortHintCondition* self = this;
    actions.emplace_back([self](const engine::BoxArray&) { self->ResetAndReCheck(); });
    actions.emplace_back([self](const engine::BoxArray&) { self->ResetAndReCheck(); });
    actions.emplace_back([self](const engine::BoxArray&) { self->ResetAndReCheck(); });
    actions.emplace_back([self](const engine::BoxArray&) {
        self->ConditionChange({});
        (void)self->ReCheck();
    });
}

void PortHintCondition::ResetAndReCheck() {
    // Only condition is cleared; the per-key values in conditionDic stay as they were. The reset
    // comes before the re-check is requested.
    condition = 0;
    (void)ReCheck();
}

// All three must hold: the first timer has run out, with 0.001 as tolerance for float remainders,
// the second is still running, and the accumulated money has reached the production speed. Equal
// amounts count, so 500 against 500 gives 1.
void PortHintCondition::ConditionChange(const engine::BoxArray&) {
    const bool closed = HintSources::portT() <= 0.001f;
    const bool cooling = HintSources::portT2() > 0.0f;
    const engine::BigInteger money = HintSources::stallAddUpMoney();
    const engine::BigInteger efficient = GearloftHooks::productSpeed();
    condition = closed && cooling && money >= efficient ? 1 : 0;
}

// Each string is the key that Create looks up and has to equal the class's ClassName(), from which
// the controller makes further conditions. A class left out here cannot be created: Create logs an
// error and returns null. Calling this again only replaces the same entries.
void RegisterHintConditions() {
    HintConditionRegistry::Register<HintPointCondition>("HintPointCondition");
    HintConditionRegistry::Register<TravelHintCondition>("TravelHintCondition");
    HintConditionRegistry::Register<SevenDayHintCondition>("SevenDayHintCondition");
    HintConditionRegistry::Register<DayRewardHintCondition>("DayRewardHintCondition");
    HintConditionRegistry::Register<AchievementHintCondition>("AchievementHintCondition");
    HintConditionRegistry::Register<GoldSupplyHintCondition>("GoldSupplyHintCondition");
    HintConditionRegistry::Register<TreasureHintCondition>("TreasureHintCondition");
    HintConditionRegistry::Register<DailyTaskhintCondition>("DailyTaskhintCondition");
    HintConditionRegistry::Register<AddupLoginHint>("AddupLoginHint");
    HintConditionRegistry::Register<CuHintCondition>("CuHintCondition");
    HintConditionRegistry::Register<SliverHintCondition>("SliverHintCondition");
    HintConditionRegistry::Register<GoldHintCondition>("GoldHintCondition");
    HintConditionRegistry::Register<CuOpenNCondition>("CuOpenNCondition");
    HintConditionRegistry::Register<SliverOpenNcondition>("SliverOpenNcondition");
    HintConditionRegistry::Register<GoldOpenNcondition>("GoldOpenNcondition");
    HintConditionRegistry::Register<CuOpenTenCondition>("CuOpenTenCondition");
    HintConditionRegistry::Register<SliverOpenTenCondition>("SliverOpenTenCondition");
    HintConditionRegistry::Register<GoldOpenTenCondition>("GoldOpenTenCondition");
    HintConditionRegistry::Register<ScienceGoldHintCondition>("ScienceGoldHintCondition");
    HintConditionRegistry::Register<ScienceStockHintCondition>("ScienceStockHintCondition");
    HintConditionRegistry::Register<ScienceDiamondHintCondition>("ScienceDiamondHintCondition");
    HintConditionRegistry::Register<CarTypeToggleHitCondition>("CarTypeToggleHitCondition");
    HintConditionRegistry::Register<CarTypeItemCondition>("CarTypeItemCondition");
    HintConditionRegistry::Register<CarFetterHintCondition>("CarFetterHintCondition");
    HintConditionRegistry::Register<CarFetterItemCondition>("CarFetterItemCondition");
    HintConditionRegistry::Register<SellHintCondition>("SellHintCondition");
    HintConditionRegistry::Register<CarShowHintCondition>("CarShowHintCondition");
    HintConditionRegistry::Register<RebuildHintCondition>("RebuildHintCondition");
    HintConditionRegistry::Register<PortHintCondition>("PortHintCondition");
}

}  // namespace Proj_Gearloft

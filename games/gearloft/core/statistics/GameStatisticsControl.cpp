/*
 * Answers two kinds of question about the game's statistics: saved counters, which are passed on
 * to GameStatisticsManager, and live values, which are computed by functions kept in a map by
 * event id. OnInit fetches the manager and fills the map, so it has to run before either kind
 * gives useful answers. The static GameStatisticsExpansion methods reach both through the
 * GameStatisticsControl::I() instance.
 */
#include "games/gearloft/core/statistics/GameStatisticsControl.h"

#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/player/PlayerControl.h"

namespace Proj_Gearloft::GameStatistics {

namespace {
// The first argument as an int, when there is one.
bool FirstInt(const engine::BoxArray* args, int32_t& out) {
    // True means only that an argument is present. The outcome of the conversion is not passed on,
    // and out is set to 0 before it is tried.
    if (!args || args->empty()) return false;
    out = 0;
    (*args)[0].TryConvert(out);
    return true;
}
}  // namespace

void GameStatisticsControl::OnInit() {
    dataManager = GameFrame::DataManagerPool::Instance().GetModel<GameStatisticsManager>();
    // RegisteredValueFunc refuses an id that is already in the map, so without this a second
    // OnInit would log an error for the built-in values and keep the old functions.
    dicGameEventValues.clear();
    RegisteredGameEventValues();
}

// The functions run when GameValue is called, not here, so an answer reflects the game's state at
// that moment.
void GameStatisticsControl::RegisteredGameEventValues() {
    using E = StatisticsEvent;
    GameStatisticsExpansion::RegisteredValueFunc(E::GameCurrGlods, [](const engine::BoxArray*) {
        return engine::Box(Player::PlayerControl::I().glods());
    });
    GameStatisticsExpansion::RegisteredValueFunc(E::GameCurrStock, [](const engine::BoxArray*) {
        return engine::Box(Player::PlayerControl::I().stock());
    });
    GameStatisticsExpansion::RegisteredValueFunc(E::CurrWorldCarShowCount, [](const engine::BoxArray*) {
        return engine::Box(GearloftHooks::carShowTimes());
    });
    GameStatisticsExpansion::RegisteredValueFunc(E::OpenStallCount, [](const engine::BoxArray* args) {
        int32_t threshold = 0;
        if (!FirstInt(args, threshold)) return engine::Box(0);
        const int32_t open = GearloftHooks::openStallNum();
        // Answers whether enough stalls are open, not how many: with a threshold of 3, five open
        // stalls give 1 and two give 0.
        return engine::Box(open >= threshold ? 1 : 0);
    });
    GameStatisticsExpansion::RegisteredValueFunc(E::StallLV, [](const engine::BoxArray* args) {
        int32_t stall = 0;
        if (!FirstInt(args, stall)) return engine::Box(0);
        return engine::Box(GearloftHooks::stallLevel(stall));
    });
    GameStatisticsExpansion::RegisteredValueFunc(E::StallGetCount, [](const engine::BoxArray* args) {
        // An argument has to be present, but its value is not used: the answer is the same collect
        // count whichever one is passed.
        if (!args || args->empty()) return engine::Box(0);
        return engine::Box(GearloftHooks::collectTimes());
    });
    GameStatisticsExpansion::RegisteredValueFunc(E::ResearchStateBtId, [](const engine::BoxArray* args) {
        int32_t id = 0;
        if (!FirstInt(args, id)) return engine::Box(0);
        // && binds tighter than ?:, so an unset hook gives 0 just as an unfinished research does.
        return engine::Box(GearloftHooks::isResearchOver && GearloftHooks::isResearchOver(id) ? 1 : 0);
    });
    GameStatisticsExpansion::RegisteredValueFunc(E::GuideStateByID, [](const engine::BoxArray* args) {
        int32_t id = 0;
        if (!FirstInt(args, id)) return engine::Box(0);
        // Only state 3 counts as 1; other states and an unset hook give 0.
        return engine::Box(GearloftHooks::guideState && GearloftHooks::guideState(id) == 3 ? 1 : 0);
    });
}

void GameStatisticsControl::ReportEvent(StatisticsEvent e, int32_t count) {
    if (dataManager) dataManager->AddEventStatistics(e, count);
}

void GameStatisticsControl::ResetEventCount(StatisticsEvent e) {
    if (dataManager) dataManager->ResetEventStatistics(e);
}

int32_t GameStatisticsControl::GetEventCount(StatisticsEvent e) {
    // Before OnInit has set the manager, a count reads as 0, and the two methods above do nothing.
    return dataManager ? dataManager->GetEventStatistics(e) : 0;
}

}  // namespace Proj_Gearloft::GameStatistics

namespace Proj_Gearloft {

using GameStatistics::GameStatisticsControl;

void GameStatisticsExpansion::AddEventCount(StatisticsEvent e, int32_t count) { GameStatisticsControl::I().ReportEvent(e, count); }

void GameStatisticsExpansion::ResetEventCount(StatisticsEvent e) { GameStatisticsControl::I().ResetEventCount(e); }

int32_t GameStatisticsExpansion::EventCount(StatisticsEvent e) { return GameStatisticsControl::I().GetEventCount(e); }

engine::Box GameStatisticsExpansion::GameValue(StatisticsEvent e, const engine::BoxArray* args) {
    auto& values = GameStatisticsControl::I().dicGameEventValues;
    auto it = values.find(static_cast<int32_t>(e));
    if (it == values.end()) {
        GameFrame::CLog::Warning("[" + engine::EnumName(e) + "]没有注册对应的获取游戏数值函数");
        return {};
    }
    return it->second(args);
}

void GameStatisticsExpansion::RegisteredValueFunc(StatisticsEvent e, GameStatistics::ValueFunc func) {
    auto& values = GameStatisticsControl::I().dicGameEventValues;
    // The first registration wins. A later one for the same id is logged and discarded, so a
    // function cannot be replaced this way.
    if (values.find(static_cast<int32_t>(e)) != values.end()) {
        GameFrame::CLog::Error("[" + engine::EnumName(e) + "]重复注册ValueFunc函数");
        return;
    }
    values.emplace(static_cast<int32_t>(e), std::move(func));
}

}  // namespace Proj_Gearloft

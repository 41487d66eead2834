/*
 * Keeps track of the main-line map reached, the map shown and the rented or unlocked legend maps,
 * and swaps the map model in the scene. MapManager holds the saved record and repairs it on load,
 * while MapControl works on its own copies of the legend entries, which OnSave writes back.
 * Rebuild, DiamondPayMap and MoneyPayMap set UsedMapId and then call SelectMap, whose coroutine
 * replaces the model and announces it with the Rebuild message. IsInRebuild guards that switch
 * from start to end, and alive_ stops the coroutines once the control is disposed.
 */
#include "games/gearloft/world/map/MapControl.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/cs/Format.h"
#include "engine/reflect/Json.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/Lang.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/resources/assets/LoadHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/world/FloorFx.h"
#include "games/gearloft/world/WorldHooks.h"
#include "games/gearloft/world/carshow/CarShowManager.h"
#include "games/gearloft/world/stall/EconomyLink.h"

namespace Proj_Gearloft {

using engine::BigInteger;
using GameFrame::BigNumExtension;
using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

using FloorFx::NowSeconds;

}  // namespace

// ---- MapData ----

std::shared_ptr<RebuildConfig> MapHelper::GetRebuildMap(int32_t id) {
    auto& dic = ConfigMgr::Instance().dicRebuild;
    auto it = dic.find(id);
    if (it == dic.end() || !it->second) {
        CLog::Error(engine::cs::Format("在搬迁表中未找到ID为[{0}]的数据", id));
        return nullptr;
    }
    return it->second;
}

// The row count stands for the highest id, so the range checks here and in MapControl rely on the
// table's ids running from 1 without gaps.
int32_t MapHelper::GetMaxMapId() { return static_cast<int32_t>(ConfigMgr::Instance().dicRebuild.size()); }

std::vector<BigInteger> MapData::StingToBigNum(const std::vector<std::string>& texts) {
    std::vector<BigInteger> out;
    out.reserve(texts.size());
    for (const auto& text : texts) out.push_back(BigNumExtension::GetPowByString(text, true));
    return out;
}

// Fills the figures derived from the table row: a rate of 15000 becomes 1.5, and the price texts
// become big numbers. If the row does not exist, MapId is still set, config is null and the other
// figures keep their previous values.
void MapData::SetData(int32_t mapId) {
    MapId = mapId;
    config = MapHelper::GetRebuildMap(mapId);
    if (!config) return;
    rate = static_cast<float>(config->rate / 10000.0);
    stallUnLockPrice = StingToBigNum(config->unlock);
    NeedGold = BigNumExtension::GetPowByString(config->moneyNum, true);
    NeedStock = BigNumExtension::GetPowByString(config->cup, true);
    RebuildCount = config->rebuild;
}

BigInteger MapData::UnlockPrice(int32_t stallId) const {
    // Stall ids count from 1 and the vector from 0, so stall 1 reads entry 0. An id outside the
    // list gives a price of 0 rather than reading past the end.
    if (stallId < 1 || static_cast<size_t>(stallId) > stallUnLockPrice.size()) return BigInteger(0);
    return stallUnLockPrice[static_cast<size_t>(stallId - 1)];
}

std::string MapData::MapName() const { return config ? GameFrame::Lang(config->mapName.key).Value() : std::string(); }
std::string MapData::Des() const { return config ? GameFrame::Lang(config->des.key).Value() : std::string(); }

// ---- MapManager ----

void MapManager::OnInit() {
    MapData loaded;
    const bool fresh = !FloorFx::LoadRecord(*this, loaded);
    data = loaded;
    if (fresh) {
        data = MapData{};
        auto& dic = ConfigMgr::Instance().dicRebuild;
        // A new player is shown the first map of the table, whatever its id is.
        if (!dic.empty()) data.UsedMapId = dic.begin()->first;
    }
    auto& legends = ConfigMgr::Instance().legendMap;
    auto& rebuilds = ConfigMgr::Instance().dicRebuild;
    const int32_t maxId = MapHelper::GetMaxMapId();
    if (!fresh && maxId > 0 && (data.MapId < 1 || data.MapId > maxId)) {
        // MapId is repaired before UsedMapId, since the check below falls back on it. With 5 maps,
        // a saved 9 is read as 5 and a saved 0 as 1.
        const int32_t kept = std::clamp(data.MapId, 1, maxId);
        GameFrame::DataManagerHelper::MarkUncleanLocalData(
            DataKey(), "holds MapId " + std::to_string(data.MapId) + " out of range (1.." + std::to_string(maxId) +
                           "), read as " + std::to_string(kept));
        data.MapId = kept;
    }
    // The map shown is a main-line map or a legend map of the tables; any other is the reached one.
    if (!fresh && !rebuilds.empty() && rebuilds.find(data.UsedMapId) == rebuilds.end() &&
        legends.find(data.UsedMapId) == legends.end()) {
        GameFrame::DataManagerHelper::MarkUncleanLocalData(
            DataKey(), "holds UsedMapId " + std::to_string(data.UsedMapId) + ", no map of the tables, read as " +
                           std::to_string(data.MapId));
        data.UsedMapId = data.MapId;
    }
    // A rental of a legend map the table does not have, or a second one of the same map, has
    // nothing to place it: dropped, and the file kept aside.
    if (!legends.empty()) {
        // With an empty legend table this step is skipped, so rentals are not lost just because
        // there is nothing to compare them with. Otherwise the first entry of each known map
        // stays: for ids 5, 5 and 9 with 9 unknown, the first 5 is kept and the others are listed
        // as dropped.
        std::vector<int64_t> dropped;
        std::vector<int32_t> seen;
        std::erase_if(data.legendMapDatas, [&](const LegendMapData& legend) {
            const bool known = legends.find(legend.mapId) != legends.end();
            const bool repeated = std::find(seen.begin(), seen.end(), legend.mapId) != seen.end();
            if (known && !repeated) {
                seen.push_back(legend.mapId);
                return false;
            }
            dropped.push_back(legend.mapId);
            return true;
        });
        GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "legend maps", dropped);
    }
    // The prices, needs and rate come from the table again at each start, so this has to follow
    // the repair of MapId.
    data.SetData(data.MapId);
    // A save time before any launch or after now measures no rental time away.
    if (data.legendTime != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "legendTime", data.legendTime, NowSeconds())) {
        data.legendTime = NowSeconds();
    }
    // A clock set back counts as no time away; a rental never has more left than it was rented for.
    const int64_t away = data.legendTime != 0 ? FloorFx::SecondsSince(data.legendTime, "MapData.legendTime") : 0;
    for (auto& legend : data.legendMapDatas) {
        // Unlocked maps do not run down, and entries with no time left are not charged again for
        // the absence.
        if (legend.unlock || !(legend.time > 0)) continue;
        legend.time -= static_cast<double>(away);
        auto row = legends.find(legend.mapId);
        // limitTime is in hours and time in seconds: a limit of 2 caps what is left at 7200.
        if (row != legends.end() && row->second) legend.time = std::min(legend.time, row->second->limitTime * 3600.0);
    }
    if (legends.find(data.UsedMapId) != legends.end()) {
        auto it = std::find_if(data.legendMapDatas.begin(), data.legendMapDatas.end(),
                               [&](const LegendMapData& l) { return l.mapId == data.UsedMapId; });
        const bool running = it != data.legendMapDatas.end() && (it->unlock || it->time >= 0);
        // A rental that ran out during the absence is now below zero, so the player goes back to
        // the main-line map reached: 3600 left and 7200 away give -3600.
        if (it != data.legendMapDatas.end() && !it->unlock && it->time < 0) data.UsedMapId = data.MapId;
        (void)running;
    }
}

void MapManager::OnSave() {
    auto& control = MapControl::I();
    // The control's copies carry the running times, so they are merged into the record before it
    // is written. A map the record already has takes over only time and unlock; one it does not
    // have is added whole.
    for (const auto& [id, legend] : control.LegendMapDatas) {
        if (!legend) continue;
        auto it = std::find_if(data.legendMapDatas.begin(), data.legendMapDatas.end(),
                               [mapId = legend->mapId](const LegendMapData& l) { return l.mapId == mapId; });
        if (it == data.legendMapDatas.end()) {
            data.legendMapDatas.push_back(*legend);
        } else {
            it->time = legend->time;
            it->unlock = legend->unlock;
        }
    }
    // Marks the moment from which the next start counts rental time away; it belongs with the
    // times merged above.
    data.legendTime = NowSeconds();
    SaveLocalData(engine::ToJsonText(data));
}

void MapManager::RebuildMapId(int32_t mapId) {
    data.MapId = mapId;
    data.SetData(mapId);
}

// ---- MapControl ----

void MapControl::OnInit() {
    IsInRebuild = false;
    activeUpdate_ = false;
    // Each start gets a new flag. A coroutine left from before a dispose keeps the old one, which
    // stays false, so it cannot wake up into the new state.
    alive_ = std::make_shared<bool>(true);
    mapManager = GameFrame::DataManagerPool::Instance().GetModel<MapManager>();
    LegendMapDatas.clear();
    if (mapManager) {
        // These are copies: later changes reach the saved record only through MapManager::OnSave.
        for (const auto& legend : mapManager->data.legendMapDatas) LegendMapDatas[legend.mapId] = std::make_shared<LegendMapData>(legend);
    }
    // Legend maps without a saved entry get a default one, so that DiamondPayMap and MoneyPayMap
    // can find them by id.
    for (const auto& [id, row] : ConfigMgr::Instance().legendMap) {
        if (!row || LegendMapDatas.find(row->id) != LegendMapDatas.end()) continue;
        auto legend = std::make_shared<LegendMapData>();
        legend->mapId = row->id;
        LegendMapDatas[row->id] = legend;
    }
    timeDownIndex.clear();
    for (const auto& [id, legend] : LegendMapDatas) timeDownIndex.push_back(id);
    activeUpdate_ = true;
}

void MapControl::OnDispose() {
    *alive_ = false;
    GearloftControl::OnDispose();
}

// Counts rentals down and announces the moment one runs out. An entry below zero is skipped from
// then on: 0.01 left and a step of 0.016 give -0.006, which refreshes now and not on the next
// call.
void MapControl::Updata(float, float realElapseSeconds) {
    if (!activeUpdate_) return;
    timer += realElapseSeconds;
    for (int32_t id : timeDownIndex) {
        auto it = LegendMapDatas.find(id);
        if (it == LegendMapDatas.end() || !it->second) continue;
        auto& legend = *it->second;
        if (legend.time >= 0 && !legend.unlock) {
            legend.time -= realElapseSeconds;
            if (legend.time <= 0) {
                RefreshMap();
                MsgDispatcher::SendMessage("Rebuild_RefreshMapListRate");
            }
        }
    }
    // The time display needs no message on every call, so these go out a little over a second
    // apart.
    if (timer > 1) {
        timer = 0;
        MsgDispatcher::SendMessage("Rebuild_RefreshMapTime");
        MsgDispatcher::SendMessage("Rebuild_RefreshMapListRate");
    }
}

// Builds a separate MapData from the table for looking at a map; the player's own record is not
// touched.
MapData MapControl::GetMapDataById(int32_t mapId) {
    MapData d;
    d.SetData(mapId);
    return d;
}

float MapControl::RefreshMapMul() const {
    float sum = 0;
    auto& legends = ConfigMgr::Instance().legendMap;
    for (const auto& [id, legend] : LegendMapDatas) {
        // Only maps that are unlocked or still have rental time count towards the sum.
        if (!legend || !(legend->unlock || legend->time > 0)) continue;
        auto row = legends.find(id);
        if (row != legends.end() && row->second) sum += static_cast<float>(row->second->rate / 10000);
    }
    return sum;
}

// The legend sum is added to the rate, not multiplied with it: 1.5 for the reached map and 2 from
// legends give 3.5. The base belongs to the map reached, even while a legend map is shown.
float MapControl::AllMapRate() const { return (mapManager ? mapManager->data.rate : 1.0f) + RefreshMapMul(); }

// mapId is the map to move to, and its own row holds the needs. All three must be met, and an
// exact match is enough. Gold and stock come from the statistics, or from the player when those
// give no usable value; a missing show count is taken as 0.
bool MapControl::CheckReBuild(int32_t mapId) const {
    auto row = MapHelper::GetRebuildMap(mapId);
    if (!row) return false;
    MapData need;
    need.SetData(mapId);
    int32_t shows = 0;
    engine::Box count = GameStatisticsExpansion::GameValue(StatisticsEvent::CurrWorldCarShowCount, nullptr);
    if (!count.TryConvert(shows)) shows = 0;
    BigInteger gold, stock;
    if (!GameStatisticsExpansion::GameValue(StatisticsEvent::GameCurrGlods, nullptr).TryConvert(gold)) gold = Player::PlayerControl::I().glods();
    if (!GameStatisticsExpansion::GameValue(StatisticsEvent::GameCurrStock, nullptr).TryConvert(stock)) stock = Player::PlayerControl::I().stock();
    return shows >= need.RebuildCount && need.NeedGold <= gold && need.NeedStock <= stock;
}

bool MapControl::Rebuild() {
    if (!mapManager) return false;
    if (IsInRebuild) {
        CLog::Warning("MapControl.Rebuild: 地图切换中，忽略搬迁");
        return false;
    }
    // On the last main-line map there is nowhere to move (legend maps are rented, not reached):
    // counting it again would only farm the counters.
    auto& rows = ConfigMgr::Instance().dicRebuild;
    auto nextRow = rows.find(mapManager->data.MapId + 1);
    if (mapManager->data.MapId >= MapHelper::GetMaxMapId() || nextRow == rows.end() || !nextRow->second || nextRow->second->type != 1) {
        CLog::Warning("MapControl.Rebuild: 已经是最后一张地图");
        return false;
    }
    const int32_t next = mapManager->data.MapId + 1;
    // From here on MapId is the new map, so the finished one is worked out below as MapId - 1:
    // moving from 3 to 4 reports 3. The needs are tested in CheckReBuild, not in this method.
    mapManager->RebuildMapId(next);
    Player::PlayerControl::I().AddRemovalCount();
    GameStatisticsExpansion::AddEventCount(StatisticsEvent::ReBuildCount, 1);
    const int32_t done = mapManager->data.MapId - 1;
    ReportManager::ReportEvent("Day0_Relocate_Progress_" + std::to_string(done), 0, false);
    CLog::Log(engine::cs::Format("上报:第{0}次搬迁时", done));
    // The count of shows belongs to one map and starts again at zero after a move.
    if (auto shows = GameFrame::DataManagerPool::Instance().GetModel<CarShowManager>()) shows->ResetTimes();
    EconomyLink::ReshStallMultiple();
    mapManager->OnSave();
    mapManager->data.UsedMapId = mapManager->data.MapId;
    return SelectMap();
}

bool MapControl::SelectMap() {
    if (IsInRebuild) {
        CLog::Warning("MapControl.SelectMap: 地图切换中，忽略");
        return false;
    }
    // Set before the coroutine starts, so a second request is refused from the first moment.
    // UsedMapId must already name the wanted map when this is called.
    IsInRebuild = true;
    (void)SelectMapRoutine();
    return true;
}

engine::Task<> MapControl::SelectMapRoutine() {
    // The coroutine shares ownership of the flag, so it can still be read after the control has
    // gone. It is tested after each wait, before any member is used.
    std::shared_ptr<bool> alive = alive_;
    FloorFx::CloseWindow("RebuildUI");
    FloorFx::CloseWindow("RebuildListUI");
    FloorFx::ShowEffect(7001, engine::Vector3::zero(), {}, "UIMessage", 100);
    co_await engine::Delay(0.7f);
    if (!*alive) co_return;
    // The old model goes before the new one loads, so the two are not held side by side. With map
    // empty, SceneOp does nothing in the meantime.
    if (map) engine::GameObject::Destroy(map);
    map = {};
    co_await engine::Yield();
    co_await engine::Yield();
    if (!*alive) co_return;
    co_await CreateMap();
    if (!*alive) co_return;
    co_await engine::Delay(1.0f);
    if (!*alive) co_return;
    // Looked up only after CreateMap has finished; if no such object is found, the effect is shown
    // with an empty parent.
    auto stallBase = engine::GameObject::Find("StallBase");
    FloorFx::ShowEffect(12012, engine::Vector3::zero(), stallBase ? stallBase->transform() : engine::Ref<engine::Transform>(),
                        "UIWindow", 9);
    MsgDispatcher::SendMessage("Rebuild");
    // Cleared after the Rebuild message, so a handler that asks for another switch is still
    // refused. This line is also reached when the model failed to load, which leaves later
    // switches possible.
    IsInRebuild = false;
}

engine::Task<> MapControl::CreateMap() {
    std::shared_ptr<bool> alive = alive_;
    if (!mapParent) mapParent = engine::GameObject::Find("GameScene");
    auto& dic = ConfigMgr::Instance().dicRebuild;
    std::shared_ptr<RebuildConfig> row;
    if (auto it = dic.find(UseMapId()); it != dic.end()) row = it->second;
    // A map id without a row shows the first map of the table instead of an empty scene.
    if (!row && !dic.empty()) row = dic.begin()->second;
    if (!row) co_return;
    engine::Ref<engine::GameObject> model = co_await GameFrame::LoadHelper::LoadModelPrefab("SceneMap/" + row->res);
    if (!*alive) co_return;
    if (!model) {
        CLog::Error("MapControl.CreateMap: 地图模型加载失败 SceneMap/" + row->res);
        co_return;
    }
    // SelectMapRoutine has already emptied map by now; this covers a call made while a model is
    // still in place, and it waits until the new one has loaded.
    if (map) engine::GameObject::Destroy(map);
    map = model;
    if (mapParent) map->transform()->SetParent(mapParent->transform(), false);
    CLog::Log("地图创建完成:" + row->res);
}

bool MapControl::DiamondPayMap(int32_t mapId) {
    auto it = LegendMapDatas.find(mapId);
    auto& legends = ConfigMgr::Instance().legendMap;
    auto row = legends.find(mapId);
    if (it == LegendMapDatas.end() || row == legends.end() || !row->second || !mapManager) return false;
    // Checked before the payment, because SelectMap would refuse during a switch and the diamonds
    // would already be spent.
    if (IsInRebuild) return false;
    // The rental is granted only for diamonds actually paid.
    if (!Player::PlayerControl::I().ConsumeVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), row->second->diamond)) {
        CLog::Warning("MapControl.DiamondPayMap: 钻石不足");
        return false;
    }
    // The time is set, not added: a limitTime of 24 gives 86400 seconds, and renting again starts
    // from the full length. It is set before RefreshMap so that the refresh sees the rental as
    // running.
    it->second->time = row->second->limitTime * 3600.0;
    RefreshMap();
    mapManager->data.UsedMapId = mapId;
    SelectMap();
    ReportManager::ReportEvent(engine::cs::Format("Day0_Map_Purchase_{0}_{1}", 1, mapId), 0, false);
    return true;
}

// Unlocks the map for good, which also stops its countdown in Updata. The unlock is granted even
// during a switch; only the change of the shown map is left out then, or when that map is already
// in use. The 2 in the event name marks this way of paying, the 1 the diamond rental.
bool MapControl::MoneyPayMap(int32_t mapId) {
    auto it = LegendMapDatas.find(mapId);
    if (it == LegendMapDatas.end() || !mapManager) return false;
    it->second->unlock = true;
    RefreshMap();
    if (mapId != mapManager->data.UsedMapId && !IsInRebuild) {
        mapManager->data.UsedMapId = mapId;
        SelectMap();
    }
    ReportManager::ReportEvent(engine::cs::Format("Day0_Map_Purchase_{0}_{1}", 2, mapId), 0, false);
    return true;
}

// Called after a rental starts, a rental runs out or a map is unlocked, so that the map windows
// and the stall multiple follow the change.
void MapControl::RefreshMap() {
    MsgDispatcher::SendMessage("Rebuild_RefreshMapInfo");
    (void)RefreshMapMul();
    EconomyLink::ReshStallMultiple();
}

void MapControl::ShowRebuildUI() { FloorFx::OpenWindow("RebuildUI"); }

void MapControl::SceneOp(const std::string& op, int order, const std::string& layer) {
    // Without a model or an installed hook the operation is dropped, not kept for later, so the
    // calls below can be made at any time.
    if (map && WorldHooks::sceneOp) WorldHooks::sceneOp(map, op, order, layer);
}

void MapControl::AriPortHeight(int order, const std::string& sortingLayer) { SceneOp("SetAirPortCanvas", order, sortingLayer); }
void MapControl::AriportFlash() { SceneOp("AriportFlash"); }
void MapControl::OpenPortCloseHintPoint() { SceneOp("OpenPortCloseHintPoint"); }
void MapControl::ClosePortOpenHintPoint() { SceneOp("ClosePortOpenHintPoint"); }
void MapControl::OpenCarShow() { SceneOp("OpenCarShow"); }

}  // namespace Proj_Gearloft

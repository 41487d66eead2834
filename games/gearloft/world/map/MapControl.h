#pragma once
// MapControl: the world map the factory stands on. It keeps the legend-map rentals counting
// down, answers the map income multiplier, checks and runs relocation to the next map, switches
// the shown map (one switch at a time) and builds the map model under "GameScene".
//
//   if (MapControl::I().CheckReBuild(MapControl::I().MapId() + 1)) MapControl::I().Rebuild();
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/world/map/MapManager.h"

namespace Proj_Gearloft {

class MapControl : public GearloftControl<MapControl> {
public:
    std::shared_ptr<MapManager> mapManager;
    engine::Ref<engine::GameObject> map;
    engine::Ref<engine::GameObject> mapParent;
    tsl::ordered_map<int32_t, std::shared_ptr<LegendMapData>> LegendMapDatas;
    std::vector<int32_t> timeDownIndex;
    bool IsInRebuild = false;
    float timer = 0;

    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    int32_t MapId() const { return mapManager ? mapManager->data.MapId : 1; }
    int32_t UseMapId() const { return mapManager ? mapManager->data.UsedMapId : 1; }
    MapData* mapData() { return mapManager ? &mapManager->data : nullptr; }
    static MapData GetMapDataById(int32_t mapId);
    float AllMapRate() const;
    float RefreshMapMul() const;

    bool CheckReBuild(int32_t mapId) const;
    // Relocates to the next map; refused on the last map and while a switch runs.
    bool Rebuild();
    // Switches the shown map to UsedMapId; refused while a switch runs.
    bool SelectMap();
    engine::Task<> CreateMap();
    bool DiamondPayMap(int32_t mapId);
    bool MoneyPayMap(int32_t mapId);
    void RefreshMap();
    void ShowRebuildUI();

    // Scene forwards to the map's scene root (nothing while no map is built).
    void AriPortHeight(int order, const std::string& sortingLayer);
    void AriportFlash();
    void OpenPortCloseHintPoint();
    void ClosePortOpenHintPoint();
    void OpenCarShow();


private:
    engine::Task<> SelectMapRoutine();
    void SceneOp(const std::string& op, int order = 0, const std::string& layer = {});
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Proj_Gearloft

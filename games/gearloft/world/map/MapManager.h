#pragma once
// MapManager: the saved model of the maps. Loading catches legend rentals up on the time the
// game was closed (a clock set back counts as no time) and falls back to the main map when the
// shown legend map's rental ran out.
#include <cstdint>

#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/world/map/MapData.h"

namespace Proj_Gearloft {

class MapManager : public GameFrame::DataManagerBase {
public:
    MapData data;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    void RebuildMapId(int32_t mapId);
    void SetUseMapId(int32_t mapId) { data.UsedMapId = mapId; }

    REFLECT(MapManager, "Proj_Gearloft.MapManager", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft

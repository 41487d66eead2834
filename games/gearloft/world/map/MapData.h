#pragma once
// The saved map record ("MapManager"): the map reached on the main line, the map shown, the
// legend-map rentals and the time of the last save. The row-derived figures (income rate,
// stall unlock prices, relocation needs) are filled by SetData and not saved.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Reflect.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft {

struct LegendMapData {
    int32_t mapId = 0;
    // Seconds of rental left; 0 never rented, below 0 ran out.
    double time = 0;
    bool unlock = false;
    REFLECT_ROOT(LegendMapData, "Proj_Gearloft.LegendMapData", FIELD(mapId), FIELD(time), FIELD(unlock))
};

struct MapData {
    int32_t MapId = 1;
    int32_t UsedMapId = 1;
    std::vector<LegendMapData> legendMapDatas;
    int64_t legendTime = 0;

    std::shared_ptr<RebuildConfig> config;
    float rate = 1;
    std::vector<engine::BigInteger> stallUnLockPrice;
    engine::BigInteger NeedGold;
    engine::BigInteger NeedStock;
    int32_t RebuildCount = 0;

    void SetData(int32_t mapId);
    static std::vector<engine::BigInteger> StingToBigNum(const std::vector<std::string>& texts);
    // The unlock price of stall `stallId` on this map (0 when the row lists none).
    engine::BigInteger UnlockPrice(int32_t stallId) const;
    std::string MapName() const;
    std::string Des() const;
    std::string MapRes() const { return config ? config->res : std::string(); }
    std::string previewMap() const { return config ? config->bigImg : std::string(); }
    std::string mineMap() const { return config ? config->img : std::string(); }

    REFLECT_ROOT(MapData, "Proj_Gearloft.MapData", FIELD(MapId), FIELD(UsedMapId), FIELD(legendMapDatas), FIELD(legendTime))
};

class MapHelper {
public:
    static std::shared_ptr<RebuildConfig> GetRebuildMap(int32_t id);
    static int32_t GetMaxMapId();
};

}  // namespace Proj_Gearloft

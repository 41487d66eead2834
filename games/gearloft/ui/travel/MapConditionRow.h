#pragma once
// The relocation condition rows: RebuildFactorItem in the relocation window and ConditionItem
// in the map list. Row 0 compares the car shows held in this world with the map's need, row 1
// the gold, any other the stock; the bar fills up to 1 and the row is over when it is full.
#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "games/gearloft/world/map/MapData.h"

namespace Proj_Gearloft::UI::Rebuild {

class MapConditionRow : public GameFrame::BaseItem {
public:
    int32_t id = 0;
    std::string titleKey;
    bool IsOver = false;
    MapData mapData;

    engine::Ref<engine::UI::Text> txtFactorName, txtFPValue;
    engine::Ref<engine::UI::Image> imgFactorPb;

    void Refresh() override;
    // No map left: an empty bar and "——/——".
    void SetOverStyle();

protected:
    void InitializeComponent() override;
    void Fill(int32_t index, const std::string& key, int32_t mapId);
};

class RebuildFactorItem : public MapConditionRow {
public:
    int32_t targetMapId = 0;
    // The map id is lowered to the last normal map when it lies beyond it.
    void SetData(int32_t index, const std::string& key, int32_t mapId);
    REFLECT(RebuildFactorItem, "Proj_Gearloft.UI.Rebuild.RebuildFactorItem", void)
};

class ConditionItem : public MapConditionRow {
public:
    void SetData(int32_t index, const std::string& key, int32_t mapId) { Fill(index, key, mapId); }
    REFLECT(ConditionItem, "Proj_Gearloft.UI.Rebuild.ConditionItem", void)
};

}  // namespace Proj_Gearloft::UI::Rebuild

/*
 * Fills one condition row from live statistics and the needs of a target map. Fill stores the row
 * index, title key and map data, and Refresh must come after it, because it picks the statistic by
 * that index and compares it with the stored need. SetOverStyle is the alternative display for a
 * row with no map to compare.
 */
#include "games/gearloft/ui/travel/MapConditionRow.h"

#include <algorithm>

#include "engine/cs/Format.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/ui/travel/TravelUiKit.h"

namespace Proj_Gearloft::UI::Rebuild {

using engine::BigInteger;
using GameFrame::BigNumExtension;
using namespace TravelKit;

namespace {

// A statistic that does not convert to a big number counts as 0, so a missing value leaves the
// condition unmet unless the need is also 0.
BigInteger BigValue(StatisticsEvent e) {
    BigInteger value;
    if (!GameStatisticsExpansion::GameValue(e, nullptr).TryConvert(value)) value = BigInteger(0);
    return value;
}

}  // namespace

void MapConditionRow::InitializeComponent() {
    txtFactorName = Get<engine::UI::Text>("txtFactorName");
    imgFactorPb = Get<engine::UI::Image>("imgFactorPb");
    txtFPValue = Get<engine::UI::Text>("txtFPValue");
}

void MapConditionRow::Fill(int32_t index, const std::string& key, int32_t mapId) {
    id = index;
    titleKey = key;
    mapData = MapData();
    mapData.MapId = mapId;
    mapData.SetData(mapId);
}

void MapConditionRow::Refresh() {
    float ratio = 0;
    bool met = false;
    std::string value;
    if (id == 0) {
        int32_t have = 0;
        if (!GameStatisticsExpansion::GameValue(StatisticsEvent::CurrWorldCarShowCount, nullptr).TryConvert(have)) have = 0;
        const int32_t need = mapData.RebuildCount;
        // No shows needed counts as met.
        ratio = need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f;
        met = have >= need;
        value = engine::cs::Format("{0}/{1}", have, need);
    } else {
        // Both sides stay big integers for the comparison. The division serves the bar alone and
        // is skipped for a zero need, which gives a full ratio.
        const BigInteger have = BigValue(id == 1 ? StatisticsEvent::GameCurrGlods : StatisticsEvent::GameCurrStock);
        const BigInteger& need = id == 1 ? mapData.NeedGold : mapData.NeedStock;
        ratio = need.IsZero() ? 1.0f : BigNumExtension::Division(have, need);
        met = need <= have;
        value = BigNumExtension::BigToString(have) + "/" + BigNumExtension::BigToString(need);
    }
    // The bar is full exactly when the relocation check counts the condition as met: the ratio
    // is rounded (995 of 1000 reads as 1), so an unmet condition stops just short of full.
    const float fill = met ? 1.0f : std::clamp(ratio, 0.0f, 0.99f);
    if (imgFactorPb) imgFactorPb->SetFillAmount(fill);
    IsOver = met;
    SetText(txtFPValue, value);
    SetText(txtFactorName, Text(titleKey));
}

void MapConditionRow::SetOverStyle() {
    if (imgFactorPb) imgFactorPb->SetFillAmount(0);
    SetText(txtFactorName, Text(titleKey));
    SetText(txtFPValue, "——/——");
}

// The number of normal maps stands in for the last map id, so ids must run from 1 without gaps.
// With 8 normal maps, a request for map 9 shows the needs of map 8.
void RebuildFactorItem::SetData(int32_t index, const std::string& key, int32_t mapId) {
    const int32_t count = static_cast<int32_t>(ConfigMgr::Instance().normalMap.size());
    targetMapId = std::min(mapId, count);
    Fill(index, key, targetMapId);
}

}  // namespace Proj_Gearloft::UI::Rebuild

REFLECT_DEFINE(::Proj_Gearloft::UI::Rebuild::RebuildFactorItem)
REFLECT_DEFINE(::Proj_Gearloft::UI::Rebuild::ConditionItem)

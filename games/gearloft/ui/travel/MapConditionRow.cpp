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
    std::string value;
    if (id == 0) {
        int32_t have = 0;
        if (!GameStatisticsExpansion::GameValue(StatisticsEvent::CurrWorldCarShowCount, nullptr).TryConvert(have)) have = 0;
        const int32_t need = mapData.RebuildCount;
        // No shows needed counts as met.
        ratio = need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f;
        value = engine::cs::Format("{0}/{1}", have, need);
    } else {
        const BigInteger have = BigValue(id == 1 ? StatisticsEvent::GameCurrGlods : StatisticsEvent::GameCurrStock);
        const BigInteger& need = id == 1 ? mapData.NeedGold : mapData.NeedStock;
        ratio = need.IsZero() ? 1.0f : BigNumExtension::Division(have, need);
        value = BigNumExtension::BigToString(have) + "/" + BigNumExtension::BigToString(need);
    }
    const float fill = std::min(ratio, 1.0f);
    if (imgFactorPb) imgFactorPb->SetFillAmount(fill);
    IsOver = fill == 1.0f;
    SetText(txtFPValue, value);
    SetText(txtFactorName, Text(titleKey));
}

void MapConditionRow::SetOverStyle() {
    if (imgFactorPb) imgFactorPb->SetFillAmount(0);
    SetText(txtFactorName, Text(titleKey));
    SetText(txtFPValue, "——/——");
}

void RebuildFactorItem::SetData(int32_t index, const std::string& key, int32_t mapId) {
    const int32_t count = static_cast<int32_t>(ConfigMgr::Instance().normalMap.size());
    targetMapId = std::min(mapId, count);
    Fill(index, key, targetMapId);
}

}  // namespace Proj_Gearloft::UI::Rebuild

REFLECT_DEFINE(::Proj_Gearloft::UI::Rebuild::RebuildFactorItem)
REFLECT_DEFINE(::Proj_Gearloft::UI::Rebuild::ConditionItem)

/*
 * Finds item and guide rows by scanning their tables, passes effect requests to the effect module,
 * and turns enum values into fixed text.
 */
#include "games/dwpuzzle/ConfigHelper.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/EffectModule.h"

namespace DwPuzzle {

// The first match in table order wins when several rows share the type. 0 means that no row
// matched.
int ConfigHelper::GetItemID(UtilityConst::ItemType itemType) {
    for (const auto& [id, row] : ConfigMgr::Instance().dicItem) {
        if (row && row->itemType == static_cast<int>(itemType)) return row->itemID;
    }
    return 0;
}

// Kind and number must both match: cupSkin with index 3 needs a row with itemType 2, typeParam 0
// and itemParam 3.
int ConfigHelper::GetItemID(SkinType skinType, int skinIndex) {
    for (const auto& [id, row] : ConfigMgr::Instance().dicItem) {
        if (row && row->itemType == static_cast<int>(UtilityConst::ItemType::Skin) &&
            row->typeParam == static_cast<int>(skinType) && row->itemParam == skinIndex)
            return row->itemID;
    }
    return 0;
}

// Returns the table's own row, not a copy, or null when no row has this type, parameter and step
// together.
std::shared_ptr<GuideConfig> ConfigHelper::GetGuideConfig(GuideStartType startType, int param, int guideStep) {
    for (const auto& [id, row] : ConfigMgr::Instance().dicGuide) {
        if (row && row->GuideStartType == static_cast<int>(startType) && row->GuideStartParam == param &&
            row->GuideStep == guideStep)
            return row;
    }
    return nullptr;
}

int EffectDefine::ShowEffect(int effctId, engine::Vector3 pos, engine::Vector3 rot,
                             const engine::Ref<engine::Transform>& parent) {
    auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    // Callers keep the result as a handle; CupItem takes a negative one to mean that there is
    // nothing to close.
    if (!effects) return -1;
    return effects->Show(effctId, pos, rot, parent, -1, -1);
}

void EffectDefine::CloseEffect(int effectId) {
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>()) effects->Close(effectId);
}

namespace ProcessConst {
const char* ToString(ChannelType type) {
    switch (type) {
        case ChannelType::ChannelA: return "ChannelA";
        case ChannelType::ChannelB: return "ChannelB";
        case ChannelType::ChannelC: return "ChannelC";
        // Also catches numbers cast from a table that match no channel.
        default: return "NoAB";
    }
}
const char* ToString(LevelConfigType type) {
    switch (type) {
        case LevelConfigType::LevelAConfig: return "LevelAConfig";
        case LevelConfigType::LevelBConfig: return "LevelBConfig";
        default: return "DefaultLevel";
    }
}
const char* ToString(InsertADshowType type) {
    return type == InsertADshowType::AfterClickContinue ? "AfterClickContinue" : "InGameSettleUI";
}
}  // namespace ProcessConst

}  // namespace DwPuzzle

#pragma once
// ConfigHelper: lookups over the water-sort tables and the positional copy that puts a
// channel's or a challenge tier's level table in place of another.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/config/ConfigReplace.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/Consts.h"

namespace DwPuzzle {

class ConfigHelper {
public:
    // Empties dicOrigin, then adds a TA copy of every row of dicTarget in table order, field i
    // of TA taking field i of TB (the two classes declare the same columns in the same order).
    template <class TA, class TB>
    static void ReplaceConfig(ConfigDict<TA>& dicOrigin, const ConfigDict<TB>& dicTarget) {
        GameFrame::ConfigReplace::ReplaceConfig<TA, TB>(dicOrigin, dicTarget);
    }
    static int GetItemID(UtilityConst::ItemType itemType);
    static int GetItemID(SkinType skinType, int skinIndex);
    static std::shared_ptr<GuideConfig> GetGuideConfig(GuideStartType startType, int param, int guideStep);
};

class EffectDefine {
public:
    static constexpr int comEffect = 1001;
    static int ShowEffect(int effctId, engine::Vector3 pos, engine::Vector3 rot, const engine::Ref<engine::Transform>& parent);
    static void CloseEffect(int effectId);
};

}  // namespace DwPuzzle

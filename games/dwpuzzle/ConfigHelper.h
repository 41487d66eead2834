#pragma once
// ConfigHelper: lookups over the water-sort tables and the positional copy that puts a
// channel's or a challenge tier's level table in place of another.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/Consts.h"

namespace DwPuzzle {

class ConfigHelper {
public:
    // Empties dicOrigin, then adds a TA copy of every row of dicTarget in table order, field i
    // of TA taking field i of TB (the two classes declare the same columns in the same order).
    template <class TA, class TB>
    static void ReplaceConfig(ConfigDict<TA>& dicOrigin, const ConfigDict<TB>& dicTarget) {
        dicOrigin.clear();
        const auto& fieldsA = engine::TypeOf<TA>().Fields();
        const auto& fieldsB = engine::TypeOf<TB>().Fields();
        const size_t count = std::min(fieldsA.size(), fieldsB.size());
        for (const auto& [key, row] : dicTarget) {
            if (!row || dicOrigin.find(key) != dicOrigin.end()) continue;
            auto copy = std::make_shared<TA>();
            for (size_t i = 0; i < count; ++i) fieldsA[i].SetValue(copy.get(), fieldsB[i].GetValue(row.get()));
            dicOrigin.emplace(key, std::move(copy));
        }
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

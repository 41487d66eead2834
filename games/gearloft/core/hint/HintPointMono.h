#pragma once
// HintPointMono: the behaviour a hint point (red dot, tag or tips bubble) may carry. The hint
// point controller adds it by class name when it creates the dot and calls Init with the
// monitor row and the hint id; a second evaluation of a shown dot calls Refresh on every
// behaviour of the matching hint id. Graphics whose parent carries one are left alone by the
// list slide-in effect.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::TipsBubble {

class HintPointMono : public engine::Behaviour {
public:
    std::shared_ptr<UIMonitorConfigConfig> uIMonitorConfig;
    // A car-set row id for car-set tags, a car-type row id for car-type tags.
    int32_t guid = 0;

    virtual void Refresh() = 0;
    void Init(std::shared_ptr<UIMonitorConfigConfig> row, int32_t id) {
        uIMonitorConfig = std::move(row);
        guid = id;
    }

    REFLECT_ROOT(HintPointMono, "Proj_Gearloft.TipsBubble.HintPointMono", FIELD(guid))
};

}  // namespace Proj_Gearloft::TipsBubble

#pragma once
// ModelClick: the click component of a 3D model. A pointer-down on the model runs its actions,
// unless NeedCheck() holds and the first touch lies over the UI (the tutorial clears needCheck
// to let clicks through).
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/signal/Action.h"

namespace GameFrame {

class ModelClick : public engine::Component {
public:
    ModelClick() = default;
    ModelClick(const ModelClick&) = default;

    virtual bool NeedCheck() { return needCheck; }
    // Called on the pointer-down on the model.
    virtual void MouseDown();

    std::vector<engine::Action<>> clickEvent;
    bool needCheck = true;

    REFLECT(ModelClick, "GameFrame.ModelClick", void, FIELD(needCheck))
};

}  // namespace GameFrame

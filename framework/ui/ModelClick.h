#pragma once
// ModelClick: the click component of a 3D model. A pointer-down on the model runs its actions,
// unless NeedCheck() holds and the first touch lies over the UI (the tutorial clears needCheck
// to let clicks through).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/signal/Action.h"

namespace GameFrame {

class ModelClick : public engine::Behaviour {
public:
    ModelClick() = default;
    ModelClick(const ModelClick&) = default;

    virtual bool NeedCheck() { return needCheck; }
    // Called on the pointer-down on the model.
    virtual void MouseDown();
    // The engine's press on the model's collider.
    void OnMouseDown() override { MouseDown(); }

    std::vector<engine::Action<>> clickEvent;
    bool needCheck = true;

    REFLECT(ModelClick, "GameFrame.ModelClick", void, FIELD(needCheck))
};

}  // namespace GameFrame

#pragma once
// DesignModel: on creation, prepares which game entries the menu shows.
#include "engine/core/Behaviour.h"

namespace GameFrame {

class DesignModel : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace GameFrame

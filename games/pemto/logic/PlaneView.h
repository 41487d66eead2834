#pragma once
// PlaneView: the component of the table plane. The pointer passing over the table or leaving it
// does nothing; the table takes no contact callbacks on its account.
#include "engine/core/Behaviour.h"
#include "engine/physics/NoContactCallbacks.h"
#include "engine/reflect/Reflect.h"

namespace Proj_pemto::Ball {

class PlaneView : public engine::Behaviour, public engine::NoContactCallbacks {
public:
    void OnMouseOver() override;
    void OnMouseExit() override;
    REFLECT(PlaneView, "Proj_pemto.Ball.PlaneView", void)
};

}  // namespace Proj_pemto::Ball

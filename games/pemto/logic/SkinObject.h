#pragma once
// SkinObject: a clickable 3D button of the play scene (the launcher's skin, colour-ball and
// explode-ball buttons). It sizes a box collider to its models when it starts, and a press
// released over it runs its click actions; as a tool button (BallType ColorBall or ExplodeBall)
// it owns that tool's state machine, and its use asks for the tool through "UseTool".
//
//   UI3DConst::Add3DClick(launcher->objToolSkin, [] { ... });   // appended to the button's click
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "games/pemto/logic/ToolBall.h"

namespace Proj_pemto {

class SkinObject : public engine::Behaviour, public Ball::IToolBall {
public:
    std::function<void()> onClick;
    Ball::BallType BallType = Ball::BallType::Normal;

    Ball::BallType ballType() const override { return BallType; }
    // Ignored while a tool ball is on the table or no ball is ready; otherwise plays the button
    // sound and sends "UseTool" with this button's kind.
    void Use() override;
    REFLECT_ROOT(SkinObject, "Proj_pemto.UI.SkinObject", FIELD(BallType))

protected:
    void Start() override;
    void OnMouseUpAsButton() override;

private:
    void AdaptDPIPosition();
};

namespace UI3DConst {
// Adds an action to the object's 3D button (after the ones it has); nothing when it carries none.
void Add3DClick(const engine::Ref<engine::GameObject>& go, std::function<void()> action);
}

}  // namespace Proj_pemto

#pragma once
// UIEffect: the slide-in of a tab's content (from 100 units below, graphics fading in over 0.3 s)
// and two window animations. One instance for the whole run of the app.
//
//   UIEffect::I().TagEffect(content);     // a tab was chosen
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Proj_Gearloft {

class UIEffect {
public:
    static UIEffect& I();
    static constexpr float time = 0.3f;
    // A tag animation is running.
    bool isShow = false;

    // Starts the slide-in of `node` on the framework's update object; nothing while one runs.
    void TagEffect(engine::Ref<engine::Transform> node);
    engine::Routine TagRoutine(engine::Ref<engine::Transform> node);
    // Shrinks the object to nothing in 0.5 s.
    void WindowMove(const engine::Ref<engine::GameObject>& target);
    void WindowScaleIn(const engine::Ref<engine::GameObject>&) {}
};

}  // namespace Proj_Gearloft

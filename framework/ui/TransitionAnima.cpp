#include "engine/core/StaticState.h"
#include "framework/ui/TransitionAnima.h"

#include "engine/core/GameObject.h"

namespace GameFrame {

engine::Ref<TransitionAnima> TransitionAnima::I() {
    if (instance_) return instance_;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("TransitionAnima");
    engine::Object::DontDestroyOnLoad(go);
    instance_ = go->AddComponent<TransitionAnima>();
    return instance_;
}

void TransitionAnima::Hide(const engine::Action<>& onDone) {
    hidden_ = true;
    if (onDone) onDone();
}

void TransitionAnima::Show(const engine::Action<>& onDone) {
    hidden_ = false;
    if (onDone) onDone();
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::TransitionAnima::ResetForTests)

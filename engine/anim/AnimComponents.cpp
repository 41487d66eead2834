#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<Animator>("engine.Animator");
    ComponentRegistry::Register<Animation>("engine.Animation");
}

namespace {
const bool registered = (RegisterAnimComponents(), true);
}

}  // namespace engine

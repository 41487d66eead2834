#pragma once
// AnimationSystem: advances every enabled Animator and Animation once a frame,
// after the behaviours' Update and before LateUpdate (internal to engine/anim).
namespace engine {

class Animator;
class Animation;

namespace anim {

void Enable(Animator* a);
void Disable(Animator* a);
void Enable(Animation* a);
void Disable(Animation* a);

}  // namespace anim
}  // namespace engine

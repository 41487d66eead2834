/*
 * Keeps two lists of raw pointers, one of Animators and one of Animations, and advances their
 * entries in the engine's Update phase. Enable adds an object and, through Ensure, hooks RunFrame
 * into the current engine if no hook is alive; Disable removes it. The lists do not own their
 * entries, so an object must be disabled before it is destroyed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace engine::anim {

namespace {

struct Lists {
    std::vector<Animator*> animators;
    std::vector<Animation*> animations;
};
Lists& State() {
    static Lists lists;
    return lists;
}

// Alive while the system is registered with the running engine.
std::weak_ptr<char>& Token() {
    static std::weak_ptr<char> token;
    return token;
}

void RunFrame() {
    Lists& s = State();
    // By index over copies: an event may enable, disable or destroy animators.
    std::vector<Animator*> animators = s.animators;
    for (Animator* a : animators) {
        // An event fired earlier in this pass may have removed and destroyed the entry, so
        // membership is checked before the pointer is used.
        if (std::find(s.animators.begin(), s.animators.end(), a) == s.animators.end()) continue;
        float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        a->Update(dt);
    }
    std::vector<Animation*> animations = s.animations;
    for (Animation* a : animations) {
        if (std::find(s.animations.begin(), s.animations.end(), a) == s.animations.end()) continue;
        a->Advance(Time::deltaTime());
    }
}

void Ensure() {
    if (!Token().expired()) return;
    Engine* engine = Engine::Current();
    if (!engine) return;
    // The engine's callback holds the only lasting strong reference, so the token expires when
    // that callback is dropped and the next Enable registers again.
    auto token = std::make_shared<char>(0);
    Token() = token;
    engine->AddSystem(FramePhase::Update, [token] { RunFrame(); });
}

void Reset() { State() = Lists(); }

template <class T>
void Add(std::vector<T*>& list, T* a) {
    Ensure();
    if (std::find(list.begin(), list.end(), a) == list.end()) list.push_back(a);
}
template <class T>
void Remove(std::vector<T*>& list, T* a) {
    list.erase(std::remove(list.begin(), list.end(), a), list.end());
}

}  // namespace

ENGINE_RESET_WITH_ENGINE(Reset);

void Enable(Animator* a) { Add(State().animators, a); }
void Disable(Animator* a) { Remove(State().animators, a); }
void Enable(Animation* a) { Add(State().animations, a); }
void Disable(Animation* a) { Remove(State().animations, a); }

}  // namespace engine::anim

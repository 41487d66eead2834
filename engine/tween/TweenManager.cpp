/*
 * Keeps the tweens of the current engine in one list and ticks the root ones each frame. Current
 * registers an engine system whose closure keeps the manager alive, and later calls find it
 * through a weak pointer. Killing only marks a tween: its entry stays until Update sweeps the
 * list, so the loops here can walk by index while callbacks add or kill tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/tween/SequenceTween.h"

namespace engine {

namespace {
// The engine's system closure owns the manager; these only find it again.
std::weak_ptr<TweenManager> g_manager;
// Only compared, never dereferenced. A new engine may get the old one's address; the weak pointer,
// expired along with the old closure, still tells them apart.
Engine* g_engine = nullptr;
}  // namespace

TweenManager::~TweenManager() {
    // Nothing runs after the engine is gone: no callbacks, just release.
    for (auto& t : tweens_) t->Kill(true);
}

TweenManager* TweenManager::Existing() {
    Engine* engine = Engine::Current();
    if (!engine || engine != g_engine) return nullptr;
    return g_manager.lock().get();
}

TweenManager* TweenManager::Current() {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Tweens need a running engine; none was made.");
        return nullptr;
    }
    if (engine == g_engine) {
        if (auto existing = g_manager.lock()) return existing.get();
    }
    auto manager = std::make_shared<TweenManager>();
    engine->AddSystem(FramePhase::LateUpdate, [manager] { manager->Update(); });
    g_manager = manager;
    g_engine = engine;
    return manager.get();
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
    if (!tween) return;
    tweens_.push_back(tween);
}

void TweenManager::Update() {
    // A second pass started from a callback would erase entries and leave the outer loop's count
    // too large.
    if (updating_) return;
    updating_ = true;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that adds a tween may reallocate the vector.
        auto tween = tweens_[i];
        if (tween->killed() || tween->nested()) continue;
        tween->Tick(tween->unscaledTime ? unscaled : scaled);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& t) { return t->killed() || t->nested(); }),
                  tweens_.end());
    updating_ = false;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    // By index over a snapshot size: completing may run callbacks that add tweens.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        auto tween = tweens_[i];
        if (tween->killed() || tween->nested()) continue;
        if (tween->hasTarget && tween->target.get() == target) {
            if (complete) tween->Complete();
            // Complete does nothing for endless loops and leaves the tween alive when autoKill is
            // off, so both cases are ended here.
            if (!tween->killed()) tween->Kill();
            ++count;
        } else if (auto* seq = dynamic_cast<SequenceTween*>(tween.get())) {
            // Reached only if the sequence itself does not have this target; one that does is
            // ended whole.
            count += seq->KillNestedOf(target);
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        auto tween = tweens_[i];
        if (tween->killed() || tween->nested()) continue;
        if (complete) tween->Complete();
        if (!tween->killed()) tween->Kill();
        ++count;
    }
    return count;
}

int TweenManager::activeCount() const {
    // Killed tweens can sit in the list until the next sweep, so its size would count too many.
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed() && !t->nested(); }));
}

}  // namespace engine

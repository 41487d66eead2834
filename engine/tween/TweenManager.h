#pragma once
// TweenManager: runs the tweens of the current engine. It is made on first use
// for each engine and registered as a late-update system; the engine owns it,
// so a new engine (as each test makes) starts with no tweens and the default
// settings. Tweens made during the update (from callbacks) first run in the
// next frame; tweens killed during it stop at once.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Engine;

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the running engine, made on first use; null (with a logged error) without an engine.
    static TweenManager* Current();
    // As Current, but never makes one and never logs.
    static TweenManager* Existing();

    // Takes `tween` into the update, with the default settings applied.
    void Add(const std::shared_ptr<TweenCore>& tween);
    // One frame: every root tween advances by its own kind of time.
    void Update();

    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    // Kills (optionally completing first) root tweens whose target is `target`, and
    // stops nested tweens of that target; returns how many were killed.
    int KillTweensOf(const Object* target, bool complete);
    int KillAll(bool complete);
    // Root tweens not yet killed.
    int activeCount() const;
    bool updating() const { return updating_; }

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    Ease defaultEase_ = Ease::OutQuad;
    bool updating_ = false;
};

}  // namespace engine

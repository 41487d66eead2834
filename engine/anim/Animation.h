#pragma once
// Animation: the legacy player of AnimationClips by name. Playing a clip
// stops the others; each frame the playing clip's time advances by its speed
// and its curves drive the local transform.
//
//   anim->AddClip(bob, "bob");
//   anim->Play("bob");
//   anim->IsPlaying("bob");
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct AnimationState {
    std::string name;
    Ref<AnimationClip> clip;
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 1.0f;
    bool enabled = false;  // playing
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
};

class Animation : public Behaviour {
public:
    Animation() = default;
    Animation(const Animation&) = default;
    ~Animation() override;

    // The clip Play() without a name plays.
    Ref<AnimationClip> clip;
    bool playAutomatically = true;
    // Used by clips whose own wrap mode is Default.
    WrapMode wrapMode = WrapMode::Once;

    void AddClip(const Ref<AnimationClip>& c, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of a clip by name; null when there is none.
    AnimationState* operator[](std::string_view name);

    // False (with a warning) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    void Rewind(std::string_view name);
    void Sample();

    // Advances the playing clips (the engine calls this each frame).
    void Advance(float deltaTime);

    REFLECT(Animation, "engine.Animation", void, FIELD(playAutomatically))

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Apply(const AnimationState& s);
    std::vector<AnimationState> states_;
};

}  // namespace engine

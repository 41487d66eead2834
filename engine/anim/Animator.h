#pragma once
// Animator: runs an AnimatorController's state machine on its object: each
// frame (after Update, before LateUpdate) the current state's time advances,
// transitions whose conditions hold start, cross-fades finish, and animation
// events fire. Headless, states carry lengths only: what a clip would move is
// the drawing side's business; timing, parameters and events are all here.
//
//   animator->runtimeAnimatorController = AnimatorController::Load(*bundle, "plane");
//   animator->SetTrigger("FlyOut");
//   if (animator->GetCurrentAnimatorStateInfo(0).IsName("FlyIdel")) ...
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };
REFLECT_ENUM(AnimatorUpdateMode, "engine.AnimatorUpdateMode", Normal, AnimatePhysics, UnscaledTime)

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    // Whole loops plus the fraction of the current one.
    float normalizedTime = 0.0f;
    // Seconds of one loop at the state's speed.
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // Matches the state's short name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    // The CRC-32 of the text, as an int: the hash states and parameters are known by.
    static int StringToHash(std::string_view name);

    Ref<AnimatorController> runtimeAnimatorController() const { return controller_; }
    // Resets parameters to their defaults and every layer to its default state.
    void SetRuntimeAnimatorController(const Ref<AnimatorController>& controller);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to the state now (-1 layer: the first layer that has it); normalizedTime < 0 keeps 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = -1.0f);
    // Cross-fades over a part of the current state's length, or over seconds (InFixedTime).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0.0f);

    // During a transition: the state being left. Defaults when the layer does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Advances by `deltaTime` seconds now (the engine calls it each frame with the frame time).
    void Update(float deltaTime);
    // Puts every layer back in its default state with parameters at their defaults.
    void Rebind();

    REFLECT(Animator, "engine.Animator", void, FIELD(speed), FIELD(updateMode))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        int state = 0;
        float time = 0.0f;  // seconds into the state (unwrapped)
        int next = -1;      // target of a running transition
        float nextTime = 0.0f;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
    };

    Param* FindParam(std::string_view name, AnimatorControllerParameterType type);
    const Param* FindParam(std::string_view name, AnimatorControllerParameterType type) const;
    float StateSpeed(const AnimatorStateData& s) const;
    bool ConditionsHold(const AnimatorTransitionData& t) const;
    void ConsumeTriggers(const AnimatorTransitionData& t);
    void StartTransition(int layerIndex, int to, float duration, bool fixed, float offset);
    void CheckTransitions(int layerIndex, float previousNormalized);
    void FireEvents(const AnimatorStateData& s, float from, float to);
    AnimatorStateInfo InfoOf(int layerIndex, int state, float time) const;
    int ResolveLayer(std::string_view stateName, int layer, int& state) const;

    Ref<AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
};

}  // namespace engine

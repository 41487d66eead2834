#pragma once
// AnimatorController: the state machine an Animator runs, as data: parameters,
// layers, states (name, clip length, speed, loop, events) and transitions
// with conditions. Stored in bundles as a JSON text asset:
//
//   {"parameters": [{"name": "speed", "type": "Float", "default": 0},
//                   {"name": "open", "type": "Trigger"}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle",
//      "states": [{"name": "Idle", "length": 1, "loop": true},
//                 {"name": "Open", "length": 0.5, "speed": 1, "tag": "UI",
//                  "events": [{"time": 0.5, "function": "OnOpened", "string": "", "float": 0, "int": 0}]}],
//      "transitions": [{"from": "Idle", "to": "Open", "duration": 0.1,
//                       "hasExitTime": false, "exitTime": 1, "fixedDuration": true,
//                       "conditions": [{"parameter": "open", "mode": "If"}]},
//                      {"from": "Open", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}
//
// "from" may be "Any" (any state); "to" may be "Exit" (back to the default
// state). Parameter types: Float, Int, Bool, Trigger. Condition modes: If,
// IfNot, Greater, Less, Equals, NotEqual (the last four take "threshold").
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AssetBundle;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;
};

struct AnimationEventInfo {
    // Seconds into the state's clip.
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimatorStateData {
    std::string name;
    std::string tag;
    float length = 1.0f;
    float speed = 1.0f;
    // A float parameter multiplying the speed; empty for none.
    std::string speedParameter;
    bool loop = false;
    std::vector<AnimationEventInfo> events;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransitionData {
    static constexpr int kAnyState = -1;
    static constexpr int kExit = -2;
    int from = kAnyState;  // state index
    int to = 0;            // state index or kExit
    float duration = 0.25f;
    bool fixedDuration = true;
    float offset = 0.0f;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorLayerData {
    std::string name = "Base Layer";
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;
    // Index of a state by name; -1 when none.
    int FindState(std::string_view name) const;
};

class AnimatorController : public Object {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::string name) : Object(std::move(name)) {}

    // Empty (with a logged error naming what is wrong) when the text is not a controller.
    static Ref<AnimatorController> Parse(std::string name, std::string_view json);
    // The controller stored as the text asset `assetName` of an open bundle.
    static Ref<AnimatorController> Load(AssetBundle& bundle, std::string_view assetName);

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorLayerData> layers;

    // Index of a parameter by name; -1 when none.
    int FindParameter(std::string_view name) const;
};

}  // namespace engine

/*
 * Turns a JSON text into an AnimatorController. Parse reads the parameters first, then each
 * layer's states, default state and transitions, because the later parts refer to the earlier ones
 * by name and are checked against them. Small typed readers supply defaults and throw on a wrong
 * type; one catch in Parse turns a failure into a logged error and an empty result, so a
 * half-filled controller is not handed out. Load fetches the text from a bundle and passes it to
 * Parse.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Derives from std::runtime_error so that the catch in Parse handles it together with the JSON
// library's own exceptions.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key and a null both give the fallback; any other non-text value is an error. find() on
// an entry that is not an object finds nothing, so such an entry reads as if its fields were
// missing.
std::string Str(const Json& j, const char* key, const std::string& fallback = {}) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw ParseError(std::string("\"") + key + "\" is not text");
    return it->get<std::string>();
}

float Num(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    // Lets a Bool or Trigger parameter write its default as true or false.
    if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
    if (!it->is_number()) throw ParseError(std::string("\"") + key + "\" is not a number");
    return it->get<float>();
}

// Stricter than Num: the numbers 0 and 1 are refused.
bool Flag(const Json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) throw ParseError(std::string("\"") + key + "\" is not true or false");
    return it->get<bool>();
}

// Returns a reference, so the shared empty list is static and `j` must outlive the caller's loop.
const Json& List(const Json& j, const char* key) {
    static const Json empty = Json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw ParseError(std::string("\"") + key + "\" is not a list");
    return *it;
}

// Names must match exactly, including case; anything else rejects the whole controller.
AnimatorControllerParameterType ParamType(const std::string& s) {
    if (s == "Float") return AnimatorControllerParameterType::Float;
    if (s == "Int") return AnimatorControllerParameterType::Int;
    if (s == "Bool") return AnimatorControllerParameterType::Bool;
    if (s == "Trigger") return AnimatorControllerParameterType::Trigger;
    throw ParseError("unknown parameter type \"" + s + "\"");
}

AnimatorConditionMode Mode(const std::string& s) {
    if (s == "If") return AnimatorConditionMode::If;
    if (s == "IfNot") return AnimatorConditionMode::IfNot;
    if (s == "Greater") return AnimatorConditionMode::Greater;
    if (s == "Less") return AnimatorConditionMode::Less;
    if (s == "Equals") return AnimatorConditionMode::Equals;
    if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
    throw ParseError("unknown condition mode \"" + s + "\"");
}

}  // namespace

// With duplicate names the first state wins, so a later one cannot be reached by name.
int AnimatorLayerData::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The index also addresses the parameter's current value in an Animator's params_, which keeps
// this order.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Ref<AnimatorController> AnimatorController::Parse(std::string name, std::string_view text) {
    // Copies the name instead of moving it, because the catch below still needs it.
    auto c = std::make_shared<AnimatorController>(name);
    try {
        Json doc = Json::parse(text);
        if (!doc.is_object()) throw ParseError("the text is not a JSON object");
        for (const Json& p : List(doc, "parameters")) {
            AnimatorControllerParameter param;
            param.name = Str(p, "name");
            if (param.name.empty()) throw ParseError("a parameter has no name");
            param.type = ParamType(Str(p, "type", "Float"));
            // One number feeds all three defaults: 2.5 becomes 2.5 as float, 2 as int and true as
            // bool. A trigger with a non-zero default starts out set.
            float d = Num(p, "default", 0.0f);
            param.defaultFloat = d;
            param.defaultInt = static_cast<int>(d);
            param.defaultBool = d != 0.0f;
            param.nameHash = Animator::StringToHash(param.name);
            c->parameters.push_back(std::move(param));
        }
        for (const Json& l : List(doc, "layers")) {
            AnimatorLayerData layer;
            layer.name = Str(l, "name", "Base Layer");
            layer.defaultWeight = Num(l, "weight", 1.0f);
            for (const Json& s : List(l, "states")) {
                AnimatorStateData st;
                st.name = Str(s, "name");
                if (st.name.empty()) throw ParseError("a state of layer \"" + layer.name + "\" has no name");
                st.tag = Str(s, "tag");
                st.length = Num(s, "length", 1.0f);
                // Zero is allowed, and the negated test would refuse NaN as well as negative
                // values.
                if (!(st.length >= 0.0f)) throw ParseError("state \"" + st.name + "\" has a negative length");
                st.speed = Num(s, "speed", 1.0f);
                st.speedParameter = Str(s, "speedParameter");
                st.loop = Flag(s, "loop", false);
                for (const Json& e : List(s, "events")) {
                    AnimationEventInfo ev;
                    ev.time = Num(e, "time", 0.0f);
                    ev.functionName = Str(e, "function");
                    ev.stringParameter = Str(e, "string");
                    ev.floatParameter = Num(e, "float", 0.0f);
                    ev.intParameter = static_cast<int>(Num(e, "int", 0.0f));
                    st.events.push_back(std::move(ev));
                }
                st.shortNameHash = Animator::StringToHash(st.name);
                st.fullPathHash = Animator::StringToHash(layer.name + "." + st.name);
                st.tagHash = Animator::StringToHash(st.tag);
                layer.states.push_back(std::move(st));
            }
            std::string def = Str(l, "defaultState");
            // Without a name the first state is used. Index 0 is also stored for a layer that has
            // no states, which is why Animator::Update skips such a layer before indexing.
            layer.defaultState = def.empty() ? 0 : layer.FindState(def);
            if (layer.defaultState < 0) throw ParseError("default state \"" + def + "\" does not exist");
            for (const Json& t : List(l, "transitions")) {
                AnimatorTransitionData tr;
                std::string from = Str(t, "from", "Any"), to = Str(t, "to");
                tr.from = from == "Any" ? AnimatorTransitionData::kAnyState : layer.FindState(from);
                tr.to = to == "Exit" ? AnimatorTransitionData::kExit : layer.FindState(to);
                // kAnyState and FindState's not-found result are both -1, so only the text tells
                // "Any" from an unknown name. For the same reason a state called "Any" cannot be
                // named as a source.
                if (from != "Any" && tr.from < 0) throw ParseError("transition from unknown state \"" + from + "\"");
                if (to != "Exit" && tr.to < 0) throw ParseError("transition to unknown state \"" + to + "\"");
                tr.duration = Num(t, "duration", 0.25f);
                tr.fixedDuration = Flag(t, "fixedDuration", true);
                tr.offset = Num(t, "offset", 0.0f);
                tr.hasExitTime = Flag(t, "hasExitTime", false);
                tr.exitTime = Num(t, "exitTime", 1.0f);
                for (const Json& cj : List(t, "conditions")) {
                    AnimatorCondition cond;
                    cond.parameter = Str(cj, "parameter");
                    // Checked here, against the parameters already read, so that a misspelled name
                    // is reported while parsing instead of becoming a condition that never holds.
                    if (c->FindParameter(cond.parameter) < 0) {
                        throw ParseError("condition on unknown parameter \"" + cond.parameter + "\"");
                    }
                    cond.mode = Mode(Str(cj, "mode", "If"));
                    cond.threshold = Num(cj, "threshold", 0.0f);
                    tr.conditions.push_back(std::move(cond));
                }
                layer.transitions.push_back(std::move(tr));
            }
            c->layers.push_back(std::move(layer));
        }
    } catch (const std::exception& ex) {
        Log::Error("Animator controller '" + name + "' is not valid: " + ex.what() + ".");
        return {};
    }
    return Ref<AnimatorController>(c);
}

Ref<AnimatorController> AnimatorController::Load(AssetBundle& bundle, std::string_view assetName) {
    auto text = bundle.LoadAsset<TextAsset>(assetName);
    if (!text) {
        Log::Error("Animator controller '" + std::string(assetName) + "' is not in bundle '" + bundle.name() + "'.");
        return {};
    }
    // The asset name becomes the controller's name. Parse logs its own errors, so an empty result
    // needs no further message here.
    return Parse(std::string(assetName), text->text());
}

}  // namespace engine

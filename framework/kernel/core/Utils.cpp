/*
 * Gathers stateless helpers for placing and finding scene objects, converting loosely typed values
 * and drawing random numbers. The object helpers accept null references and answer with an empty
 * reference or do nothing, so calls can be chained without checks in between. Int and Long share
 * ConvertWhole, which reports failure by its return value and leaves the logging to them. A failed
 * conversion gives 0, so a caller cannot tell it from a real 0 except by the log.
 */
#include "framework/kernel/core/Utils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/cs/Format.h"
#include "engine/cs/Math.h"
#include "engine/cs/Parse.h"
#include "engine/input/Input.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

void Utils::SetParent(const Ref<GameObject>& parent, const Ref<GameObject>& child, bool reset) {
    if (!parent || !child) return;
    // The false keeps the local position, rotation and scale as they are, so without reset the
    // child moves along with its new parent.
    child->transform()->SetParent(parent->transform(), false);
    if (!reset) return;
    child->transform()->SetLocalPosition(engine::Vector3::zero());
    child->transform()->SetLocalRotation(engine::Quaternion::identity());
    child->transform()->SetLocalScale(engine::Vector3::one());
    child->SetLayer(parent->layer());
}

Ref<GameObject> Utils::NewSceneObject(const Ref<GameObject>& parent, const std::string& name) {
    Ref<GameObject> go = GameObject::Create();
    if (!name.empty()) go->SetName(name);
    // With a null parent SetParent returns at once, and the new object stays without a parent.
    SetParent(parent, go, true);
    return go;
}

Ref<GameObject> Utils::AddChildByGUI(const Ref<GameObject>& parent, const Ref<GameObject>& prefab) {
    Ref<GameObject> clone = GameObject::Instantiate(prefab);
    if (clone && parent) SetParent(parent, clone, true);
    return clone;
}

Ref<GameObject> Utils::Child(const Ref<Transform>& transform, std::string_view name) {
    if (!transform) return {};
    Ref<Transform> found = transform->Find(name);
    return found ? found->gameObject() : Ref<GameObject>();
}

Ref<GameObject> Utils::Peer(const Ref<Transform>& transform, std::string_view name) {
    if (!transform || !transform->parent()) return {};
    // A sibling is found as a child of the shared parent, so an object at the top of the scene has
    // no peers here.
    return Child(transform->parent(), name);
}

Ref<GameObject> Utils::Peer(const Ref<GameObject>& go, std::string_view name) {
    return go ? Peer(go->transform(), name) : Ref<GameObject>();
}

void Utils::ClearChild(const Ref<Transform>& transform) {
    if (!transform) return;
    // Counting down keeps the remaining indices valid even if a destroyed child were to leave the
    // list at once.
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(transform->GetChild(i)->gameObject());
    }
}

bool Utils::IsClickOnUI() {
    // Without a touch there is no position to test, so the answer is false before GetTouch(0) is
    // reached.
    if (engine::Input::touchCount() <= 0) return false;
    engine::Vector2 p = engine::Input::GetTouch(0).position;
    return GameFrameHooks::Current().isPointerOverUI(p.x, p.y);
}

void Utils::LogForMat(std::string_view format, const std::vector<std::string>& texts) {
    std::vector<engine::cs::FormatArg> args(texts.begin(), texts.end());
    CLog::LogFrame(engine::cs::FormatList(format, args));
}

std::string Utils::Uid(std::string_view text) {
    auto pos = text.rfind('_');
    // Text without an underscore comes back whole, and text that ends in one gives an empty
    // string: "item_" becomes "".
    return std::string(pos == std::string_view::npos ? text : text.substr(pos + 1));
}

namespace {
// Convert.ToInt64(object): numbers round half to even, texts parse, empty is 0.
bool ConvertWhole(const engine::Box& value, int64_t min, int64_t max, int64_t& out) {
    // The result is cleared first, so an empty box succeeds with 0.
    out = 0;
    if (value.IsEmpty()) return true;
    if (const std::string* text = value.TryGet<std::string>()) {
        bool ok = false;
        int64_t v = engine::cs::ConvertToInt64(*text, ok);
        // Text that parses but does not fit is refused rather than clipped: "3000000000" fails for
        // Int.
        if (!ok || v < min || v > max) return false;
        out = v;
        return true;
    }
    if (const bool* b = value.TryGet<bool>()) {
        out = *b ? 1 : 0;
        return true;
    }
    double d = 0;
    if (value.TryConvert(d)) {
        // NaN compares false with both bounds, so it would pass the range test below and reach the
        // cast.
        if (!std::isfinite(d)) return false;
        double r = engine::cs::Round(d);
        if (r < static_cast<double>(min) || r > static_cast<double>(max)) return false;
        out = static_cast<int64_t>(r);
        return true;
    }
    int64_t whole = 0;
    if (value.TryConvert(whole) && whole >= min && whole <= max) {
        out = whole;
        return true;
    }
    return false;
}
}  // namespace

int32_t Utils::Int(const engine::Box& value) {
    int64_t v = 0;
    // The 32-bit limits passed here make the narrowing cast at the end lossless.
    if (!ConvertWhole(value, INT32_MIN, INT32_MAX, v)) {
        CLog::Error("Utils.Int: the value '", value.ToString(), "' is not a 32-bit number; using 0");
        return 0;
    }
    return static_cast<int32_t>(v);
}

int64_t Utils::Long(const engine::Box& value) {
    int64_t v = 0;
    if (!ConvertWhole(value, INT64_MIN, INT64_MAX, v)) {
        CLog::Error("Utils.Long: the value '", value.ToString(), "' is not a 64-bit number; using 0");
        return 0;
    }
    return v;
}

float Utils::Float(const engine::Box& value) {
    float f = 0.0f;
    if (const std::string* text = value.TryGet<std::string>()) {
        bool ok = false;
        f = static_cast<float>(engine::cs::ConvertToDouble(*text, ok));
        if (!ok) {
            CLog::Error("Utils.Float: the text '", *text, "' is not a number; using 0");
            return 0.0f;
        }
    } else if (!value.IsEmpty()) {
        double d = 0;
        if (!value.TryConvert(d)) {
            CLog::Error("Utils.Float: the value '", value.ToString(), "' is not a number; using 0");
            return 0.0f;
        }
        f = static_cast<float>(d);
    }
    // Rounding is done in double and narrowed afterwards: 1.239 becomes 1.24.
    return static_cast<float>(engine::cs::Round(static_cast<double>(f), 2));
}

int Utils::Random(int min, int max) { return engine::Random::Range(min, max); }

float Utils::Random(float min, float max) { return engine::Random::Range(min, max); }

int Utils::RandomId(int min, int max, const std::vector<int>* used) {
    int v = Random(min, max);
    // With no list of used values the first draw stands.
    if (!used || used->empty()) return v;
    // Bounded: a range with no free value would otherwise draw for ever.
    for (int guard = 0; guard < 100000 && std::find(used->begin(), used->end(), v) != used->end(); ++guard) {
        v = Random(min, max);
    }
    // If the 100000 redraws run out, the last draw is returned even though it is in the list. With
    // min 1, max 4 and used {1, 3}, drawing goes on until 2 comes up.
    return v;
}

}  // namespace GameFrame

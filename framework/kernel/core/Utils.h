#pragma once
// Utils: small scene-object and value helpers shared by the framework and the games.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Box.h"

namespace GameFrame {

class Utils {
public:
    // Puts child under parent without keeping its world position; with reset, the child
    // sits at the parent's origin with identity rotation, unit scale and the parent's layer.
    static void SetParent(const engine::Ref<engine::GameObject>& parent, const engine::Ref<engine::GameObject>& child,
                          bool reset);
    static engine::Ref<engine::GameObject> NewSceneObject(const engine::Ref<engine::GameObject>& parent,
                                                          const std::string& name);
    static engine::Ref<engine::GameObject> AddChildByGUI(const engine::Ref<engine::GameObject>& parent,
                                                         const engine::Ref<engine::GameObject>& prefab);
    static engine::Ref<engine::GameObject> Child(const engine::Ref<engine::Transform>& transform, std::string_view name);
    static engine::Ref<engine::GameObject> Peer(const engine::Ref<engine::Transform>& transform, std::string_view name);
    static engine::Ref<engine::GameObject> Peer(const engine::Ref<engine::GameObject>& go, std::string_view name);
    // Destroys every child's object, last to first (at the end of the frame).
    static void ClearChild(const engine::Ref<engine::Transform>& transform);
    // Whether a UI element lies under the first touch.
    static bool IsClickOnUI();
    static void LogForMat(std::string_view format, const std::vector<std::string>& texts);
    // The part after the last underscore ("item_12_7" -> "7").
    static std::string Uid(std::string_view text);
    // Loose conversions: numbers round half to even, numeric texts are parsed, empty gives 0.
    static int32_t Int(const engine::Box& value);
    static int64_t Long(const engine::Box& value);
    // The value as a float, rounded to two decimals (halves to even).
    static float Float(const engine::Box& value);
    static int Random(int min, int max);
    static float Random(float min, float max);
    // A value in [min, max) not in `used`; the caller leaves at least one value free.
    static int RandomId(int min, int max, const std::vector<int>* used);
    template <class T>
    static engine::Ref<T> FindInParents(const engine::Ref<engine::GameObject>& go) {
        if (!go) return {};
        if (auto own = go->GetComponent<T>()) return own;
        for (engine::Transform* t = go->transform()->parentRaw(); t; t = t->parentRaw()) {
            if (auto c = t->GetComponent<T>()) return c;
        }
        return {};
    }
    // Hook the bundle loaders call on every loaded object; nothing to do here.
    static void ResetShader(const engine::Ref<engine::Object>&) {}
};

}  // namespace GameFrame

/*
 * Static wrappers that forward to the engine's destroy and clone calls. Both Destroy overloads do
 * nothing for a null reference, while the two one-argument Instantiate overloads hand theirs to
 * the engine unchecked. The overload with a position and rotation clones through one of those two
 * and then places the copy.
 */
#pragma once
// GlobalEngineAPI: null-safe destruction and cloning of engine objects.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GameFrame {

class GlobalEngineAPI {
public:
    static void Destroy(const engine::Ref<engine::Object>& obj) {
        if (obj) engine::Object::Destroy(obj);
    }
    static void Destroy(const engine::Ref<engine::Object>& obj, float delaySeconds) {
        if (obj) engine::Object::Destroy(obj, delaySeconds);
    }
    static engine::Ref<engine::GameObject> Instantiate(const engine::Ref<engine::GameObject>& original) {
        return engine::GameObject::Instantiate(original);
    }
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static engine::Ref<T> Instantiate(const engine::Ref<T>& original) {
        return engine::GameObject::Instantiate(original);
    }
    template <class T>
    static engine::Ref<T> Instantiate(const engine::Ref<T>& original, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
        engine::Ref<T> copy = Instantiate(original);
        // Without a copy there is no transform to place, so the null reference goes back to the
        // caller.
        if (!copy) return copy;
        engine::Ref<engine::Transform> t = copy->transform();
        t->SetPosition(position);
        t->SetRotation(rotation);
        return copy;
    }
};

}  // namespace GameFrame

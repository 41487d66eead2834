/*
 * Builds named scene objects from a position, size and layer, and logs the contact callbacks they
 * receive. A box gets a collider alone, while a ball gets a sphere collider plus a body, so each
 * builder returns the component tests adjust next. A recorder attached to either appends strings
 * to one list, which tests read directly or tally by kind.
 */
#pragma once
// Small scene builders shared by the physics tests.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

inline Ref<BoxCollider> MakeBox(const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0) {
    auto go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    auto box = go->AddComponent<BoxCollider>();
    // Full edge lengths, not half sizes: height 1 centred at y -0.5 puts the top face at y 0.
    box->size = size;
    return box;
}

inline Ref<Rigidbody> MakeBall(const std::string& name, const Vector3& pos, float radius = 0.5f, int layer = 0) {
    auto go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    go->AddComponent<SphereCollider>()->radius = radius;
    return go->AddComponent<Rigidbody>();
}

// Records every contact callback its object receives, as "<Kind> <other name>".
class ContactRecorder : public Behaviour {
public:
    std::vector<std::string> events;
    // Written on collision enter only; stay, exit and trigger callbacks leave it as it was.
    Collision lastCollision;
    bool destroySelfOnEnter = false;
    bool destroyOtherOnEnter = false;

    void OnCollisionEnter(const Collision& c) override {
        Record("CollisionEnter", c.gameObject);
        lastCollision = c;
        // Comes last because it may destroy this recorder's own object; the event and the copy
        // must be stored by then.
        Act(c.gameObject);
    }
    void OnCollisionStay(const Collision& c) override { Record("CollisionStay", c.gameObject); }
    void OnCollisionExit(const Collision& c) override { Record("CollisionExit", c.gameObject); }
    void OnTriggerEnter(const Ref<Collider>& other) override {
        Record("TriggerEnter", other->gameObject());
        Act(other->gameObject());
    }
    void OnTriggerStay(const Ref<Collider>& other) override { Record("TriggerStay", other->gameObject()); }
    void OnTriggerExit(const Ref<Collider>& other) override { Record("TriggerExit", other->gameObject()); }

    int Count(const std::string& kind) const {
        int n = 0;
        // The added space makes the kind match whole: "Collision" does not count "CollisionEnter
        // Ground".
        for (const auto& e : events) n += e.rfind(kind + " ", 0) == 0 ? 1 : 0;
        return n;
    }

private:
    void Record(const char* kind, const Ref<GameObject>& other) {
        events.push_back(std::string(kind) + " " + (other ? other->name() : std::string("?")));
    }
    void Act(const Ref<GameObject>& other) {
        if (destroySelfOnEnter) Object::DestroyImmediate(gameObject());
        if (destroyOtherOnEnter && other) Object::DestroyImmediate(other);
    }
};

}  // namespace engine::testing

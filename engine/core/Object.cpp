/*
 * Gives engine objects their identity and routes their destruction. Each constructor, the copy one
 * included, draws a fresh instance id. Destroy queues the object with the running engine, or
 * destroys it at once when there is none. An empty or already destroyed Ref is ignored, because
 * Ref's bool test covers both.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Instance ids start at 1 so that 0 never names a live object.
int32_t NextInstanceId() {
    static int32_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()) {}
Object::Object(std::string name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(NextInstanceId()) {}
Object::~Object() = default;

void Object::Destroy(const Ref<Object>& obj, float delaySeconds) {
    if (!obj) return;
    if (Engine* e = Engine::Current()) {
        e->QueueDestroy(obj, delaySeconds);
    } else {
        DestroyImmediate(obj);
    }
}

void Object::DestroyImmediate(const Ref<Object>& obj) {
    if (!obj) return;
    // OnObjectDestroy runs before the flag is set here; a false return skips the flag.
    if (obj->OnObjectDestroy()) obj->MarkDestroyed();
}

void Object::DontDestroyOnLoad(const Ref<Object>& obj) {
    Engine* e = Engine::Current();
    if (!obj || !e) return;
    if (auto go = obj.As<GameObject>()) {
        e->MarkPersistent(*go);
    } else if (auto c = obj.As<Component>()) {
        if (auto owner = c->gameObject()) e->MarkPersistent(*owner);
    }
}

}  // namespace engine

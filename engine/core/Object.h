#pragma once
// Object: base of everything the scene owns (scene objects, components) and of
// loaded assets. It has a name, a unique instance id and a destroyed flag that
// every Ref<T> consults.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: fresh id, not destroyed. Used by Instantiate.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int32_t GetInstanceID() const { return instanceId_; }

    bool IsDestroyed() const { return destroyed_; }
    bool IsAlive() const { return !destroyed_; }

    // Destroys at the end of the current frame (or after `delaySeconds` of scaled time).
    static void Destroy(const Ref<Object>& obj, float delaySeconds = 0.0f);
    // Destroys now: callbacks run and the object tests as empty on return.
    static void DestroyImmediate(const Ref<Object>& obj);
    // Keeps a scene object (or a component's object) alive across single scene loads.
    static void DontDestroyOnLoad(const Ref<Object>& obj);

    template <class T>
    Ref<T> SelfRef() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

protected:
    // Runs the object's own destruction; subclasses release what they own.
    // Returning false refuses the destruction (the object stays alive).
    virtual bool OnObjectDestroy() { return true; }
    friend class Engine;
    friend class GameObject;
    void MarkDestroyed() { destroyed_ = true; }

private:
    std::string name_;
    int32_t instanceId_;
    bool destroyed_ = false;
};

template <class T>
bool Ref<T>::ObjectIsAlive(const Object* o) {
    return o->IsAlive();
}

}  // namespace engine

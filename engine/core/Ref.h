#pragma once
// Ref<T>: how code holds engine objects (scene objects, components, assets).
//
// A Ref is a strong handle: the memory of the object stays while any Ref to it
// exists, so plain fields of a destroyed object remain readable. A destroyed
// object nevertheless tests as empty:
//
//   Ref<GameObject> go = GameObject::Create("Panel");
//   Object::DestroyImmediate(go);
//   if (!go) { /* taken */ }
//   go->name();   // still "Panel"
//
// operator-> on a Ref that holds no object at all is a programming error.
#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : p_(other.Shared()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(std::shared_ptr<U> p) : p_(std::move(p)) {}

    // True when an object is held and it has not been destroyed.
    explicit operator bool() const { return p_ && IsAliveObject(p_.get()); }
    // True when no object is held at all (destroyed objects are still held).
    bool IsNull() const { return !p_; }

    T* operator->() const {
        assert(p_ && "Ref holds no object");
        return p_.get();
    }
    T& operator*() const {
        assert(p_ && "Ref holds no object");
        return *p_;
    }
    T* get() const { return p_.get(); }
    const std::shared_ptr<T>& Shared() const { return p_; }
    void Reset() { p_.reset(); }

    // Checked down-cast; an empty Ref when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(p_));
    }

    // Two Refs are equal when they hold the same object; like the engine this
    // mirrors, a destroyed object also equals nullptr.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(p_.get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return !static_cast<bool>(*this); }

private:
    static bool IsAliveObject(const T* p) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return ObjectIsAlive(static_cast<const Object*>(p));
        } else {
            return true;
        }
    }
    static bool ObjectIsAlive(const Object* o);

    std::shared_ptr<T> p_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.get()); }
};

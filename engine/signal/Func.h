#pragma once
// Func<R, Args...>: a single-target delegate returning R. Action<Args...> is
// Func<void, Args...>.
//
//   Func<int, int> twice = [](int v) { return v * 2; };
//   Action<int> onScore(this, &ScoreView::OnScore);   // bound to a method
//   Action<int> viaRef(ref, &ScoreView::OnScore);    // Ref<T> or shared_ptr<T>
//   if (onScore == viaRef) { ... }                   // same method, same object
//
// Identity: delegates bound to the same method of the same object are equal,
// however they were made; a delegate made from a lambda or functor equals only
// its own copies; a free function delegate equals one made from the same
// function; empty delegates are equal to each other.
//
// Receivers: a shared_ptr or Ref receiver is held weakly, and so is a raw
// pointer to an engine::Object that a shared_ptr owns. Once such a receiver is
// gone or destroyed (IsAlive() false), IsTargetAlive() is false and invoking
// does nothing. Any other raw receiver must outlive the delegate. Invoking an
// empty delegate does nothing and returns R{}. A Func must not be reassigned or
// destroyed by its own call (copy it first); Event is safe for that.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {

// One address per type, to tell apart method and function pointers of different types.
template <class T>
inline char delegateTypeTag = 0;

inline uint64_t NextCallableId() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}

template <class T>
const void* IdentityAddress(T* p) {
    // The most-derived address, so a receiver seen through different bases stays one object.
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(p);
    } else {
        return static_cast<const void*>(p);
    }
}

}  // namespace detail

template <class R, class... Args>
class Func {
public:
    using ResultType = R;

    Func() = default;
    Func(std::nullptr_t) {}

    // From a lambda, functor or free function pointer. A null function pointer gives an empty delegate.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Func> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) Func(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
            D fp = f;
            if (fp == nullptr) return;
            static_assert(sizeof(D) <= sizeof(key_));
            std::memcpy(key_.data(), &fp, sizeof(D));
            typeTag_ = &detail::delegateTypeTag<D>;
            kind_ = Kind::Function;
            fn_ = fp;
        } else {
            kind_ = Kind::Callable;
            callableId_ = detail::NextCallableId();
            fn_ = std::forward<F>(f);
        }
    }

    // Bound to `method` of `*object`; `object` must outlive the delegate unless it
    // is an engine::Object owned by a shared_ptr. A null object gives an empty delegate.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T*, Args...> Func(T* object,
                                                                                                   M method) {
        if (object == nullptr || method == nullptr) return;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
            const Object* o = object;
            engineObject_ = o;
            std::weak_ptr<const Object> w = o->weak_from_this();
            if (!w.expired()) {
                weak_ = w;
                weakTracked_ = true;
            }
        }
        Bind(object, method);
    }

    // Bound to `method` of a shared receiver, held weakly.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T*, Args...> Func(
        const std::shared_ptr<T>& object, M method) {
        if (!object || method == nullptr) return;
        weak_ = object;
        weakTracked_ = true;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) engineObject_ = object.get();
        Bind(object.get(), method);
    }

    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T*, Args...> Func(
        const Ref<T>& object, M method)
        : Func(object.Shared(), method) {}

    // True when the delegate has a target (even one that has since been destroyed).
    explicit operator bool() const { return kind_ != Kind::Empty; }

    // False for an empty delegate and for one whose weakly held receiver is gone or destroyed.
    bool IsTargetAlive() const {
        if (kind_ == Kind::Empty) return false;
        if (weakTracked_ && weak_.expired()) return false;
        return engineObject_ == nullptr || engineObject_->IsAlive();
    }

    R Invoke(Args... args) const {
        if (kind_ == Kind::Empty) return Neutral();
        // Keeps a shared receiver alive for the length of the call.
        std::shared_ptr<const void> keep;
        if (weakTracked_) {
            keep = weak_.lock();
            if (!keep) return Neutral();
        }
        if (engineObject_ != nullptr && !engineObject_->IsAlive()) return Neutral();
        return fn_(std::forward<Args>(args)...);
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

    friend bool operator==(const Func& a, const Func& b) {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
            case Kind::Empty:
                return true;
            case Kind::Callable:
                return a.callableId_ == b.callableId_;
            case Kind::Function:
                return a.typeTag_ == b.typeTag_ && a.key_ == b.key_;
            case Kind::Method:
                return a.object_ == b.object_ && a.typeTag_ == b.typeTag_ && a.key_ == b.key_;
        }
        return false;
    }
    friend bool operator==(const Func& a, std::nullptr_t) { return !a; }

private:
    enum class Kind : uint8_t { Empty, Callable, Function, Method };

    static R Neutral() {
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            return R{};
        }
    }

    template <class T, class M>
    void Bind(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 16>),
                      "member pointer larger than expected");
        std::memcpy(key_.data(), &method, sizeof(M));
        typeTag_ = &detail::delegateTypeTag<M>;
        object_ = detail::IdentityAddress(object);
        kind_ = Kind::Method;
        fn_ = [object, method](Args... args) -> R {
            return static_cast<R>(std::invoke(method, object, std::forward<Args>(args)...));
        };
    }

    std::function<R(Args...)> fn_;
    std::weak_ptr<const void> weak_;
    const Object* engineObject_ = nullptr;
    const void* object_ = nullptr;
    const void* typeTag_ = nullptr;
    uint64_t callableId_ = 0;
    // Bytes of the method or function pointer; compared for identity.
    std::array<unsigned char, 16> key_{};
    Kind kind_ = Kind::Empty;
    bool weakTracked_ = false;
};

template <class... Args>
using Action = Func<void, Args...>;

}  // namespace engine

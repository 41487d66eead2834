#pragma once
// StackPool<T>: reusable elements, handed out last released first; makes a new one when none
// is idle. ListPool and HashSetPool stand on it.
//
//   StackPool<Buffer> pool(nullptr, [](Buffer& b) { b.Clear(); });
//   Buffer* b = pool.Get(); ... pool.Release(b);
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/Log.h"

namespace GameFrame {

template <class T>
class StackPool {
public:
    using Callback = std::function<void(T&)>;

    StackPool(Callback onGet, Callback onRelease)
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    // The pool keeps what it made; an element lives until the pool goes.
    T* Get() {
        T* element;
        if (stack_.empty()) {
            owned_.push_back(std::make_unique<T>());
            element = owned_.back().get();
            ++countAll_;
        } else {
            element = stack_.back();
            stack_.pop_back();
        }
        if (onGet_) onGet_(*element);
        return element;
    }

    // An element this pool did not make is refused with an error.
    void Release(T* element) {
        if (!Owns(element)) {
            engine::Log::Error("StackPool: the released element does not belong to this pool.");
            return;
        }
        if (!stack_.empty() && stack_.back() == element) {
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
        }
        if (onRelease_) onRelease_(*element);
        stack_.push_back(element);
    }

    int32_t countAll() const { return countAll_; }
    int32_t countInactive() const { return static_cast<int32_t>(stack_.size()); }
    int32_t countActive() const { return countAll_ - countInactive(); }

private:
    bool Owns(const T* element) const {
        for (const std::unique_ptr<T>& own : owned_) {
            if (own.get() == element) return true;
        }
        return false;
    }

    std::vector<T*> stack_;
    std::vector<std::unique_ptr<T>> owned_;
    Callback onGet_;
    Callback onRelease_;
    int32_t countAll_ = 0;
};

}  // namespace GameFrame

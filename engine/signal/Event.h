#pragma once
// Event<Args...>: an ordered list of Action<Args...> handlers, the multicast
// delegate of the scripting API this engine mirrors.
//
//   Event<int> onScore;
//   onScore += Action<int>(this, &ScoreView::OnScore);
//   onScore.Invoke(10);                                  // in connection order
//   onScore -= Action<int>(this, &ScoreView::OnScore);   // removes the last equal entry
//
// Invoke works on the list as it was when the call started (snapshot, as C#
// multicast delegates do): handlers added during the call run from the next
// call on, and handlers removed or cleared during the call still run in this
// one. A handler whose receiver is destroyed is skipped, and pruned from the
// list at the next Invoke or change. Copies are independent lists.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/signal/Func.h"
#include "engine/signal/ScopedConnection.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    Event() = default;
    Event(std::nullptr_t) {}
    // An event holding one handler, as assigning a delegate to a multicast field does.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Event> && std::is_constructible_v<Handler, F>)
        Event(F&& handler) {
        Add(Handler(std::forward<F>(handler)));
    }
    Event(const Event& other) : handlers_(other.handlers_) {}
    Event(Event&& other) noexcept : handlers_(std::move(other.handlers_)) {}
    // Connections made on this event stay with this object; they do not follow copies or moves.
    Event& operator=(const Event& other) {
        handlers_ = other.handlers_;
        return *this;
    }
    Event& operator=(Event&& other) noexcept {
        handlers_ = std::move(other.handlers_);
        return *this;
    }
    Event& operator=(std::nullptr_t) {
        Clear();
        return *this;
    }

    // Appends a handler; empty delegates are ignored.
    void Add(Handler handler);
    // Appends the handler unless an equal live one is already in the list.
    void AddUnique(Handler handler);
    // Removes the last entry equal to `handler`; false when there is none.
    bool Remove(const Handler& handler);
    bool RemoveFirst(const Handler& handler);
    void Clear() { handlers_.reset(); }
    bool Contains(const Handler& handler) const;
    // Number of handlers whose receivers are alive.
    int Count() const;
    explicit operator bool() const { return Count() > 0; }

    // Calls every live handler in connection order with the same arguments.
    void Invoke(Args... args);
    void operator()(Args... args) { Invoke(args...); }

    // Adds the handler and returns a connection that removes it when destroyed.
    [[nodiscard]] ScopedConnection Connect(Handler handler);

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

private:
    using List = std::vector<Handler>;

    // The list to change in place: shared lists (an Invoke in progress, or a
    // copy of this event) are cloned first.
    List& Mutable();
    void PruneDead();

    std::shared_ptr<List> handlers_;
    // Lets connections tell whether this event still exists.
    std::shared_ptr<char> lifetime_;
};

template <class... Args>
using MulticastAction = Event<Args...>;

template <class... Args>
typename Event<Args...>::List& Event<Args...>::Mutable() {
    if (!handlers_) {
        handlers_ = std::make_shared<List>();
    } else if (handlers_.use_count() > 1) {
        handlers_ = std::make_shared<List>(*handlers_);
    }
    return *handlers_;
}

template <class... Args>
void Event<Args...>::PruneDead() {
    if (!handlers_) return;
    bool anyDead = false;
    for (const Handler& h : *handlers_) {
        if (!h.IsTargetAlive()) {
            anyDead = true;
            break;
        }
    }
    if (!anyDead) return;
    List& list = Mutable();
    std::erase_if(list, [](const Handler& h) { return !h.IsTargetAlive(); });
}

template <class... Args>
void Event<Args...>::Add(Handler handler) {
    if (!handler) return;
    PruneDead();
    Mutable().push_back(std::move(handler));
}

template <class... Args>
void Event<Args...>::AddUnique(Handler handler) {
    if (Contains(handler)) return;
    Add(std::move(handler));
}

template <class... Args>
bool Event<Args...>::Remove(const Handler& handler) {
    PruneDead();
    if (!handlers_) return false;
    for (size_t i = handlers_->size(); i-- > 0;) {
        if ((*handlers_)[i] == handler) {
            List& list = Mutable();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

template <class... Args>
bool Event<Args...>::RemoveFirst(const Handler& handler) {
    PruneDead();
    if (!handlers_) return false;
    for (size_t i = 0; i < handlers_->size(); ++i) {
        if ((*handlers_)[i] == handler) {
            List& list = Mutable();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

template <class... Args>
bool Event<Args...>::Contains(const Handler& handler) const {
    if (!handlers_) return false;
    for (const Handler& h : *handlers_) {
        if (h == handler && h.IsTargetAlive()) return true;
    }
    return false;
}

template <class... Args>
int Event<Args...>::Count() const {
    if (!handlers_) return 0;
    int n = 0;
    for (const Handler& h : *handlers_) {
        if (h.IsTargetAlive()) ++n;
    }
    return n;
}

template <class... Args>
void Event<Args...>::Invoke(Args... args) {
    PruneDead();
    // Holding the list keeps it unchanged for this call: changes made by
    // handlers clone it. Nothing below touches `this`, which a handler may destroy.
    std::shared_ptr<List> snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& h : *snapshot) {
        h.Invoke(args...);
    }
}

template <class... Args>
ScopedConnection Event<Args...>::Connect(Handler handler) {
    if (!handler) return {};
    if (!lifetime_) lifetime_ = std::make_shared<char>(0);
    Add(handler);
    return ScopedConnection(lifetime_, [this, handler] { Remove(handler); });
}

}  // namespace engine

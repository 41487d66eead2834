#pragma once
// Routine: a resumable routine hosted by a Behaviour, written as a C++20 coroutine.
//
//   Routine Blink() {
//       for (int i = 0; i < 3; ++i) {
//           image->SetEnabled(!image->enabled());
//           co_await WaitForSeconds(0.5f);
//       }
//   }
//   Coroutine c = StartCoroutine(Blink());   // runs up to the first co_await now
//
// Waits: `co_await nullptr` or NextFrame() (one frame), WaitFrames(n),
// WaitForSeconds (scaled), WaitForSecondsRealtime, WaitForEndOfFrame,
// WaitForFixedUpdate, WaitUntil / WaitWhile (checked at once, then each frame),
// another Routine (started as a child; the parent resumes no earlier than the
// next frame after the child ends), a Coroutine handle, an AsyncOperation, or a Task.
// A routine ends with its host (destroyed, or its object deactivated), when
// stopped, or when it throws (the error is logged).
//
// g++ 12: never hold a reference to a temporary across co_await; copy it into a local.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

class Behaviour;
class AsyncOperation;
struct RoutineState;

namespace detail {
struct WaitNone {};
struct WaitUntilFrame {
    int frame;
};
struct WaitScaledTime {
    double until;
    int frame;
};
struct WaitRealTime {
    double until;
    int frame;
};
struct WaitEndOfFrame {
    int frame;
};
struct WaitFixed {
    int fixedStep;
};
struct WaitPredicate {
    std::function<bool()> ready;
    int frame;
};
struct WaitRoutine {
    std::shared_ptr<RoutineState> other;
    int frame;
};
struct WaitAsync {
    std::shared_ptr<AsyncOperation> op;
    int frame;
};
using Wait = std::variant<WaitNone, WaitUntilFrame, WaitScaledTime, WaitRealTime, WaitEndOfFrame, WaitFixed,
                          WaitPredicate, WaitRoutine, WaitAsync>;
}  // namespace detail

struct NextFrame {};
struct WaitFrames {
    int count;
};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
// g++ 12 mishandles closures created inside a co_await expression: a lambda with captures
// written there is destroyed twice. Build the condition in a named local first
// (WaitUntil ready{[p] { ... }}; co_await ready;); captureless lambdas are fine inline. The
// constructor (rather than aggregate initialisation, which has the same fault for a named
// lambda) takes the condition by reference.
struct WaitUntil {
    template <class F>
        requires std::is_invocable_r_v<bool, F&>
    WaitUntil(F&& f) : predicate(std::forward<F>(f)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    template <class F>
        requires std::is_invocable_r_v<bool, F&>
    WaitWhile(F&& f) : predicate(std::forward<F>(f)) {}
    std::function<bool()> predicate;
};

class Coroutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(h_); }
    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

// Where the promise keeps what the routine waits for. Awaiting anything sets it.
struct Routine::promise_type {
    detail::Wait wait;
    RoutineState* state = nullptr;
    bool immediate = false;  // the last awaited thing was already complete

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Suspend {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    Suspend await_transform(std::nullptr_t);
    Suspend await_transform(NextFrame);
    Suspend await_transform(WaitFrames w);
    Suspend await_transform(WaitForSeconds w);
    Suspend await_transform(WaitForSecondsRealtime w);
    Suspend await_transform(WaitForEndOfFrame);
    Suspend await_transform(WaitForFixedUpdate);
    Suspend await_transform(WaitUntil w);
    Suspend await_transform(WaitWhile w);
    Suspend await_transform(Routine&& child);
    Suspend await_transform(const Coroutine& other);
    Suspend await_transform(const std::shared_ptr<AsyncOperation>& op);
    // Tasks and anything else awaitable on its own: polled each frame (see Task.h).
    template <class A>
        requires requires(A a) { a.IsCompleted(); }
    auto await_transform(A&& awaitable);
};

// The scheduler's record of one running routine.
struct RoutineState {
    Routine::Handle handle;
    Behaviour* host = nullptr;
    std::string name;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    ~RoutineState();
    void DestroyFrame();
};

// A handle to a started routine: stop it, or wait on it from another routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return !state_ || state_->done; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const Coroutine& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

template <class A>
    requires requires(A a) { a.IsCompleted(); }
auto Routine::promise_type::await_transform(A&& awaitable) {
    struct Awaiter {
        std::decay_t<A> inner;
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        decltype(auto) await_resume() { return inner.GetResult(); }
    };
    std::decay_t<A> copy = std::forward<A>(awaitable);
    bool done = copy.IsCompleted();
    if (!done) {
        auto probe = copy;
        wait = detail::WaitPredicate{[probe]() { return probe.IsCompleted(); }, -1};
    }
    return Awaiter{std::move(copy), done};
}

}  // namespace engine

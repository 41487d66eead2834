#pragma once
// Task<T>: the awaitable result of an asynchronous operation, for code written
// in async / await form.
//
//   Task<int> LoadCount() {
//       co_await Delay(0.5f);          // resumes on the main loop, in a later frame
//       co_return 3;
//   }
//   Task<> Run() { int n = co_await LoadCount(); ... }
//
// A task starts running inside the call that creates it. Awaiting a task that
// is already complete continues at once; otherwise the awaiting task resumes on
// the main loop (during a frame) after the awaited one completes. An exception
// is logged where it happens and rethrown to whoever awaits the task.
// Fire-and-forget is fine: the coroutine frame frees itself when it ends; frames
// still suspended when the engine shuts down are destroyed then.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

namespace detail {

// Alive while a task's coroutine frame exists; continuations check it.
struct TaskLife {};

struct Continuation {
    std::coroutine_handle<> handle;
    std::weak_ptr<TaskLife> life;
    bool checked = false;  // false: resume unconditionally (not a Task frame)
};

// Schedules `c` on the main loop (now, when no engine runs).
void PostContinuation(Continuation c);
void RegisterTaskFrame(std::coroutine_handle<> h);
void UnregisterTaskFrame(std::coroutine_handle<> h);
void LogTaskException(std::exception_ptr e);

template <class V>
struct TaskState {
    bool done = false;
    std::optional<V> value;
    std::exception_ptr error;
    std::vector<Continuation> continuations;

    void Complete() {
        done = true;
        auto pending = std::move(continuations);
        continuations.clear();
        for (auto& c : pending) PostContinuation(std::move(c));
    }
};

template <class P>
Continuation MakeContinuation(std::coroutine_handle<P> h) {
    Continuation c{h, {}, false};
    if constexpr (requires(P& p) { p.life; }) {
        c.life = h.promise().life;
        c.checked = true;
    }
    return c;
}

}  // namespace detail

template <class T>
class TaskCompletionSource;

template <class T = void>
class [[nodiscard]] Task {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using State = detail::TaskState<Value>;

    struct PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();
        std::shared_ptr<detail::TaskLife> life = std::make_shared<detail::TaskLife>();
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() {
            detail::LogTaskException(std::current_exception());
            state->error = std::current_exception();
            state->Complete();
        }
    };
    struct PromiseVoid : PromiseBase {
        void return_void() {
            this->state->value.emplace();
            this->state->Complete();
        }
    };
    struct PromiseValue : PromiseBase {
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
            this->state->Complete();
        }
    };
    struct promise_type : std::conditional_t<std::is_void_v<T>, PromiseVoid, PromiseValue> {
        promise_type() { detail::RegisterTaskFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
        ~promise_type() { detail::UnregisterTaskFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Task get_return_object() { return Task(this->state); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return !state_ || state_->done; }
    bool IsFaulted() const { return state_ && state_->error; }
    // The result of a completed task; rethrows its exception. An empty or
    // unfinished task yields a default value.
    decltype(auto) GetResult() const {
        if (state_ && state_->error) std::rethrow_exception(state_->error);
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            static const T empty{};
            if (!state_ || !state_->value) return static_cast<const T&>(empty);
            return static_cast<const T&>(*state_->value);
        }
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            state->continuations.push_back(detail::MakeContinuation(h));
        }
        auto await_resume() {
            if (state && state->error) std::rethrow_exception(state->error);
            if constexpr (std::is_void_v<T>) {
                return;
            } else {
                if (!state || !state->value) return T{};
                return T(*state->value);
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

    static Task FromResult(Value v) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(v));
        s->done = true;
        return Task(std::move(s));
    }
    static Task Completed() { return FromResult(Value{}); }

private:
    std::shared_ptr<State> state_;
};

// The producer side of a task that some other code completes (a callback, a timer).
template <class T = void>
class TaskCompletionSource {
public:
    using Value = typename Task<T>::Value;
    TaskCompletionSource() : state_(std::make_shared<typename Task<T>::State>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsCompleted() const { return state_->done; }
    // Completes the task once; later calls return false and change nothing.
    bool SetResult(Value v = Value{}) {
        if (state_->done) return false;
        state_->value.emplace(std::move(v));
        state_->Complete();
        return true;
    }
    bool SetException(std::exception_ptr e) {
        if (state_->done) return false;
        state_->error = e;
        state_->Complete();
        return true;
    }

private:
    std::shared_ptr<typename Task<T>::State> state_;
};

// Completes after `seconds` of scaled time (or real time when unscaled).
Task<> Delay(float seconds, bool unscaled = false);
// Completes in the next frame.
Task<> Yield();
// Completes when every task has completed.
Task<> WhenAll(std::vector<Task<>> tasks);

namespace detail {
// Destroys task frames that are still suspended (engine shutdown).
void DestroySuspendedTaskFrames();
int SuspendedTaskFrameCount();
}  // namespace detail

}  // namespace engine

/*
 * Turns each co_await in a routine into a record of what it waits for. An await_transform overload
 * either reports the awaited thing as ready, so the coroutine runs straight on, or stores a wait
 * in the promise and suspends; resuming is left to the holder of the handle. Deadlines and frame
 * numbers are read from the running engine's clock at the moment of the await, with 0 when there
 * is none.
 */
#include "engine/core/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
int Frame() {
    Engine* e = Engine::Current();
    return e ? e->clock().frameCount : 0;
}
const Clock* ClockOf() {
    Engine* e = Engine::Current();
    return e ? &e->clock() : nullptr;
}
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The old frame has to go before its handle is overwritten, or nothing could free it.
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    std::string where = state && !state->name.empty() ? " '" + state->name + "'" : std::string();
    std::string host = state && state->host ? " on '" + state->host->name() + "'" : std::string();
    try {
        // Rethrows the exception in flight to learn its type. Both catches swallow it, so the
        // coroutine goes on to its final suspend.
        throw;
    } catch (const std::exception& ex) {
        Log::Error("Routine" + where + host + " ended with an error: " + ex.what());
    } catch (...) {
        Log::Error("Routine" + where + host + " ended with an unknown error.");
    }
}

using Suspend = Routine::promise_type::Suspend;

Suspend Routine::promise_type::await_transform(std::nullptr_t) {
    wait = detail::WaitUntilFrame{Frame() + 1};
    return {false};
}

Suspend Routine::promise_type::await_transform(NextFrame) { return await_transform(nullptr); }

Suspend Routine::promise_type::await_transform(WaitFrames w) {
    // A count below 1 still waits one frame: at frame 10, a count of 0 stores 11 and a count of 3
    // stores 13.
    wait = detail::WaitUntilFrame{Frame() + std::max(1, w.count)};
    return {false};
}

Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
    const Clock* c = ClockOf();
    wait = detail::WaitScaledTime{(c ? c->time : 0.0) + w.seconds, Frame()};
    return {false};
}

Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    const Clock* c = ClockOf();
    wait = detail::WaitRealTime{(c ? c->realtimeSinceStartup : 0.0) + w.seconds, Frame()};
    return {false};
}

Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = detail::WaitEndOfFrame{Frame()};
    return {false};
}

Suspend Routine::promise_type::await_transform(WaitForFixedUpdate) {
    const Clock* c = ClockOf();
    wait = detail::WaitFixed{c ? c->fixedStepCount : 0};
    return {false};
}

Suspend Routine::promise_type::await_transform(WaitUntil w) {
    // An empty predicate counts as met, so the routine doesn't suspend.
    if (!w.predicate || w.predicate()) return {true};
    wait = detail::WaitPredicate{std::move(w.predicate), Frame()};
    return {false};
}

Suspend Routine::promise_type::await_transform(WaitWhile w) {
    if (!w.predicate || !w.predicate()) return {true};
    auto p = std::move(w.predicate);
    // Negating the condition lets both kinds of wait share WaitPredicate; p is captured by value
    // because the lambda outlives this call.
    wait = detail::WaitPredicate{[p]() { return !p(); }, Frame()};
    return {false};
}

Suspend Routine::promise_type::await_transform(Routine&& child) {
    Engine* e = Engine::Current();
    if (!e || !state || !state->host || !child.IsValid()) return {true};
    // The child runs under the parent's host. Release gives up the frame, so the Routine's
    // destructor won't destroy it as well.
    Coroutine c = e->StartRoutine(state->host, std::string(), child.Release());
    wait = detail::WaitRoutine{c.state(), Frame()};
    return {false};
}

Suspend Routine::promise_type::await_transform(const Coroutine& other) {
    if (!other.IsValid()) return {true};
    wait = detail::WaitRoutine{other.state(), Frame()};
    return {false};
}

Suspend Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& op) {
    if (!op) return {true};
    wait = detail::WaitAsync{op, Frame()};
    return {false};
}

RoutineState::~RoutineState() { DestroyFrame(); }

void RoutineState::DestroyFrame() {
    if (handle) {
        // Clearing the handle first means a nested call, made while the frame's locals are
        // destroyed, finds nothing to destroy twice.
        auto h = std::exchange(handle, {});
        h.destroy();
    }
}

}  // namespace engine

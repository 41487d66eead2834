/*
 * Resumes awaiting tasks through the engine's queue, tracks live coroutine frames, and builds
 * Delay, Yield and WhenAll on top of that. A frame's address enters the set with its promise and
 * leaves with it, so shutdown can destroy the frames that never ran to their end.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace detail {

namespace {
std::unordered_set<void*>& LiveFrames() {
    static std::unordered_set<void*> frames;
    return frames;
}

// A posted continuation may outlive its frame, and resuming a destroyed frame is undefined; the
// promise owns the life token, so an expired one means the frame is gone.
void ResumeIfAlive(const Continuation& c) {
    if (c.checked && c.life.expired()) return;
    c.handle.resume();
}
}  // namespace

void PostContinuation(Continuation c) {
    if (Engine* e = Engine::Current()) {
        e->Post([c]() { ResumeIfAlive(c); });
    } else {
        ResumeIfAlive(c);
    }
}

void RegisterTaskFrame(std::coroutine_handle<> h) { LiveFrames().insert(h.address()); }

void UnregisterTaskFrame(std::coroutine_handle<> h) { LiveFrames().erase(h.address()); }

int SuspendedTaskFrameCount() { return static_cast<int>(LiveFrames().size()); }

void DestroySuspendedTaskFrames() {
    // Destroying one frame can release others; take them one at a time.
    while (!LiveFrames().empty()) {
        void* address = *LiveFrames().begin();
        // Erased before destroy(), whose promise destructor erases the same address again; that
        // second erase finds nothing.
        LiveFrames().erase(LiveFrames().begin());
        std::coroutine_handle<>::from_address(address).destroy();
    }
}

void LogTaskException(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Task ended with an error: ") + ex.what());
    } catch (...) {
        Log::Error("Task ended with an unknown error.");
    }
}

}  // namespace detail

Task<> Delay(float seconds, bool unscaled) {
    TaskCompletionSource<> tcs;
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("Delay: no engine is running; the delay completes at once.");
        tcs.SetResult();
        return tcs.GetTask();
    }
    // The lambda's copy of tcs shares its state with the returned task, so either may outlive the
    // other.
    e->AddTimer(std::max(0.0f, seconds), unscaled, [tcs]() mutable { tcs.SetResult(); });
    return tcs.GetTask();
}

Task<> Yield() { return Delay(0.0f, true); }

// The tasks are already running, so awaiting them in turn costs only the longest: delays of 1, 3
// and 2 seconds finish after about 3, not 6.
Task<> WhenAll(std::vector<Task<>> tasks) {
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            // Already logged where it happened; WhenAll still waits for the rest.
        }
    }
}

}  // namespace engine

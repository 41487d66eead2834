#pragma once
// StaticState: resets of process-wide state (singletons, switches, caches) that must not
// outlive one run of the engine. A fresh engine after a destroyed one starts from scratch,
// as a restarted app would; tests rely on it for isolation.
//
//   // In the singleton's .cpp file:
//   ENGINE_RESET_WITH_ENGINE(TimeModule::ResetForTests);
#include <functional>

namespace engine {

class StaticState {
public:
    // Adds a reset; every engine runs them all, in registration order, when it is destroyed.
    static void OnReset(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine

#define ENGINE_RESET_CONCAT2(a, b) a##b
#define ENGINE_RESET_CONCAT(a, b) ENGINE_RESET_CONCAT2(a, b)
#define ENGINE_RESET_WITH_ENGINE(fn)                                                  \
    namespace {                                                                       \
    const bool ENGINE_RESET_CONCAT(engineResetRegistered_, __LINE__) =                \
        (::engine::StaticState::OnReset([] { fn(); }), true);                         \
    }

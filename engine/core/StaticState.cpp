/*
 * Keeps one process-wide list of reset callbacks and runs it in registration order, logging a
 * std::exception from one reset so that the rest still run.
 */
#include "engine/core/StaticState.h"

#include <exception>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// A function-local static, since ENGINE_RESET_WITH_ENGINE registers during static initialisation,
// possibly before a namespace-scope vector here would be constructed.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void StaticState::OnReset(std::function<void()> reset) {
    if (reset) Resets().push_back(std::move(reset));
}

void StaticState::ResetAll() {
    for (auto& r : Resets()) {
        try {
            r();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Resetting process state failed: ") + ex.what());
        }
    }
}

}  // namespace engine

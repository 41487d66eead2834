#pragma once
// HookCall: calls a hook a higher layer installs at registration, or, while it is still empty,
// logs one error line naming the hook and answers neutrally.
//
//   auto band = HookCall(GearloftHooks::listBand, "GearloftHooks::listBand");
#include <functional>
#include <type_traits>
#include <utility>

namespace Proj_Gearloft {

// Logs "hook not installed: <name>" once per hook until ResetMissingHooks.
void ReportMissingHook(const char* name);
// Lets the next start of the game report its empty hooks again.
void ResetMissingHooks();

template <class R, class... A, class... P>
R HookCall(const std::function<R(A...)>& hook, const char* name, P&&... args) {
    if (hook) return hook(std::forward<P>(args)...);
    ReportMissingHook(name);
    if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace Proj_Gearloft

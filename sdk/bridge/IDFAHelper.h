#pragma once
// IDFAHelper: the state of the tracking entry, a small reward for opening the tracking setting.
#include <cstdint>
#include <functional>
#include <string>
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

enum class IdfaAwardState : int32_t { NoIDFA = 0, NoOpenIDFA = 1, NoReceiveAward = 2, ReceiveAward = 3 };

class IDFAHelper {
public:
    static constexpr const char* EventName = "IDFAreward";

    // Sends a counter event once per install; installed by SdkServices::Install (sdk/services).
    static inline Hook<void(const std::string& event, const std::string& label)> reportEventOnlyOnce{
        "IDFAHelper::reportEventOnlyOnce", HookOwner::App};

    static IdfaAwardState RefreshState();
    // Whether the entry is to be shown for the running game.
    static bool RefreshIDFAEnterState();
    static void OnOpenClicked();
    static void ReportEntryEvent(const std::string& action);
    static void MarkOpened();
    static void ReceiveAward();

    static IdfaAwardState awardState() { return awardState_; }
    static bool entryShown() { return entryShown_; }
    static void SetAwardStateForTests(IdfaAwardState state) { awardState_ = state; }

    static void ResetForTests();

private:
    static inline IdfaAwardState awardState_ = IdfaAwardState::NoIDFA;
    static inline bool entryShown_ = false;
};

}  // namespace GameFrame

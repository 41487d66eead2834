#pragma once
// UIReportHooks: where windows hand their open and close reports to analytics. Empty until
// the analytics component installs its handlers (SdkServices::Install, sdk/services); an empty
// hook drops the report and is named once in the log.
//
//   UIReportHooks::openUI = [](const std::string& ui, const std::string& mode,
//                              const std::string& lastUi, const std::string& lastMode) { ... };
#include <string>

#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

struct UIReportHooks {
    // (window path, play mode or "", previous window path or "", previous mode or "").
    static inline Hook<void(const std::string&, const std::string&, const std::string&, const std::string&)> openUI{
        "UIReportHooks::openUI", HookOwner::App};
    // (window path, milliseconds shown, play mode or "").
    static inline Hook<void(const std::string&, int, const std::string&)> closeUI{"UIReportHooks::closeUI",
                                                                                  HookOwner::App};

    static void ResetForTests() {
        openUI = nullptr;
        closeUI = nullptr;
    }
};

}  // namespace GameFrame

#pragma once
// UIReportHooks: where windows hand their open and close reports to analytics. Empty until
// the analytics component installs its handlers (SdkServices::Install, sdk/services); an empty
// hook drops the report.
//
//   UIReportHooks::openUI = [](const std::string& ui, const std::string& mode,
//                              const std::string& lastUi, const std::string& lastMode) { ... };
#include <functional>
#include <string>

namespace GameFrame {

struct UIReportHooks {
    // (window path, play mode or "", previous window path or "", previous mode or "").
    static inline std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>
        openUI;
    // (window path, milliseconds shown, play mode or "").
    static inline std::function<void(const std::string&, int, const std::string&)> closeUI;

    static void ResetForTests() {
        openUI = nullptr;
        closeUI = nullptr;
    }
};

}  // namespace GameFrame

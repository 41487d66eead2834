#pragma once
// ReportExtensionGameCustom: the on-screen test panel's commands. A command is a label and an
// action taking the text the tester typed; `reporter` is the panel's log viewer object.
//
//   ReportExtensionGameCustom::AddFunction("跳过广告", [](const std::string&) { ... });
//   ReportExtensionGameCustom::Invoke("跳过广告", "");
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace GameFrame {

class ReportExtensionGameCustom {
public:
    using Command = std::function<void(const std::string& text)>;

    static void AddFunction(const std::string& label, Command action);
    // Runs the first command of that label; false when there is none.
    static bool Invoke(const std::string& label, const std::string& text);
    static const std::vector<std::pair<std::string, Command>>& Functions() { return functions_; }
    static void Clear() { functions_.clear(); }

    static inline engine::Ref<engine::GameObject> reporter;

private:
    static inline std::vector<std::pair<std::string, Command>> functions_;
};

}  // namespace GameFrame

/*
 * Keeps labelled commands in the order they were added and runs one by label.
 */
#include "games/gearloft/core/debug/ReportExtensionGameCustom.h"

namespace GameFrame {

void ReportExtensionGameCustom::AddFunction(const std::string& label, Command action) {
    functions_.emplace_back(label, std::move(action));
}

bool ReportExtensionGameCustom::Invoke(const std::string& label, const std::string& text) {
    for (const auto& [name, action] : functions_) {
        if (name != label) continue;
        // The action may itself call AddFunction or Clear, which would move or destroy the stored
        // function while it runs.
        Command copy = action;
        // An empty action still counts as found.
        if (copy) copy(text);
        return true;
    }
    return false;
}

}  // namespace GameFrame

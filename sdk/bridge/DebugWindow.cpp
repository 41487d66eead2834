/*
 * Splits a debug text at semicolons and hands the parsed id and the raw second part to the
 * itemGrant hook.
 */
#include "sdk/bridge/DebugWindow.h"

#include "engine/cs/Parse.h"
#include "engine/cs/Strings.h"

namespace GameFrame {

void DebugWindow::AddItem(const std::string& text) {
    std::vector<std::string> parts = engine::cs::Split(text, ';');
    if (parts.size() < 2) return;
    int32_t id = 0;
    if (!engine::cs::TryParseInt(parts[0], id)) return;
    itemGrant(id, parts[1]);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::DebugWindow)
REFLECT_DEFINE(::GameFrame::TestHelper)

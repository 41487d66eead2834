/*
 * Handles a press on the building: a wired click event takes precedence, otherwise the window
 * opens unless the press landed on UI.
 */
#include "games/gearloft/root/SellEnter.h"

#include "framework/kernel/core/Utils.h"
#include "games/gearloft/ui/main/MainWindowsRegistration.h"

namespace Proj_Gearloft::Sell {

void SellEnter::MouseDown() {
    if (!clickEvent.empty()) {
        ModelClick::MouseDown();
        return;
    }
    if (NeedCheck() && GameFrame::Utils::IsClickOnUI()) return;
    UI::SellWindow::Open();
}

}  // namespace Proj_Gearloft::Sell

REFLECT_DEFINE(::Proj_Gearloft::Sell::SellEnter)

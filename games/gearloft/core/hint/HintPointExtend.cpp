/*
 * Forwards hint calls to the installed hooks, so callers need not know the hint controller;
 * removal is also skipped when another game is running.
 */
#include "games/gearloft/core/hint/HintPointExtend.h"

#include "framework/kernel/core/AppSetting.h"

namespace Proj_Gearloft {

void HintPointExtend::AttachHintEvent(const Element& thisButton, int32_t guid, const engine::Box& param) {
    attachTarget(thisButton, guid, param);
}

void HintPointExtend::RemoveHintEvent(const Element& thisButton, int32_t guid) {
    if (GameFrame::AppSetting::MineGameName() != "Proj_Gearloft") return;
    if (removeTarget) removeTarget(thisButton, guid);
}

}  // namespace Proj_Gearloft

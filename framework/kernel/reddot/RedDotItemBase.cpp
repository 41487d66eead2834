/*
 * Ties a badge's lifetime to the red-dot module: it registers under its types on waking, asks
 * their triggers for its state, and withdraws when destroyed.
 */
#include "framework/kernel/reddot/RedDotItemBase.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/reddot/RedDotModule.h"

namespace GameFrame {

void RedDotItemBase::Awake() {
    SaveRedDotTyoes();
    GameFrameEntry::GetModule<RedDotModule>()->RegisterItem(redDotTypes, SelfRef<RedDotItemBase>());
}

void RedDotItemBase::CheckRedDot() {
    // Without a module the badge counts as having nothing to show and is drawn hidden.
    std::shared_ptr<RedDotModule> module = GameFrameEntry::HaveModule<RedDotModule>();
    bool show = module && module->QueryRedDot(redDotTypes, nullptr);
    RefreshRedDot(show);
    isShowRedDot = show;
}

void RedDotItemBase::OnDestroy() {
    // A badge outliving its game's modules has nothing to leave.
    if (auto module = GameFrameEntry::HaveModule<RedDotModule>()) module->UnregisterItem(this);
}

}  // namespace GameFrame

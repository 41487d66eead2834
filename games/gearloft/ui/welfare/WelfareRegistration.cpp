/*
 * Connects the reward windows to the rest of the game in two steps: their types are registered by
 * name, and lambdas are assigned to hooks that other code calls. The lambdas look up the UI module
 * when called, so installing them needs no window or module to exist yet.
 */
#include "games/gearloft/ui/welfare/WelfareRegistration.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/meta/activity/TreasureCtrl.h"
#include "games/gearloft/ui/welfare/AddupLoginUI.h"
#include "games/gearloft/ui/welfare/DayRewardUI.h"
#include "games/gearloft/ui/welfare/GiftUI.h"
#include "games/gearloft/ui/welfare/GoldSupplyUI.h"
#include "games/gearloft/ui/welfare/SevenDaysInUI.h"
#include "games/gearloft/ui/welfare/TaskWindows.h"
#include "games/gearloft/ui/welfare/TreasureUI.h"

namespace Proj_Gearloft::UI {

void RegisterWelfareWindows() {
    using namespace MainMenu;
    // FloorFx::OpenWindow looks in the type registry to choose a window's namespace, so a new
    // window of this group has to be added here too.
    engine::RegisterTypes<UnlockTreasureUI, TreasureUI, GoldSupplyUI, GiftUI, DailyTaskUI, AchievementUI, SevenDaysInUI,
                          DayRewardUI, AddupLoginUI>();
}

void InstallWelfareWindowHooks() {
    using namespace MainMenu;
    // Plain assignment replaces the earlier lambda, so installing again at each game start does
    // not stack handlers.
    TreasureCtrl::openUnlockTreasureUI = [] {
        if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->Show<UnlockTreasureUI>();
    };
    // Effects clipped to a list take the band of the open achievement list, else the daily tasks'.
    GearloftHooks::listBand = []() -> std::optional<std::pair<float, float>> {
        auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
        if (!ui) return std::nullopt;
        if (auto list = ui->GetUI<AchievementUI>()) return std::make_pair(list->GetTop(), list->GetBottom());
        if (auto list = ui->GetUI<DailyTaskUI>()) return std::make_pair(list->GetTop(), list->GetBottom());
        return std::nullopt;
    };
}

}  // namespace Proj_Gearloft::UI

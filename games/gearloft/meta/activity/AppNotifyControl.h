#pragma once
// AppNotifyControl: schedules the leave-time notifications. Off until the player presses start
// on the title panel (InitNotify); from then on every pool-wide save cancels all scheduled
// notifications and schedules the due ones again, one per priority, in ascending priority.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/activity/AppNotify.h"

namespace Proj_Gearloft {

class AppNotifyControl : public GearloftControl<AppNotifyControl> {
public:
    std::optional<std::map<int32_t, std::shared_ptr<AppNotify::NotifyBase>>> appNotifys;

    void OnInit() override { activeUpdate_ = false; }
    void OnDispose() override;

    void InitNotify();
    void SaveAppNotify();
    void CrateNotify();
    void AddNotifyByPriority(const std::shared_ptr<AppNotify::NotifyBase>& notify);
};

// Stores nothing; its save (on focus loss, quit and leaving the game) reschedules.
class AppNotifyManager : public GameFrame::DataManagerBase {
public:
    void OnInit() override {}
    void OnSave() override;
    void OnRelease() override {}
    // Whether the game has been entered from the title panel (the root fills it).
    // Installed by InstallActivityWindowHooks.
    static inline GameFrame::Hook<bool()> enteredGame{"AppNotifyManager::enteredGame", "Proj_Gearloft"};

    REFLECT(AppNotifyManager, "Proj_Gearloft.AppNotifyManager", GameFrame::DataManagerBase)
};

inline const bool appNotifyManagerDeclared = GameFrame::DataManagerPool::DeclareModel<AppNotifyManager>("Proj_Gearloft");

}  // namespace Proj_Gearloft

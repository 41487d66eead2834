/*
 * Rebuilds the set of scheduled notifications on each save once the game has been entered.
 * SaveAppNotify clears the map, CrateNotify makes a notifier per table row, and the due ones call
 * back into AddNotifyByPriority during their Init. The map that results is then sent to the SDK.
 */
#include "games/gearloft/meta/activity/AppNotifyControl.h"

#include "engine/math/Color.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_Gearloft {

void AppNotifyControl::OnDispose() {
    appNotifys.reset();
    activeUpdate_ = false;
    GearloftControl<AppNotifyControl>::OnDispose();
}

void AppNotifyControl::InitNotify() {
    appNotifys.emplace();
    activeUpdate_ = true;
}

void AppNotifyControl::SaveAppNotify() {
    if (!appNotifys || !activeUpdate_) return;
    // Cancelling comes before the due check, so a notification that is no longer due disappears
    // even when nothing replaces it.
    GameFrame::SDKToolManager::CancelUserNotificationInfoStatic();
    appNotifys->clear();
    CrateNotify();
    if (!appNotifys) return;
    for (const auto& [priority, notify] : *appNotifys) {
        if (notify) notify->Notify();
    }
}

void AppNotifyControl::CrateNotify() {
    for (const auto& [id, row] : ConfigMgr::Instance().dicAppNotify) {
        if (!row) continue;
        auto notify = AppNotify::NotifyRegistry::Create(row->className);
        // The map holds the only lasting reference: a notifier that did not register itself in
        // Init is freed here.
        if (notify) notify->Init(row->id);
    }
}

void AppNotifyControl::AddNotifyByPriority(const std::shared_ptr<AppNotify::NotifyBase>& notify) {
    if (!appNotifys || !notify || !notify->config) return;
    if (appNotifys->contains(notify->config->priority)) return;
    GameFrame::CLog::LogByColor(engine::Color::green(),
                                "进行推送: " + notify->config->className + " 时间:" + notify->notifyTimeStr);
    appNotifys->emplace(notify->config->priority, notify);
}

void AppNotifyManager::OnSave() {
    if (enteredGame && enteredGame() && AppNotifyControl::HasInstance()) AppNotifyControl::I().SaveAppNotify();
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::AppNotifyManager)

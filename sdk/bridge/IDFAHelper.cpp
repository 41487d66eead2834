/*
 * Tracks the tracking-reward entry from not opened, through reward due, to reward taken.
 * OnOpenClicked stores an opened flag, the next RefreshState consumes it and makes the reward due,
 * and ReceiveAward stores the end state. RefreshIDFAEnterState adds the online and design-mode
 * conditions that decide whether the entry shows. The state is static and in memory; only the two
 * flags go through GlobalData.
 */
#include "sdk/bridge/IDFAHelper.h"

#include "engine/core/StaticState.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/BridgeLog.h"
#include "sdk/bridge/PLXSDKManager.h"

namespace GameFrame {

namespace {

const char* StateName(IdfaAwardState state) {
    switch (state) {
        case IdfaAwardState::NoIDFA:
            return "NoIDFA";
        case IdfaAwardState::NoOpenIDFA:
            return "NoOpenIDFA";
        case IdfaAwardState::NoReceiveAward:
            return "NoReceiveAward";
        case IdfaAwardState::ReceiveAward:
            return "ReceiveAward";
    }
    return "";
}

}  // namespace

IdfaAwardState IDFAHelper::RefreshState() {
    (void)AppInfoManager::GetATTrackStateStatic();
    // The native layer gives no usable tracking answer here, so the opened flag is what moves the
    // entry on: a player who went to the settings page through the entry has earned the reward,
    // and keeps it due until it is taken.
    const bool cameBack = GlobalData::IDFAIsOpen() == 1;
    if (cameBack) ReportEntryEvent("Close");
    // The || is evaluated before the ?:, so either a return from the settings or a reward already
    // due gives NoReceiveAward.
    awardState_ = cameBack || awardState_ == IdfaAwardState::NoReceiveAward ? IdfaAwardState::NoReceiveAward
                                                                            : IdfaAwardState::NoOpenIDFA;
    // Clearing the flag makes one trip count once; awardState_ now carries the due reward.
    GlobalData::SetIDFAIsOpen(0);
    // Checked last so that a reward already taken overrides both results above.
    if (GlobalData::IDFAReceiveAward() == 1) awardState_ = IdfaAwardState::ReceiveAward;
    return awardState_;
}

bool IDFAHelper::RefreshIDFAEnterState() {
    CLog::Log("IDFA:RefreshIDFAEnterState");
    (void)AppInfoManager::GetATTrackStateStatic();
    const bool designOpen = PLXSDKManager::Instance()->GetSDKOpenFunctionState(SDKOpenFunction::DesignMode, false);
    // Only the exact text "1" turns the entry on; a missing parameter compares unequal.
    const bool paramOn =
        AppInfoManager::GetOnlineConfigParams("IDFA_Game_" + AppSetting::MineGameName()) == std::optional<std::string>("1");
    // Runs before the two early returns, so awardState_ is current even when the entry stays
    // hidden.
    RefreshState();
    if (!paramOn) {
        CLog::Log("IDFA:在线参数配置错误");
        return false;
    }
    if (!designOpen) {
        CLog::Log("IDFA:审核状态，不开启入口");
        return false;
    }
    CLog::Log(std::string("IDFA:iDFAState=") + StateName(awardState_));
    entryShown_ = awardState_ == IdfaAwardState::NoOpenIDFA || awardState_ == IdfaAwardState::NoReceiveAward;
    return entryShown_;
}

void IDFAHelper::OnOpenClicked() {
    if (awardState_ != IdfaAwardState::NoOpenIDFA) return;
    ReportEntryEvent("Click");
    (void)AppInfoManager::GetATTrackStateStatic();
    // Set before leaving for the settings page, so the next refresh recognises the return.
    GlobalData::SetIDFAIsOpen(1);
    AppInfoManager::ShowPreferences();
}

void IDFAHelper::ReportEntryEvent(const std::string& action) {
    reportEventOnlyOnce(EventName, action + "_" + AppSetting::MineGameName());
}

// Puts back the flag RefreshState cleared, so a due reward can be found again even if awardState_
// has been reset.
void IDFAHelper::MarkOpened() {
    if (awardState_ == IdfaAwardState::NoReceiveAward) GlobalData::SetIDFAIsOpen(1);
}

void IDFAHelper::ReceiveAward() {
    GlobalData::SetIDFAReceiveAward(1);
    UserDataPrefs::OnSave();
    awardState_ = IdfaAwardState::ReceiveAward;
}

void IDFAHelper::ResetForTests() {
    awardState_ = IdfaAwardState::NoIDFA;
    entryShown_ = false;
    reportEventOnlyOnce.Clear();
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::IDFAHelper::ResetForTests)

/*
 * Picks the one process row that decides how this run of the game behaves, then answers questions
 * from it. InitProcedure gathers the channel, the platform and the design-mode switch, looks up
 * the row and keeps a copy in procedureConfig. The ABProcess_ methods compare single fields of
 * that copy with enum values, so they give answers for the chosen row only after InitProcedure has
 * run. Some of them also open the level-pass window or ask the ball manager for the next ball.
 */
#include "games/pemto/root/ProcessControl.h"

#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/PemtoWindows.h"


#include "engine/math/Color.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/PLXSDKManager.h"

namespace Proj_pemto::Process {

using GameFrame::CLog;
using GameFrame::EReleasePlatform;

namespace ProcessConst {

std::string ChannelName(ABChannelType type) {
    switch (type) {
        case ABChannelType::NOAB: return "NOAB";
        case ABChannelType::channelA: return "channelA";
        case ABChannelType::channelB: return "channelB";
        case ABChannelType::channelC: return "channelC";
    }
    // A value outside the enum is possible because the channel is cast from a plain number. It is
    // shown as that number, so 5 gives "5".
    return std::to_string(static_cast<int>(type));
}

std::string PlatformName(EReleasePlatform platform) {
    switch (platform) {
        case EReleasePlatform::RPAndroid: return "RPAndroid";
        case EReleasePlatform::RPGoogle: return "RPGoogle";
        case EReleasePlatform::RPIOS: return "RPIOS";
    }
    return std::to_string(static_cast<int>(platform));
}

ChannelProcedureConfig GetChannelProcedureConfig(ABChannelType aBChannelId, EReleasePlatform eReleasePlatform) {
    const ConfigMgr& t = ConfigMgr::Instance();
    // Tries the platform's no-AB process first, then the first row of the process table, then a
    // default-built row. A null channelRow skips the first step. The result is a copy, so the
    // caller can always use it.
    auto fallback = [&](const ChannelConfig* channelRow) -> ChannelProcedureConfig {
        if (channelRow) {
            if (auto it = t.dicChannelProcedure.find(channelRow->noAB); it != t.dicChannelProcedure.end()) {
                CLog::Error("Proj_pemto: 改用平台默认流程 " + std::to_string(channelRow->noAB));
                return *it->second;
            }
        }
        if (!t.dicChannelProcedure.empty()) {
            CLog::Error("Proj_pemto: 改用第一个流程 " + std::to_string(t.dicChannelProcedure.begin()->first));
            return *t.dicChannelProcedure.begin()->second;
        }
        CLog::Error("Proj_pemto: 流程表是空的，使用默认流程");
        return ChannelProcedureConfig{};
    };
    auto channelIt = t.dicChannel.find(static_cast<int>(eReleasePlatform));
    if (channelIt == t.dicChannel.end()) {
        CLog::Error("Proj_pemto: 没有发布平台的渠道配置 " + std::to_string(static_cast<int>(eReleasePlatform)));
        // Without a channel row there is no no-AB id to try, so the search starts at the first
        // process row.
        return fallback(nullptr);
    }
    const ChannelConfig& row = *channelIt->second;
    int processId = 0;
    switch (aBChannelId) {
        case ABChannelType::NOAB: processId = row.noAB; break;
        case ABChannelType::channelA: processId = row.channelA; break;
        case ABChannelType::channelB: processId = row.channelB; break;
        case ABChannelType::channelC: processId = row.channelC; break;
        // Reached by a channel number such as 3, which matches none of the enum values. The
        // platform row is known here, so its no-AB process can still be used.
        default:
            CLog::Error("Proj_pemto: 未知的AB渠道 " + std::to_string(static_cast<int>(aBChannelId)));
            return fallback(&row);
    }
    if (auto it = t.dicChannelProcedure.find(processId); it != t.dicChannelProcedure.end()) return *it->second;
    CLog::Error("Proj_pemto: 流程表中没有流程 " + std::to_string(processId));
    // With noAB 1 and channelB 9, channel B on a table without row 9 ends up with row 1. If the
    // missing id is the noAB one itself, the second lookup fails too and the first row is taken.
    return fallback(&row);
}

}  // namespace ProcessConst

void ProcessControl::InitProcedure() {
    const EReleasePlatform platform = GameFrame::APPInfo::releasePlatform();
    const auto channel = static_cast<ABChannelType>(GameFrame::AppInfoManager::GetAppChannelId());
    // Stays false when the SDK manager is absent or not ready, which on iOS leads to process row 3
    // below.
    bool designOpen = false;
    if (auto sdk = GameFrame::PLXSDKManager::Instance(); sdk && sdk->IsInstance())
        designOpen = sdk->GetSDKOpenFunctionState(GameFrame::SDKOpenFunction::DesignMode, false);
    InitProcedure(channel, platform, designOpen);
}

void ProcessControl::InitProcedure(ABChannelType channel, EReleasePlatform platform, bool designModeOpen) {
    procedureConfig = ProcessConst::GetChannelProcedureConfig(channel, platform);
    // Runs after the normal choice, so on iOS with design mode closed row 3 replaces whatever the
    // channel selected. If row 3 is absent, the error is logged and the earlier choice stays.
    if (platform == EReleasePlatform::RPIOS && !designModeOpen) {
        CLog::LogByColor(engine::Color::green(), "当前为IOS开审核状态");
        const auto& rows = ConfigMgr::Instance().dicChannelProcedure;
        if (auto it = rows.find(3); it != rows.end()) {
            procedureConfig = *it->second;
        } else {
            CLog::Error("Proj_pemto: 流程表中没有审核流程 3");
        }
    }
    const engine::Color green = engine::Color::green();
    CLog::LogByColor(green, "当前获取到的AB测试: " + ProcessConst::ChannelName(channel));
    CLog::LogByColor(green, "当前渠道: " + ProcessConst::PlatformName(platform));
    CLog::LogByColor(green, "当前流程id: " + std::to_string(procedureConfig.id));
    CLog::LogByColor(green, "当前难度配置: " + std::to_string(procedureConfig.configMode));
}

bool ProcessControl::ABProcess_IsOpenCollection() const {
    return procedureConfig.CollectionMode == static_cast<int>(CollectionMode::Collection_Nelt3D);
}

CoinType ProcessControl::ABProcess_CoinType() const { return static_cast<CoinType>(procedureConfig.CoinType); }

int ProcessControl::ABProcess_StartTarget(int baseTargetBallId) const {
    // In StartBlock mode the target is ball 7 whatever base is passed in; otherwise the base comes
    // back unchanged.
    return procedureConfig.StartBlockMode == static_cast<int>(StartBlockMode::StartBlock) ? 7 : baseTargetBallId;
}

// A one-time read: in StartBlock mode it returns the ready flag and clears it, so a second call
// gives false until the flag is set again. In another mode it returns false and leaves the flag as
// it was.
bool ProcessControl::ABProcess_StartBlock() {
    if (procedureConfig.StartBlockMode != static_cast<int>(StartBlockMode::StartBlock)) return false;
    const bool ready = ABProcess_IsReadyStartBlock;
    ABProcess_IsReadyStartBlock = false;
    return ready;
}

bool ProcessControl::ABProcess_CountRestrictIsOpen() const {
    return procedureConfig.CountRestrict == static_cast<int>(FunctionSwift::Open);
}

bool ProcessControl::ABProcess_OverLineIsEnd() const {
    // Only the value 1 (Fail) ends the game at the line. Other values, 0 included, count as no
    // effect.
    return procedureConfig.OverLineIsEnd == static_cast<int>(DealOverLine::Fail);
}

bool ProcessControl::ABProcess_IsHaveStartProp() const {
    return procedureConfig.IsHaveStartTool == static_cast<int>(FunctionSwift::Open);
}

bool ProcessControl::ABProcess_LevelPass_ShowReward() const {
    // This test mirrors the one in ABProcess_Compound_ShowReward, so a given row opens the window
    // either for level passes or for merges, not for both. A mode other than 2 counts as level
    // passes.
    if (procedureConfig.levelInsertAdMode == static_cast<int>(LevelInsertAdMode::Target_Compound)) return false;
    PemtoWindows::Open(PemtoWindows::openPassLevelUI, "openPassLevelUI", 0, 0);
    return true;
}

void ProcessControl::ABProcess_Compound_ShowReward(int ballPointId) const {
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(ballPointId);
    // A ball without a table row, or with reward id 0, opens nothing in either mode.
    if (!row || row->getRewardId == 0) return;
    if (procedureConfig.levelInsertAdMode == static_cast<int>(LevelInsertAdMode::Target_Compound))
        PemtoWindows::Open(PemtoWindows::openPassLevelUI, "openPassLevelUI", 2, ballPointId);
}

int ProcessControl::ABProcess_GetRandomPoint() const {
    const BallPointConfig* row = nullptr;
    // The row stays null when there is no ball control, no ball manager or no pick. The first ball
    // number is then returned, so callers get a number even before the table is set up.
    if (Ball::BallControl::HasInstance() && Ball::BallControl::I().ballMgr) {
        auto& mgr = *Ball::BallControl::I().ballMgr;
        // A mode other than ThreeExist, such as an unset 0, uses the plain random pick.
        row = procedureConfig.rangePointMode == static_cast<int>(RangePointMode::ThreeExist)
                  ? mgr.GetRandomBallPoint_ThreeExist()
                  : mgr.GetRandomBallPoint_Random();
    }
    return row ? row->id : ConfigMgr::Instance().FirstBallPointId();
}

}  // namespace Proj_pemto::Process

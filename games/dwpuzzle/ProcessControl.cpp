/*
 * Picks one process row at start-up and applies it. InitChannelData looks the row up by platform
 * and channel, keeps it in curProcrssConfig, and then uses its level number to choose the table
 * that fills dicLevel. The challenge and interstitial queries read the same kept row later, so
 * their answers are defaults until InitChannelData has run.
 */
#include "games/dwpuzzle/ProcessControl.h"

#include "framework/kernel/log/CLog.h"
#include "games/dwpuzzle/ConfigHelper.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"

namespace DwPuzzle {

using GameFrame::CLog;
using ProcessConst::ChannelType;
using ProcessConst::LevelConfigType;

// Dropping the row puts the queries back to their defaults: no challenge mode, and the
// interstitial in the settle window.
void ProcessControl::OnDispose() {
    ClearInstance();
    curProcrssConfig = nullptr;
}

// Works in two lookups: the platform gives a channel row, and the channel picks one process id
// from it. For example, ChannelB on a row with noAB 1 and channelB 3 looks up process 3. A channel
// type outside A, B and C keeps noAB.
std::shared_ptr<ProcessConfig> ProcessControl::GetProcessConfig(GameFrame::EReleasePlatform releasePlatform,
                                                                ChannelType channelType) {
    auto& cfg = ConfigMgr::Instance();
    std::shared_ptr<ProcesChannelConfig> channel;
    if (auto it = cfg.dicProcesChannel.find(static_cast<int>(releasePlatform)); it != cfg.dicProcesChannel.end()) {
        channel = it->second;
    } else {
        CLog::Error("DwPuzzle: 没有发布平台的渠道流程配置，改用安卓平台：", static_cast<int>(releasePlatform));
        auto android = cfg.dicProcesChannel.find(static_cast<int>(GameFrame::EReleasePlatform::RPAndroid));
        if (android != cfg.dicProcesChannel.end()) {
            channel = android->second;
        } else if (!cfg.dicProcesChannel.empty()) {
            channel = cfg.dicProcesChannel.begin()->second;
        }
    }
    if (channel) {
        int processId = channel->noAB;
        switch (channelType) {
            case ChannelType::ChannelA: processId = channel->channelA; break;
            case ChannelType::ChannelB: processId = channel->channelB; break;
            case ChannelType::ChannelC: processId = channel->channelC; break;
            default: break;
        }
        if (auto it = cfg.dicProcess.find(processId); it != cfg.dicProcess.end()) return it->second;
        CLog::Error("DwPuzzle: 流程配置中没有流程：", processId);
    }
    // Reached when there is no channel row or its process id is unknown. The first row is the one
    // with the smallest key if the table is an ordered map.
    if (!cfg.dicProcess.empty()) return cfg.dicProcess.begin()->second;
    CLog::Error("DwPuzzle: 流程配置是空的，使用默认流程");
    auto neutral = std::make_shared<ProcessConfig>();
    // The made-up row turns challenge mode on, so an empty process table does not hide it.
    neutral->isHaveChallengeLevel = 1;
    return neutral;
}

void ProcessControl::InitChannelData() {
    const auto platform = GameFrame::APPInfo::releasePlatform();
    const ChannelType channel = ChannelType::NoAB;
    // Must be set before the log lines below, since IsOpenChallengeModel and
    // GetCurInsertADshowType read it.
    curProcrssConfig = GetProcessConfig(platform, channel);
    const engine::Color green = engine::Color::green();
    CLog::LogByColor(green, "当前发布平台为：", static_cast<int>(platform), " 渠道为：", ProcessConst::ToString(channel),
                     " 流程为：", curProcrssConfig->ProcessID);
    const auto levelType = static_cast<LevelConfigType>(curProcrssConfig->levelDate);
    CLog::LogByColor(green, "当前关卡配置：", ProcessConst::ToString(levelType));
    CLog::LogByColor(green, "开启挑战模式：", IsOpenChallengeModel() ? "True" : "False");
    CLog::LogByColor(green, "当前插屏弹出时机：", ProcessConst::ToString(GetCurInsertADshowType()));
    SetLevelConfig(levelType);
}

// Overwrites dicLevel, the working table, from one of three source tables, which stay available
// for another call. A or B is taken only when its table has rows; otherwise the main table is
// used, with an error logged unless the default was asked for.
void ProcessControl::SetLevelConfig(LevelConfigType levelConfigType) {
    auto& cfg = ConfigMgr::Instance();
    auto& level = LevelControl::I();
    level.originLevelConfig.clear();
    if (levelConfigType == LevelConfigType::LevelBConfig && !cfg.dicLevelB.empty()) {
        ConfigHelper::ReplaceConfig(cfg.dicLevel, cfg.dicLevelB);
    } else if (levelConfigType == LevelConfigType::LevelAConfig && !cfg.dicLevelA.empty()) {
        ConfigHelper::ReplaceConfig(cfg.dicLevel, cfg.dicLevelA);
    } else {
        if (levelConfigType != LevelConfigType::DefaultLevel)
            CLog::Error("DwPuzzle: 渠道关卡表是空的，使用默认关卡表");
        ConfigHelper::ReplaceConfig(cfg.dicLevel, cfg.dicLevelMain);
    }
    // Has to come last, because originLevelConfig is filled from the table chosen just above.
    ConfigHelper::ReplaceConfig(level.originLevelConfig, cfg.dicLevel);
}

bool ProcessControl::IsOpenChallengeModel() const { return curProcrssConfig && curProcrssConfig->isHaveChallengeLevel == 1; }

// Only the value 1 selects AfterClickContinue; any other number, or no row, gives InGameSettleUI.
ProcessConst::InsertADshowType ProcessControl::GetCurInsertADshowType() const {
    return curProcrssConfig && curProcrssConfig->insertADshowType == 1 ? ProcessConst::InsertADshowType::AfterClickContinue
                                                                       : ProcessConst::InsertADshowType::InGameSettleUI;
}

}  // namespace DwPuzzle

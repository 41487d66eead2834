#include "sdk/bridge/SDKToolManager.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void SDKToolManager::GoUnionGameHomeStatic() { CLog::Log("调用代理层goUnionGameHomeStatic:"); }

void SDKToolManager::ShowUnionGameStatic(int gameType, const std::string& gameName) {
    CLog::Log("调用代理层showUnionGameStatic:" + std::to_string(gameType) + "," + gameName);
}

void SDKToolManager::NotifyGameStart_Override() { CLog::Log("调用代理层notifyGameStart_Override:"); }

int SDKToolManager::GetDaysByFirstLaunch() {
    CLog::Log("调用代理层getDaysByFirstLaunch:");
    CLog::Log("结果为:[0]");
    return 0;
}

}  // namespace GameFrame

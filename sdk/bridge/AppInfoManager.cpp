#include "sdk/bridge/AppInfoManager.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

int AppInfoManager::GetSystemLanguage() {
    CLog::LogFrame("调用代理层getSystemLanguage:");
    CLog::LogFrame("结果为:[0]");
    return 0;
}

}  // namespace GameFrame

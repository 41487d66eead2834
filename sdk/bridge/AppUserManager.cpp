#include "sdk/bridge/AppUserManager.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void AppUserManager::ShowUpdateDalogStatic() { CLog::Log("调用代理层showUpdateDalogStatic:"); }

void AppUserManager::ShowShare(const std::string& defaultTitle, const std::string& url) {
    CLog::Log("调用代理层share:" + defaultTitle + "," + url);
}

}  // namespace GameFrame

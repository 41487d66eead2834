/*
 * Only logs the call; the release platform is fixed in the header.
 */
#include "framework/kernel/core/APPInfo.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void APPInfo::InitAppInfo() { CLog::Log("InitAppInfo"); }

}  // namespace GameFrame

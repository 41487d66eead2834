#include "framework/resources/assets/AssetbundleModule.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

void AssetbundleModule::Init() {
    if (!isInitialized) {
        isInitialized = true;
        CLog::LogFrame("AssetbundleModule初始化完成");
    }
    InvokeInitCompleted();
}

}  // namespace GameFrame

/*
 * Builds the bridge's log lines and sends them to CLog::LogFrame, with separate wording for the
 * facade and Android halves.
 */
#include "sdk/bridge/BridgeLog.h"

#include "engine/cs/Format.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

// Uses the C# formatter because std::to_string would write 0.5 as 0.500000.
std::string BridgeLog::Text(float value) {
    return engine::cs::ToString(value);
}

void BridgeLog::FacadeCall(std::string_view javaName, const std::string& args) {
    CLog::LogFrame("调用代理层" + std::string(javaName) + ":" + args);
}

void BridgeLog::JavaCall(std::string_view javaName, const std::string& args) {
    CLog::LogFrame("调用安卓" + std::string(javaName) + ": " + args);
}

void BridgeLog::WriteFacadeResult(const std::string& text) {
    CLog::LogFrame("结果为:[" + text + "]");
}

void BridgeLog::WriteJavaResult(const std::string& text) {
    CLog::LogFrame("返回值为：[" + text + "]");
}

}  // namespace GameFrame

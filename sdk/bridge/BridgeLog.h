#pragma once
// BridgeLog: the framework log lines of every call across the native bridge.
//
//   BridgeLog::FacadeCall("vibrateStatic", BridgeLog::Arg("milliseconds", ms) + BridgeLog::Arg("shakeLevel",
//   level));
//   // 调用代理层vibrateStatic:milliseconds[30]shakeLevel[2]
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GameFrame {

class BridgeLog {
public:
    // A value as the lines write it: "True"/"False", decimal numbers, C# float text, a null
    // text as nothing.
    static std::string Text(bool value) { return value ? "True" : "False"; }
    static std::string Text(int32_t value) { return std::to_string(value); }
    static std::string Text(int64_t value) { return std::to_string(value); }
    static std::string Text(float value);
    static std::string Text(std::string_view value) { return std::string(value); }
    static std::string Text(const char* value) { return value ? value : ""; }
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }

    // name[value]
    template <class T>
    static std::string Arg(std::string_view name, const T& value) {
        return std::string(name) + "[" + Text(value) + "]";
    }

    // "调用代理层" + name + ":" + args
    static void FacadeCall(std::string_view javaName, const std::string& args = {});
    // "调用安卓" + name + ": " + args
    static void JavaCall(std::string_view javaName, const std::string& args = {});
    // "结果为:[" + value + "]"
    template <class T>
    static void FacadeResult(const T& value) {
        WriteFacadeResult(Text(value));
    }
    // "返回值为：[" + value + "]"
    template <class T>
    static void JavaResult(const T& value) {
        WriteJavaResult(Text(value));
    }


private:
    static void WriteFacadeResult(const std::string& text);
    static void WriteJavaResult(const std::string& text);
};

}  // namespace GameFrame

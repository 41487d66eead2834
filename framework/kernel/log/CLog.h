#pragma once
// CLog: the one logger of the framework and the games. Each call joins its arguments
// (any types, see ObjectText) with ", " and writes one line to engine::Log.
//
//   CLog::Log("coins", 12, nullptr);       // "coins, 12, null" + general filter tag
//   CLog::LogFrame("模块Initialize完成");   // framework filter tag
//   CLog::Error("bad row ", id);           // always written, whatever the switch
//
// One process-wide switch (on at start) silences everything but Error.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/log/ObjectText.h"

namespace GameFrame {

namespace detail {
template <class... Args>
struct StartsWithBoxArray : std::false_type {};
template <class First, class... Rest>
struct StartsWithBoxArray<First, Rest...> : std::is_same<std::remove_cvref_t<First>, engine::BoxArray> {};
}  // namespace detail

class CLog {
public:
    static constexpr std::string_view GeneralTag = "\nCPAPI:{\"cmd\":\"Filter\" \"name\":\"MyGame\"}";
    static constexpr std::string_view FrameTag = "\nCPAPI:{\"cmd\":\"Filter\" \"name\":\"Code\"}";

    template <class... Args>
    static void Log(const Args&... args) {
        if (isShowLog_) WriteInfo(ObjectsToString(args...) + std::string(GeneralTag));
    }
    template <class... Args>
    static void LogByColor(const engine::Color& color, const Args&... args) {
        if (isShowLog_) WriteInfo(Colored(color, ObjectsToString(args...)) + std::string(GeneralTag));
    }
    template <class... Args>
    static void LogFrame(const Args&... args) {
        if (isShowLog_) WriteInfo(ObjectsToString(args...) + std::string(FrameTag));
    }
    template <class... Args>
    static void LogFrameByColor(const engine::Color& color, const Args&... args) {
        if (isShowLog_) WriteInfo(Colored(color, ObjectsToString(args...)) + std::string(FrameTag));
    }
    template <class... Args>
    static void Sys(const Args&... args) {
        if (isShowLog_) WriteInfo("<color=#FF8000>[SYS:]" + ObjectsToString(args...) + "</color>");
    }
    template <class... Args>
    static void NetLog(const Args&... args) {
        if (isShowLog_) WriteInfo("<color=#D95BA5>[NetWork:]" + ObjectsToString(args...) + "</color>");
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        if (isShowLog_) WriteWarning(ObjectsToString(args...));
    }
    template <class... Args>
    static void Error(const Args&... args) {
        WriteError(ObjectsToString(args...));
    }
    // The hook procedures call on entering and leaving; writes nothing.
    template <class... Args>
    static void LogProcedure(const Args&...) {}

    static void SetIsShowLog(bool show) { isShowLog_ = show; }
    static bool IsShowLog() { return isShowLog_; }

    // Joins the texts of the arguments with ", ".
    template <class... Args>
        requires(!detail::StartsWithBoxArray<Args...>::value)
    static std::string ObjectsToString(const Args&... args) {
        std::string text;
        [[maybe_unused]] bool first = true;
        ((text += (first ? "" : ", "), text += ObjectText(args), first = false), ...);
        return text;
    }
    // An array of boxes is the argument list itself, as a C# object[] passed to params is.
    static std::string ObjectsToString(const engine::BoxArray& args, std::string_view prefix = {});

    // "#RRGGBB" of the colour's channels, without alpha.
    static std::string ToHtmlRGB(const engine::Color& color);

    // Turns the switch back on.
    static void ResetForTests() { isShowLog_ = true; }

private:
    static std::string Colored(const engine::Color& color, const std::string& text);
    static void WriteInfo(const std::string& text);
    static void WriteWarning(const std::string& text);
    static void WriteError(const std::string& text);

    static inline bool isShowLog_ = true;
};

}  // namespace GameFrame

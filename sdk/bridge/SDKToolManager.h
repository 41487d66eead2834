#pragma once
// SDKToolManager: the device-tools facade. Here in its least form: no native layer answers
// yet, so every query gives its neutral value (as with AppSetting::IsIgnoreSDK).
#include <string>

namespace GameFrame {

class SDKToolManager {
public:
    static bool IsDebugVer() { return false; }
    static bool IsGameHomeVorixEngine() { return false; }
    static void GoUnionGameHomeStatic();
    static void ShowUnionGameStatic(int gameType, const std::string& gameName);
    static void NotifyGameStart_Override();
    static int GetDaysByFirstLaunch();
};

}  // namespace GameFrame

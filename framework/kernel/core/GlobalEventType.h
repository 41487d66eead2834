/*
 * String constants that let a sender and a listener name the same message, so a misspelt constant
 * fails to compile instead of silently reaching no handler.
 */
#pragma once
// GlobalEventType: the framework's message keys; each value equals its name.
namespace GameFrame {

struct GlobalEventType {
    // MsgDispatcher takes keys as std::string and matches them by their characters, so a listener
    // added under the literal "VideoButtonStatus" hears a send that uses this constant. Changing a
    // value cuts such literals off.
    static constexpr const char* VideoButtonStatus = "VideoButtonStatus";
    static constexpr const char* GlobalVolumeChange = "GlobalVolumeChange";
    static constexpr const char* GamePause = "GamePause";
    static constexpr const char* PreLoadStart = "PreLoadStart";
    static constexpr const char* AudioPlayStart = "AudioPlayStart";
    static constexpr const char* AudioPlayEnd = "AudioPlayEnd";
    static constexpr const char* SceneLoadOver = "SceneLoadOver";
    static constexpr const char* EnterGame = "EnterGame";
    static constexpr const char* ReadyExitGame = "ReadyExitGame";
    static constexpr const char* MineGameExitLogic = "MineGameExitLogic";
    static constexpr const char* ExitGame = "ExitGame";
    static constexpr const char* BackGameCollection = "BackGameCollection";
    static constexpr const char* AndroidBackKey = "AndroidBackKey";
    static constexpr const char* OpenUI = "OpenUI";
    static constexpr const char* CloseUI = "CloseUI";
    static constexpr const char* GameEnterNewDay = "GameEnterNewDay";
};

}  // namespace GameFrame

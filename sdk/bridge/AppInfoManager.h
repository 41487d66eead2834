#pragma once
// AppInfoManager: app info and channel, here in its least form: the neutral answers.
namespace GameFrame {

class AppInfoManager {
public:
    static int GetAppChannelId() { return 0; }
    static void SetAppChannelId(int /*channelId*/) {}
    static int GetSystemLanguage();
};

}  // namespace GameFrame

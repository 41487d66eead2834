#pragma once
// AppUserManager: the user-services facade, here in its least form (no native layer yet).
#include <string>

namespace GameFrame {

class AppUserManager {
public:
    static void ShowUpdateDalogStatic();
    static void ShowShare(const std::string& defaultTitle, const std::string& url);
};

}  // namespace GameFrame

#pragma once
// ILoginProcedure: what the user services need of the game's login procedure, which sits
// above the bridge. The procedure registers itself with AppUserManager when it initialises;
// its destruction unregisters it, so the bridge never holds a dead procedure.
#include <string>

namespace GameFrame {

class ILoginProcedure {
public:
    virtual ~ILoginProcedure();

    // True once the procedure has initialised; only then does its per-frame step run.
    virtual bool IsInstance() const = 0;
    virtual void UpdateLogin() = 0;
    virtual void OnLoginResult(const std::string& code, const std::string& userInfo) = 0;
    virtual void OnUploadCloudDataResult(const std::string& code, const std::string& key) = 0;
    virtual void OnCloudDataResult(const std::string& code, const std::string& key, const std::string& info) = 0;
};

}  // namespace GameFrame

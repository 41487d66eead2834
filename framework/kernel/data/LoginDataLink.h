#pragma once
// LoginDataLink: what the saved models need of the game's login procedure. The login services
// implement it and install DataManagerBase::loginProcedureSource; with none installed, models
// only use their local files.
#include <string>

namespace GameFrame {

class LoginDataLink {
public:
    virtual ~LoginDataLink() = default;
    // True only for a logged-in real account.
    virtual bool CanSendDataToServer() const = 0;
    virtual void UploadCloudData(const std::string& dataKey, const std::string& json) = 0;
    // The answer arrives later through DataManagerPool::OnServerData.
    virtual void RequestCloudData(const std::string& dataKey) = 0;
};

}  // namespace GameFrame

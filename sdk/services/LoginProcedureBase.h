#pragma once
// LoginProcedureBase: the login procedure, here in its least form: no account is logged in,
// so nothing may be sent to the server.
#include <string>

namespace GameFrame {

class LoginProcedureBase {
public:
    virtual ~LoginProcedureBase() = default;
    virtual bool CanSendDataToServer() const { return false; }
    virtual void UploadCloudData(const std::string& /*dataKey*/, const std::string& /*json*/) {}
    virtual void RequestCloudData(const std::string& /*dataKey*/) {}
};

}  // namespace GameFrame

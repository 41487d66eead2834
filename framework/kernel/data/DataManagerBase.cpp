/*
 * Moves one model's text between its local file and the login link, using the reflected class name
 * as the key for both.
 */
#include "framework/kernel/data/DataManagerBase.h"

namespace GameFrame {

std::string DataManagerBase::DataKey() const {
    const engine::TypeInfo* type = engine::RuntimeTypeOf(*this);
    return type ? std::string(type->Name()) : std::string();
}

LoginDataLink* DataManagerBase::SendingLogin() {
    // A null result covers both no login procedure and one that may not send, so callers need a
    // single test.
    LoginDataLink* login = loginProcedureSource();
    return login && login->CanSendDataToServer() ? login : nullptr;
}

void DataManagerBase::SaveLocalData(const std::string& json) {
    if (writeLocal) DataManagerHelper::WriteLocalData(DataKey(), json);
    if (LoginDataLink* login = SendingLogin()) login->UploadCloudData(DataKey(), json);
}

std::string DataManagerBase::ReadLocalData() {
    return DataManagerHelper::ReadLocalDataFile(DataKey());
}

void DataManagerBase::UpdataData(bool fromServer) {
    if (fromServer) {
        if (LoginDataLink* login = SendingLogin()) {
            login->RequestCloudData(DataKey());
            return;
        }
    }
    // Reached for a local request, and also when the server was asked for but no login can send.
    UpdateDataCallBack(ReadLocalData());
}

void DataManagerBase::UpdateDataCallBack(const std::string& /*json*/) {}

void DataManagerBase::ApplyServerData(const std::string& json) {
    UpdateDataCallBack(json);
    DataManagerHelper::WriteLocalData(DataKey(), json);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::DataManagerBase)

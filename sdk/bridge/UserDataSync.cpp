/*
 * Runs the login sync as a small state machine over two version tables, one for this device and
 * one for the server. SwitchUser loads the local table and requests the server's; OnServerData
 * passes that answer to the comparison, which fills the pending download and upload lists. Data
 * answers are queued and applied later by ApplyReceivedData, while OnUploadConfirmed strikes off
 * uploads. Once both lists are empty, ApplyReceivedData writes both tables out and FinishSync
 * calls the stored callback. Outside a sync, the same two paths keep the tables in step one key at
 * a time.
 */
#include "sdk/bridge/UserDataSync.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/cs/Format.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/GamePath.h"
#include "sdk/bridge/AppUserManager.h"

namespace GameFrame {

namespace {

// The data key of a server key for the log: the user part is never written.
std::string KeyForLog(const std::string& serverKey) {
    // Cuts at the first underscore, so "Bag_7_1" is logged as "Bag_***" even when the user id
    // holds an underscore itself. A key with no underscore is returned whole.
    const size_t cut = serverKey.find('_');
    return cut == std::string::npos ? serverKey : serverKey.substr(0, cut) + "_***";
}

bool Contains(const std::optional<UserDataSync::VersionTable>& table, const std::string& key) {
    return table && table->contains(key);
}

}  // namespace

// previousUserId_ can copy currentUserId_ because that member is declared first and so is
// initialised first; swapping the declarations would break this.
UserDataSync::UserDataSync() : currentUserId_(GlobalData::LoginUserID()), previousUserId_(currentUserId_) {}

// The models must be registered before SwitchUser runs: ReconcileLocalVersions treats a key
// missing from this list as obsolete and deletes its local data.
std::vector<std::string> UserDataSync::ModelKeys() const {
    std::vector<std::string> keys;
    if (const auto& models = DataManagerPool::Instance().Models()) {
        for (const auto& [type, model] : *models) {
            if (model) keys.push_back(model->DataKey());
        }
    }
    return keys;
}

// The ordered JSON type keeps dataKey ahead of versionNumber, as in
// [{"dataKey":"Bag","versionNumber":3}]. An empty list gives [].
std::string UserDataSync::ToJson(const std::vector<DataVersionRecord>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const DataVersionRecord& record : list) {
        array.push_back({{"dataKey", record.dataKey}, {"versionNumber", record.versionNumber}});
    }
    return array.dump();
}

std::optional<std::vector<DataVersionRecord>> UserDataSync::ParseVersions(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so takes the error path below.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<DataVersionRecord> list;
    bool ok = parsed.is_array();
    if (ok) {
        for (const auto& item : parsed) {
            // For an item that is not an object, parsed.end() is a mere placeholder: the test
            // below checks is_object first and stops before comparing it.
            const auto key = item.is_object() ? item.find("dataKey") : parsed.end();
            const auto number = item.is_object() ? item.find("versionNumber") : parsed.end();
            if (!item.is_object() || key == item.end() || !key->is_string() || number == item.end() ||
                !number->is_number_integer()) {
                ok = false;
                break;
            }
            // Read as 64 bits so that a number such as 3000000000 fails the range test below
            // instead of being cut down to 32 bits.
            const auto value = number->get<int64_t>();
            const std::string dataKey = key->get<std::string>();
            const bool repeated = std::any_of(list.begin(), list.end(),
                                              [&](const DataVersionRecord& r) { return r.dataKey == dataKey; });
            // One repeated key or out-of-range number rejects the whole list, so callers get a
            // complete table or none.
            if (repeated || value < INT32_MIN || value > INT32_MAX) {
                ok = false;
                break;
            }
            list.push_back({dataKey, static_cast<int32_t>(value)});
        }
    }
    if (!ok) {
        CLog::Error("Login:数据版本列表格式错误");
        return std::nullopt;
    }
    return list;
}

// Moves the game to another user, where an empty id means a guest. Guest targets finish at once
// without the server; account targets go on to load the local versions and request the server's,
// and onDone then waits for FinishSync. An id that fails the check returns before anything
// changes, and onDone is not called.
void UserDataSync::SwitchUser(const std::string& userId, bool skipGuestMerge, std::function<void()> onDone) {
    // A user id becomes a folder name: one that is not a plain name switches nothing.
    if (!userId.empty() && !GamePath::IsValidUserId(userId)) {
        CLog::Error("Login:用户ID格式错误，不切换用户数据");
        return;
    }
    onSyncDone_ = onDone;
    mergeGuestData_ = false;
    previousUserId_ = currentUserId_;
    currentUserId_ = userId;
    GlobalData::SetLoginUserID(userId);
    GamePath::Instance().UpdateMineGamePath();

    // Logging in again as the same account skips the data reset but still compares versions with
    // the server.
    if (previousUserId_ == currentUserId_) {
        if (userId.empty()) {
            if (onDone) onDone();
            return;
        }
    } else {
        DataManagerHelper::DeleteGameDataDir();
        if (userId.empty()) {
            GlobalData::SetLoginUserID("");
            DataManagerPool::Instance().SaveData(true);
            if (onDone) onDone();
            return;
        }
        // Going from "7" to "42" resets the models, so one account's data does not pass to the
        // next. Going from guest to "42" with skipGuestMerge false keeps them in memory, and the
        // server's answer decides their fate in CompareWithServerVersions.
        if (!previousUserId_.empty() || skipGuestMerge) {
            CLog::Log("Login:用户[***]是新用户 把内存中的数据重新初始化一遍");
            if (const auto& models = DataManagerPool::Instance().Models()) {
                for (const auto& [type, model] : *models) {
                    if (model) model->UpdataData(false);
                }
            }
        } else {
            CLog::Log("Login:用户[***]是新用户 检测到上一个用户是游客。触发同步游客逻辑");
            mergeGuestData_ = true;
        }
    }

    GamePath::Instance().CreateUserFolder(userId);
    const std::string text = DataManagerHelper::ReadLocalDataFile(VersionDataKey);
    VersionTable table;
    if (text.empty()) {
        CLog::Warning("Login:用户[***] 未拥有本地数据");
    } else {
        std::optional<std::vector<DataVersionRecord>> list = ParseVersions(text);
        if (!list) return;
        for (const DataVersionRecord& record : *list) table.insert({record.dataKey, record});
    }
    localVersions_ = std::move(table);
    ReconcileLocalVersions();
    CLog::Log("Login:本地数据读取完成，发送服务器数据版本下拉请求");
    AppUserManager::LoginGetUserDataStatic(DataManagerHelper::MakeServerKey(VersionDataKey, currentUserId_));
    state_ = DataSyncState::WaitServerDataVer;
}

// Makes the local table hold exactly the keys of the current models, then saves it.
void UserDataSync::ReconcileLocalVersions() {
    if (!localVersions_) localVersions_.emplace();
    const std::vector<std::string> modelKeys = ModelKeys();
    for (const std::string& key : modelKeys) {
        // Version 0 loses to a server version of 1 or more, so a key new to this device is
        // downloaded if the server has it.
        if (!localVersions_->contains(key)) localVersions_->insert({key, DataVersionRecord{key, 0}});
    }
    // The keys are copied first because erasing from the table invalidates the iterators of a loop
    // over it.
    std::vector<std::string> keys;
    for (const auto& [key, record] : *localVersions_) keys.push_back(key);
    for (const std::string& key : keys) {
        if (std::find(modelKeys.begin(), modelKeys.end(), key) == modelKeys.end()) {
            localVersions_->erase(key);
            DataManagerHelper::DeleteLocalData(key);
        }
    }
    SaveLocalVersions();
}

void UserDataSync::SaveLocalVersions() {
    localVersionList_.clear();
    if (localVersions_) {
        for (const auto& [key, record] : *localVersions_) localVersionList_.push_back(record);
    }
    const std::string text = ToJson(localVersionList_);
    CLog::Log("Login:用户本地数据版本：[" + text + "]");
    DataManagerHelper::WriteLocalData(VersionDataKey, text);
}

// Sends the server table, not the local one. Its numbers are raised by SyncVersion on a confirmed
// upload, so a key whose upload is still open keeps its old number.
void UserDataSync::UploadServerVersions() {
    serverVersionList_.clear();
    if (serverVersions_) {
        for (const auto& [key, record] : *serverVersions_) serverVersionList_.push_back(record);
    }
    AppUserManager::LoginUploadUserDataStatic(DataManagerHelper::MakeServerKey(VersionDataKey, currentUserId_),
                                              ToJson(serverVersionList_));
}

void UserDataSync::OnServerData(const std::string& serverKey, const std::string& value) {
    // The version list of any user; only the current user's counts. User ids may hold '_' or
    // even the list's own name, so the key is matched from both ends.
    if (serverKey.rfind(std::string(VersionDataKey) + "_", 0) == 0) {
        // A version list that arrives late or twice is dropped here, so it cannot restart the
        // comparison during a sync.
        if (state_ != DataSyncState::WaitServerDataVer) return;
        // With user "7" logged in, an answer for "GameDataVer_42" is ignored.
        if (DataManagerHelper::SplitServerKey(serverKey, currentUserId_) == std::string(VersionDataKey))
            CompareWithServerVersions(value);
        return;
    }
    // Save data is queued, not applied on arrival. The two queues are pushed and popped together,
    // so equal positions belong to one answer.
    receivedKeys_.push_back(serverKey);
    receivedValues_.push_back(value);
}

// Turns the server's version list into the work for this sync. Empty text means the account has no
// server data yet; a malformed list leaves the tables and the state as they were.
void UserDataSync::CompareWithServerVersions(const std::string& text) {
    VersionTable table;
    bool forcedUpload = false;
    if (!text.empty()) {
        std::optional<std::vector<DataVersionRecord>> list = ParseVersions(text);
        if (!list) return;
        for (const DataVersionRecord& record : *list) table.insert({record.dataKey, record});
        serverVersions_ = std::move(table);
        // The account already has server data, so it wins over the guest's: the models that
        // SwitchUser kept are reset now.
        if (mergeGuestData_) {
            if (const auto& models = DataManagerPool::Instance().Models()) {
                for (const auto& [type, model] : *models) {
                    if (model) model->UpdataData(false);
                }
            }
        }
    } else {
        serverVersions_ = std::move(table);
        CLog::Warning("Login:用户[***] 未拥有服务器数据");
        if (mergeGuestData_) {
            CLog::Warning("Login:服务器没有用户数据，强制同步本地数据上传");
            forcedUpload = true;
        }
    }
    // After this both tables hold the same keys, so the loops below decide by version number
    // alone.
    ReconcileServerVersions();
    pendingDownloads_.clear();
    pendingUploads_.clear();
    if (!localVersions_) localVersions_.emplace();
    if (forcedUpload) {
        CLog::Log("Login:同步游客数据到账号下");
        // Each local key is uploaded without comparing. A guest key at version 0 would equal the 0
        // just filled in for the server and would otherwise be left out.
        for (const auto& [key, record] : *localVersions_) pendingUploads_.push_back(key);
    } else {
        // The lower side is brought up to date: local 3 against server 5 downloads, local 5
        // against server 3 uploads, and equal numbers do neither. No key can land in both lists.
        for (const auto& [key, record] : *serverVersions_) {
            auto local = localVersions_->find(key);
            if (local == localVersions_->end() || local->second.versionNumber < record.versionNumber) {
                pendingDownloads_.push_back(key);
            }
        }
        for (const auto& [key, record] : *localVersions_) {
            auto server = serverVersions_->find(key);
            if (server == serverVersions_->end() || server->second.versionNumber < record.versionNumber) {
                pendingUploads_.push_back(key);
            }
        }
    }
    if (!pendingDownloads_.empty() || !pendingUploads_.empty()) {
        // Set before the pool is called, because finished keys are struck off the pending lists
        // only in this state.
        state_ = DataSyncState::Syning;
        // Copies: a model's save may confirm or bump while the pool walks the list.
        const std::vector<std::string> downloads = pendingDownloads_;
        const std::vector<std::string> uploads = pendingUploads_;
        DataManagerPool::Instance().UpdateModelsByKey(downloads);
        DataManagerPool::Instance().SaveModelsToServer(uploads);
    } else {
        CLog::Warning("Login:本地数据与服务器数据没有差异，不需要上传下载数据");
        FinishSync();
    }
}

// Fits the server table to the local one: keys unknown here are dropped, and missing ones enter at
// version 0, so a local version of 1 or more is uploaded. Must run after the local table has been
// reconciled with the models.
void UserDataSync::ReconcileServerVersions() {
    if (!serverVersions_) serverVersions_.emplace();
    std::vector<std::string> keys;
    for (const auto& [key, record] : *serverVersions_) keys.push_back(key);
    for (const std::string& key : keys) {
        if (!Contains(localVersions_, key)) serverVersions_->erase(key);
    }
    if (!localVersions_) return;
    for (const auto& [key, record] : *localVersions_) {
        if (!serverVersions_->contains(key)) serverVersions_->insert({key, DataVersionRecord{key, 0}});
    }
}

void UserDataSync::ApplyReceivedData() {
    while (!receivedKeys_.empty()) {
        const std::string key = std::move(receivedKeys_.front());
        const std::string value = std::move(receivedValues_.front());
        // The entry leaves both queues before the model is called, so answers queued during that
        // call are handled by this same loop.
        receivedKeys_.pop_front();
        receivedValues_.pop_front();
        std::optional<std::string> part = DataManagerHelper::SplitServerKey(key, currentUserId_);
        // An answer for a user who has since been switched away is discarded here.
        if (!part) continue;
        const std::string& dataKey = *part;
        DataManagerPool::Instance().OnServerData(dataKey, value);
        // The version is taken over after the data has been handed to the pool, so the local
        // number does not run ahead of its data.
        SyncVersion(dataKey, true);
        if (state_ == DataSyncState::Syning) {
            auto it = std::find(pendingDownloads_.begin(), pendingDownloads_.end(), dataKey);
            if (it != pendingDownloads_.end()) pendingDownloads_.erase(it);
        }
    }
    // Stands outside the loop because the last step may be an upload: OnUploadConfirmed empties
    // its list without finishing, and the next call here closes the sync even with no data queued.
    if (state_ == DataSyncState::Syning && pendingDownloads_.empty() && pendingUploads_.empty()) {
        state_ = DataSyncState::SynOver;
        UploadServerVersions();
        SaveLocalVersions();
        FinishSync();
    }
}

void UserDataSync::OnUploadConfirmed(const std::string& serverKey) {
    std::optional<std::string> part = DataManagerHelper::SplitServerKey(serverKey, currentUserId_);
    if (!part) return;
    const std::string dataKey = *part;
    // Runs before the state check, so a save confirmed outside a login sync also updates the
    // server table.
    SyncVersion(dataKey, false);
    if (state_ != DataSyncState::Syning) return;
    CLog::Log(engine::cs::Format("Login:需要上传的数据个数[{0}] 当前同步数据文件名称[{1}]",
                                 static_cast<int32_t>(pendingUploads_.size()), KeyForLog(serverKey)));
    // Erasing moves the next key into slot i, so i advances only when nothing was removed.
    for (size_t i = 0; i < pendingUploads_.size();) {
        if (pendingUploads_[i] == dataKey) {
            CLog::Log(engine::cs::Format("Login:找到的索引[{0}] 当前数值的长度[{1}]", static_cast<int32_t>(i),
                                         static_cast<int32_t>(pendingUploads_.size())));
            pendingUploads_.erase(pendingUploads_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Copies one key's number from the side that holds the new data to the other. With local 3 and
// server 5, a download makes local 5; with local 6 and server 5, a confirmed upload makes server
// 6. A key missing from either table is ignored.
void UserDataSync::SyncVersion(const std::string& dataKey, bool fromServer) {
    CLog::Log("Login:同步版本[" + dataKey + "]");
    if (!Contains(localVersions_, dataKey) || !Contains(serverVersions_, dataKey)) return;
    CLog::Log("Login:同步版本1[" + dataKey + "]");
    try {
        DataVersionRecord& local = localVersions_->at(dataKey);
        DataVersionRecord& server = serverVersions_->at(dataKey);
        if (fromServer) {
            local.versionNumber = server.versionNumber;
            // During a login sync the tables are written once at its end, by ApplyReceivedData; in
            // the idle state each change is written at once.
            if (state_ == DataSyncState::None) SaveLocalVersions();
        } else {
            server.versionNumber = local.versionNumber;
            if (state_ == DataSyncState::None) UploadServerVersions();
        }
    } catch (const std::exception& e) {
        CLog::Error(engine::cs::Format("Login:IsServer==[{0}]同步版本号失败", fromServer) + e.what());
    }
}

void UserDataSync::BumpDataVersion(const std::string& dataKey) {
    if (!Contains(localVersions_, dataKey)) {
        CLog::Error("Login:本地数据版本错误，未找到DataKey[" + dataKey + "]");
        return;
    }
    // Versions come from files and the server: one already at the top stays there rather than
    // wrapping round (a lower number would lose to every other copy).
    int32_t& version = localVersions_->at(dataKey).versionNumber;
    if (version == INT32_MAX) {
        CLog::Error("Login:data version of [" + dataKey + "] is at its largest value; it is kept");
        return;
    }
    // Going from 4 to 5 marks the key as newer than a server copy at 4, so the next login uploads
    // it if no upload is confirmed before then.
    version += 1;
    SaveLocalVersions();
}

void UserDataSync::FinishSync() {
    CLog::Log("Login:同步数据完成");
    // Idle before the callback, and the callback copied: it may start the next SwitchUser.
    state_ = DataSyncState::None;
    if (std::function<void()> done = onSyncDone_) done();
}

}  // namespace GameFrame

#pragma once
// UserDataSync: keeps the running game's saved models consistent between the phone and the
// server copy of a logged-in account. One version counter per data key on each side decides,
// after every login, which keys are downloaded and which uploaded; guest data can be handed
// to a newly created account. The login procedure owns the one instance, feeds it the native
// answers and calls ApplyReceivedData each frame.
//
//   sync.SwitchUser(userId, recordType != "0", [this] { FinishLogin(); });
//   sync.OnServerData(serverKey, value);        // download answer "1"
//   sync.OnUploadConfirmed(serverKey);          // upload answer "1"
//
// Neither user ids nor save texts appear in its log lines.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace GameFrame {

struct DataVersionRecord {
    std::string dataKey;
    int32_t versionNumber = 0;
};

enum class DataSyncState : int32_t { None = 0, WaitServerDataVer = 1, Syning = 2, SynOver = 3 };

class UserDataSync {
public:
    using VersionTable = tsl::ordered_map<std::string, DataVersionRecord>;
    static constexpr const char* VersionDataKey = "GameDataVer";

    // Both ids start as the stored login user id.
    UserDataSync();

    void SwitchUser(const std::string& userId, bool skipGuestMerge, std::function<void()> onDone);
    void OnServerData(const std::string& serverKey, const std::string& value);
    void OnUploadConfirmed(const std::string& serverKey);
    void ApplyReceivedData();
    void BumpDataVersion(const std::string& dataKey);

    // The version list as JSON; nullopt (logged) unless it is an array of records with
    // distinct keys.
    static std::string ToJson(const std::vector<DataVersionRecord>& list);
    static std::optional<std::vector<DataVersionRecord>> ParseVersions(const std::string& text);

    const std::string& currentUserId() const { return currentUserId_; }
    const std::string& previousUserId() const { return previousUserId_; }
    DataSyncState state() const { return state_; }
    bool mergeGuestData() const { return mergeGuestData_; }
    const std::optional<VersionTable>& localVersions() const { return localVersions_; }
    const std::optional<VersionTable>& serverVersions() const { return serverVersions_; }
    const std::vector<std::string>& pendingDownloads() const { return pendingDownloads_; }
    const std::vector<std::string>& pendingUploads() const { return pendingUploads_; }
    size_t receivedCount() const { return receivedKeys_.size(); }

private:
    void ReconcileLocalVersions();
    void SaveLocalVersions();
    void UploadServerVersions();
    void SyncVersion(const std::string& dataKey, bool fromServer);
    void CompareWithServerVersions(const std::string& text);
    void ReconcileServerVersions();
    void FinishSync();
    std::vector<std::string> ModelKeys() const;

    std::string currentUserId_;
    std::string previousUserId_;
    DataSyncState state_ = DataSyncState::None;
    std::function<void()> onSyncDone_;
    std::optional<VersionTable> localVersions_;
    std::optional<VersionTable> serverVersions_;
    std::deque<std::string> receivedKeys_;
    std::deque<std::string> receivedValues_;
    std::vector<std::string> pendingDownloads_;
    std::vector<std::string> pendingUploads_;
    bool mergeGuestData_ = false;
    std::vector<DataVersionRecord> localVersionList_;
    std::vector<DataVersionRecord> serverVersionList_;
};

}  // namespace GameFrame

#pragma once
// DataManagerBase: the saved model of one feature. Its data key is the reflected simple class
// name; its file is "<MineGameDataPath><DataKey>.txt", XXTEA-encrypted under `encryptKey`.
//
//   class PlayerManager : public GameFrame::DataManagerBase {
//   public:
//       PlayerData data;
//       void OnInit() override { data = LoadLocalRecord<PlayerData>(); }
//       void OnSave() override { SaveLocalData(GameFrame::Json::ToJson(data)); }
//       void OnRelease() override { data = {}; }
//       REFLECT(PlayerManager, "Proj_pemto.PlayerManager", GameFrame::DataManagerBase)
//   };
//   inline const bool playerManagerDeclared =
//   GameFrame::DataManagerPool::DeclareModel<PlayerManager>("Proj_pemto");
#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/LoginDataLink.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/json/Json.h"
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

class DataManagerBase {
public:
    virtual ~DataManagerBase() = default;

    // While false, saving skips the local file (upload only).
    bool writeLocal = true;

    // The simple reflected class name ("PlayerManager").
    std::string DataKey() const;

    virtual void OnInit() = 0;
    virtual void OnSave() = 0;
    virtual void OnRelease() = 0;
    // Writes the file (when writeLocal) and uploads for a logged-in real account.
    virtual void SaveLocalData(const std::string& json);
    // The decrypted file text, "" when there is none or it cannot be read (an empty file is
    // damage, moved aside as one that cannot be deciphered).
    virtual std::string ReadLocalData();
    // Asks the server (logged-in real account) or re-applies the local file.
    virtual void UpdataData(bool fromServer = true);
    virtual void UpdateDataCallBack(const std::string& json);
    // Applies the text and writes it to the file whatever writeLocal says; uploads nothing.
    void ApplyServerData(const std::string& json);

    // The local record, or a fresh R when there is none. A file that does not parse as R, or
    // holds none of its fields ("{}"), is moved aside (logged) so that the next save does not
    // destroy it; one that reads only in part (cut short, values of the wrong type, null for a
    // field that is not optional) gives what it holds and is moved aside when next saved.
    template <class R>
    R LoadLocalRecord();
    // The same path for a model that treats "no record" apart: nullopt when there is no file or
    // it does not parse (moved aside, logged); a record read only in part is given as read.
    template <class R>
    std::optional<R> ReadLocalRecord();
    // Both on the text the model has already read with ReadLocalData() (to test it for emptiness
    // or keep it), so that the file is read once: the same keeping aside and marking as above.
    template <class R>
    R LoadLocalRecord(const std::string& text);
    template <class R>
    std::optional<R> ReadLocalRecord(const std::string& text);

    // The login procedure of the running game, or null when there is none; installed by the
    // launcher's FrameworkServices::Install (app/launch).
    static inline Hook<LoginDataLink*()> loginProcedureSource{"DataManagerBase::loginProcedureSource", HookOwner::App};

    REFLECT_ROOT(DataManagerBase, "GameFrame.DataManagerBase")

private:
    static LoginDataLink* SendingLogin();
};

template <class R>
R DataManagerBase::LoadLocalRecord() {
    return LoadLocalRecord<R>(ReadLocalData());
}

template <class R>
std::optional<R> DataManagerBase::ReadLocalRecord() {
    return ReadLocalRecord<R>(ReadLocalData());
}

template <class R>
R DataManagerBase::LoadLocalRecord(const std::string& text) {
    std::optional<R> record = ReadLocalRecord<R>(text);
    if (!record) return R{};
    return std::move(*record);
}

template <class R>
std::optional<R> DataManagerBase::ReadLocalRecord(const std::string& text) {
    if (text.empty()) return std::nullopt;
    Json::ReadReport report;
    if (std::optional<R> record = Json::ToObject<R>(text, report)) {
        if (report.noFields) {
            // "{}" or an object of other keys: nothing of the record is in it.
            DataManagerHelper::KeepCorruptLocalData(
                DataKey(), report.complete ? "holds none of the record's fields" : "is cut short before its first field");
            return std::nullopt;
        }
        if (!report.clean()) {
            DataManagerHelper::MarkUncleanLocalData(
                DataKey(), report.complete ? "holds values that do not fit their fields" : "is cut short");
        }
        return record;
    }
    DataManagerHelper::KeepCorruptLocalData(DataKey(), "does not parse");
    return std::nullopt;
}

}  // namespace GameFrame

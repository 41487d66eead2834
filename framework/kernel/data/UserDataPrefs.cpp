#include "engine/core/StaticState.h"
#include "framework/kernel/data/UserDataPrefs.h"

#include <tsl/ordered_map.h>

#include <memory>

#include "engine/platform/Log.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/data/UserDataKey.h"
#include "framework/kernel/data/UserVariable.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/json/DataType.h"
#include "framework/resources/json/Json.h"

namespace GameFrame {

namespace {

using Table = tsl::ordered_map<std::string, UserVariable>;

struct Store {
    bool loaded = false;
    // Why the file on disk did not load cleanly; it is kept aside before the next save.
    std::string unclean;
    std::unique_ptr<Table> table;
};

Store& TheStore() {
    static Store store;
    return store;
}

UserVariable* Find(std::string_view key) {
    Store& store = TheStore();
    if (!store.loaded || !store.table || key.empty()) return nullptr;
    auto found = store.table->find(std::string(key));
    return found == store.table->end() ? nullptr : &found.value();
}

// Creates the entry with `build` when missing, otherwise applies `write` to it.
template <class Build, class Write>
void SetValue(std::string_view key, const Build& build, const Write& write) {
    Store& store = TheStore();
    if (!store.loaded || !store.table || key.empty()) return;
    if (UserVariable* entry = Find(key)) {
        write(*entry);
        return;
    }
    store.table->insert({std::string(key), build(std::string(key))});
}

void KeepAside(const std::string& path, std::string_view why, std::string_view then = "the store starts empty") {
    std::optional<std::string> kept = FileManager::Instance().KeepCorruptFile(path);
    CLog::Error(std::string("UserDataPrefs: ") + std::string(GameConst::UserDataFileName) + " " +
                std::string(why) + "; it was moved to [" +
                std::string(kept ? *kept : std::string("(could not be moved)")) + "] and " + std::string(then));
}

// For a file about to be replaced: a copy is kept and the file stays until its replacement
// lands, so a kill before then (a save group not yet committed) leaves the file in place.
void KeepCopyAside(const std::string& path, std::string_view why) {
    std::optional<std::string> kept = FileManager::Instance().KeepCorruptCopy(path);
    CLog::Error(std::string("UserDataPrefs: ") + std::string(GameConst::UserDataFileName) + " " + std::string(why) +
                "; it was kept aside as [" + std::string(kept ? *kept : std::string("(could not be copied)")) +
                "] and a new one is written");
}

void LoadUserData() {
    const std::string path = UserDataPrefs::FilePath();
    FileManager& files = FileManager::Instance();
    if (!files.IsFileExists(path)) return;
    const std::string text = files.ReadFileText(path, true);
    bool complete = true;
    std::unique_ptr<JsonData> tree = Json::ToObject(text, complete);
    const JsonData* list = tree && tree->type() == DataType::OBJECT
                               ? tree->Get(JsonData::Key(std::string("UserDataList")))
                               : nullptr;
    if (!list) {
        KeepAside(path, "cannot be parsed");
        return;
    }
    UserData data;
    std::vector<std::string> failed;
    Json::ReadValue(engine::ValueInfoOf<UserData>(), tree.get(), &data, "", failed);
    if (!failed.empty()) {
        CLog::Error(std::string("UserDataPrefs: ") + std::to_string(failed.size()) + " value(s) of " +
                    std::string(GameConst::UserDataFileName) + " did not fit and kept their defaults");
        TheStore().unclean = "held values that did not fit";
    }
    if (!complete) {
        CLog::Error(std::string("UserDataPrefs: ") + std::string(GameConst::UserDataFileName) +
                    " is cut short; the entries before the cut are used");
        TheStore().unclean = "was cut short";
    }
    Table& table = *TheStore().table;
    size_t keyless = 0;
    for (UserVariable& entry : data.UserDataList) {
        if (entry.Key.empty()) {
            // The store never writes one: the entry was damaged, and cannot be placed.
            ++keyless;
            continue;
        }
        std::string key = entry.Key;
        table[key] = std::move(entry);
    }
    if (keyless > 0) {
        CLog::Error(std::string("UserDataPrefs: ") + std::to_string(keyless) + " entr" + (keyless == 1 ? "y" : "ies") +
                    " of " + std::string(GameConst::UserDataFileName) + " had no key and were dropped");
        TheStore().unclean = "held entries without a key";
    }
}

}  // namespace

std::string UserDataPrefs::FilePath() {
    return GamePath::Instance().UserDataPath() + GameConst::UserDataFileName;
}

void UserDataPrefs::OnInit() {
    Store& store = TheStore();
    if (store.loaded) {
        CLog::LogFrame("UserDataPrefs已经初始化");
        return;
    }
    CLog::LogFrame("UserDataPrefs初始化");
    store.loaded = true;
    store.table = std::make_unique<Table>();
    GamePath::SetLoginUserIdSource([] { return GetString(UserDataKey::LoginUserID); });
    // Saves a kill interrupted are finished before the store and the models read them.
    FileManager::Instance().CompleteInterruptedSaves();
    LoadUserData();
}

bool UserDataPrefs::OnSave() {
    Store& store = TheStore();
    if (!store.loaded || !store.table) return false;
    UserData data;
    data.UserDataList.reserve(store.table->size());
    for (const auto& [key, entry] : *store.table) data.UserDataList.push_back(entry);
    const std::string text = Json::ToJson(data);
    const std::string path = FilePath();
    if (!store.unclean.empty()) {
        // The file on disk did not load cleanly: it is kept, not written over.
        KeepCopyAside(path, store.unclean);
        store.unclean.clear();
    }
    // Only a summary: the store holds the user id and the games' own values.
    engine::Log::Info("保存文件:" + std::string(GameConst::UserDataFileName) + " (" +
                      std::to_string(data.UserDataList.size()) + " keys, " + std::to_string(text.size()) +
                      " bytes)");
    if (!FileManager::Instance().SaveFile(path, text, true)) {
        CLog::Error(std::string("UserDataPrefs.OnSave: ") + std::string(GameConst::UserDataFileName) +
                    " could not be written; the old file is kept");
        return false;
    }
    return true;
}

bool UserDataPrefs::IsLoaded() {
    return TheStore().loaded;
}

int32_t UserDataPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const UserVariable* entry = Find(key);
    return entry ? entry->IntVar : defaultValue;
}

float UserDataPrefs::GetFloat(std::string_view key, float defaultValue) {
    const UserVariable* entry = Find(key);
    return entry ? entry->FloatVar : defaultValue;
}

std::string UserDataPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const UserVariable* entry = Find(key);
    return entry && entry->StrVar ? *entry->StrVar : std::string(defaultValue);
}

void UserDataPrefs::SetInt(std::string_view key, int32_t value) {
    SetValue(
        key, [&](std::string k) { return UserVariable::BuildVariable(std::move(k), value); },
        [&](UserVariable& entry) { entry.IntVar = value; });
}

void UserDataPrefs::SetFloat(std::string_view key, float value) {
    SetValue(
        key, [&](std::string k) { return UserVariable::BuildVariable(std::move(k), value); },
        [&](UserVariable& entry) { entry.FloatVar = value; });
}

void UserDataPrefs::SetString(std::string_view key, std::string_view value) {
    SetValue(
        key, [&](std::string k) { return UserVariable::BuildVariable(std::move(k), std::string(value)); },
        [&](UserVariable& entry) { entry.StrVar = std::string(value); });
}

bool UserDataPrefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void UserDataPrefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    if (store.table) store.table->erase(std::string(key));
}

void UserDataPrefs::DeleteAll() {
    Store& store = TheStore();
    if (store.table) store.table->clear();
}

namespace {
// The user folder follows the store's logged-in id from start-up on (none while the store is
// closed); OnInit installs the same again after a test's stand-in.
const bool loginUserIdSourceInstalled =
    (GamePath::SetLoginUserIdSource([] { return UserDataPrefs::GetString(UserDataKey::LoginUserID); }), true);
}  // namespace

void UserDataPrefs::ResetForTests() {
    Store& store = TheStore();
    store.loaded = false;
    store.unclean.clear();
    store.table.reset();
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::UserDataPrefs::ResetForTests)

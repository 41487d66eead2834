/*
 * Stores each model's record as an encrypted text file named after its data key, and keeps damaged
 * files from being lost to a later save. LocalDataPath checks the key and folder for reads, writes
 * and deletions alike, and an empty path means refusal. A file that yields no text is moved aside
 * at once. One that was read in part, or holds values out of range, is marked in UncleanFiles, and
 * the next WriteLocalData copies it aside before replacing it. The CheckSaved methods test loaded
 * values and set that same mark.
 */
#include "framework/kernel/data/DataManagerHelper.h"

#include <algorithm>
#include <climits>
#include <map>
#include <span>

#include "engine/core/StaticState.h"

#include "engine/cs/DateTime.h"
#include "engine/cs/Strings.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/XXTEAHelper.h"

namespace GameFrame {

namespace {

// Save files read uncleanly this run, by path, with the reason: kept aside before a write.
std::map<std::string, std::string>& UncleanFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

std::map<std::string, int>& ReadCounts() {
    static std::map<std::string, int> counts;
    return counts;
}

// Moves a save file aside as "<file>.corrupt-<time>" and says so, with what the model does now.
void KeepAside(const std::string& path, const std::string& dataKey, std::string_view why, std::string_view after) {
    // The path must end in dataKey plus ".txt", since the log text is cut by that length. For
    // "PlayerManager" the cut falls 13 + 4 = 17 characters before the end of the path, which
    // leaves "PlayerManager.txt.corrupt-<time>" without the folders in front.
    std::optional<std::string> kept = FileManager::Instance().KeepCorruptFile(path);
    CLog::Error(
        std::string("读取本地文件发生异常：") + dataKey + ".txt " + std::string(why) + "; it was moved aside as [" +
        (kept ? kept->substr(path.size() - dataKey.size() - 4) : std::string("(could not be moved)")) + "] and " +
        std::string(after));
}

// The same for a file about to be replaced: a copy is kept, and the file stays until its
// replacement lands, so a kill before then (a save group not yet committed) leaves it in place.
void KeepCopyAside(const std::string& path, const std::string& dataKey, std::string_view why) {
    std::optional<std::string> kept = FileManager::Instance().KeepCorruptCopy(path);
    CLog::Error(std::string("读取本地文件发生异常：") + dataKey + ".txt " + std::string(why) + "; it was kept aside as [" +
                (kept ? kept->substr(path.size() - dataKey.size() - 4) : std::string("(could not be copied)")) +
                "] and the model keeps what could be read from it");
}

// Accepts ASCII letters, digits and underscores. Dots and slashes are refused, so a key can name a
// file but cannot lead to another folder.
bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::string DataManagerHelper::LocalDataPath(const std::string& dataKey) {
    if (!IsPlainName(dataKey)) {
        CLog::Error(std::string("DataManagerHelper: data key [") + std::string(dataKey) +
                    "] is not a plain class name");
        return {};
    }
    GamePath& paths = GamePath::Instance();
    // Without a folder the path would shrink to a bare file name, so the key is refused instead.
    if (paths.MineGameDataPath().empty()) {
        CLog::Error(std::string("DataManagerHelper: there is no usable data folder for the running game; [") +
                    std::string(dataKey) + "] is not saved or read");
        return {};
    }
    std::string path = paths.MineGameDataPath() + dataKey + ".txt";
    if (!paths.IsInsideRoot(path)) {
        CLog::Error(std::string("DataManagerHelper: the save file of [") + std::string(dataKey) +
                    "] would lie outside LocalFile/");
        return {};
    }
    return path;
}

bool DataManagerHelper::WriteLocalData(const std::string& dataKey, const std::string& json) {
    const std::string path = LocalDataPath(dataKey);
    if (path.empty()) {
        CLog::Error(std::string("存储本地文件发生异常") + "[" + std::string(dataKey) + "]: no save path");
        return false;
    }
    if (json.empty()) {
        // No model writes an empty text, and an empty file reads as damage.
        CLog::Error(std::string("存储本地文件发生异常") + "[" + std::string(dataKey) +
                    "]: the text to save is empty; the old file is kept");
        return false;
    }
    if (auto unclean = UncleanFiles().find(path); unclean != UncleanFiles().end()) {
        // The reason is copied out because erasing the entry destroys the string it points to.
        const std::string why = unclean->second;
        // Dropping the mark gives one kept copy per unclean read; later saves of the same record
        // make no further copies.
        UncleanFiles().erase(unclean);
        KeepCopyAside(path, dataKey, why);
    }
    if (!FileManager::Instance().SaveFileByEncrypt(path, json, GameConst::encryptKey())) {
        CLog::Error(std::string("存储本地文件发生异常") + "[" + std::string(dataKey) +
                    "]: the file could not be written; the old file is kept");
        return false;
    }
    return true;
}

std::string DataManagerHelper::ReadLocalDataFile(const std::string& dataKey) {
    const std::string path = LocalDataPath(dataKey);
    if (path.empty()) return {};
    FileManager& files = FileManager::Instance();
    std::string text;
    // A missing file is no error: the text stays empty, nothing is moved aside and the read is not
    // counted.
    if (files.IsFileExists(path)) {
        ++ReadCounts()[dataKey];
        std::optional<std::vector<uint8_t>> bytes = files.ReadFileBytes(path);
        std::optional<std::vector<uint8_t>> plain =
            bytes ? XXTEAHelper::Decrypt(*bytes, GameConst::encryptKey()) : std::nullopt;
        // Tested before the decryption result, so that a zero-byte file is logged as empty and not
        // as undecipherable.
        if (bytes && bytes->empty()) {
            // No save is empty: an empty file is what a torn or interrupted write leaves.
            KeepCorruptLocalData(dataKey, "is empty (0 bytes)");
            return {};
        }
        if (!plain) {
            KeepCorruptLocalData(dataKey, "cannot be deciphered");
            return {};
        }
        // WriteLocalData refuses empty text, so a file that deciphers to nothing is treated as
        // damage too.
        if (plain->empty()) {
            KeepCorruptLocalData(dataKey, "deciphers to an empty text");
            return {};
        }
        text.assign(plain->begin(), plain->end());
    }
    // Sizes only: the path holds the user id and the text is the player's save.
    CLog::LogFrame(std::string("Login:读取本地数据文件=savePath:[") + std::string(dataKey) + ".txt]  str[" +
                   std::to_string(text.size()) + " bytes]");
    return text;
}

void DataManagerHelper::DeleteLocalData(const std::string& dataKey) {
    const std::string path = LocalDataPath(dataKey);
    if (path.empty()) {
        CLog::Error(std::string("删除本地文件发生异常") + "[" + std::string(dataKey) + "]: no save path");
        return;
    }
    FileManager::Instance().DelFile(path);
}

void DataManagerHelper::DeleteGameDataDir() {
    const std::string& game = AppSetting::MineGameName();
    // The name must be a known game before it is used to build a folder path. An empty name would
    // make the path the root folder itself, and the delete below would then take the data of every
    // game.
    if (!GamePath::IsKnownGameName(game)) {
        CLog::Error(std::string("DataManagerHelper.DeleteGameDataDir: [") + std::string(game) +
                    "] is not a game of this app; nothing is deleted");
        return;
    }
    GamePath& paths = GamePath::Instance();
    const std::string dir = paths.RootPath() + game;
    if (!paths.IsInsideRoot(dir)) return;
    FileManager::Instance().DeletDir(dir);
}

std::string DataManagerHelper::MakeServerKey(const std::string& dataKey, const std::string& suffix) {
    return dataKey + "_" + suffix;
}

std::optional<std::pair<std::string, std::string>> DataManagerHelper::SplitServerKey(
    const std::string& serverKey) {
    std::vector<std::string> parts = engine::cs::Split(serverKey, '_');
    // Exactly two parts are accepted: "PlayerManager_1001" splits into "PlayerManager" and "1001",
    // while "Player_Data_1001" has three parts and is refused. The overload that knows the user id
    // can handle such a key.
    if (parts.size() == 2) return std::make_pair(std::move(parts[0]), std::move(parts[1]));
    // The key carries a user id, so only its shape is logged.
    CLog::Error(std::string("服务器上的数据类Key格式错误[") + std::to_string(parts.size()) + " parts]");
    return std::nullopt;
}

std::optional<std::string> DataManagerHelper::SplitServerKey(const std::string& serverKey,
                                                            const std::string& userId) {
    // The shortest valid key is one character, an underscore and the user id. Checking this first
    // keeps the unsigned subtraction below from wrapping.
    if (userId.empty() || serverKey.size() < userId.size() + 2) return std::nullopt;
    // Cutting from the end lets the data key hold underscores. For "Player_Data_1001" and user
    // "1001" the cut is 16 - 4 - 1 = 11, the position of the last underscore, and "Player_Data"
    // remains.
    const size_t cut = serverKey.size() - userId.size() - 1;
    if (serverKey[cut] != '_' || serverKey.compare(cut + 1, std::string::npos, userId) != 0) return std::nullopt;
    std::string dataKey = serverKey.substr(0, cut);
    if (!IsPlainName(dataKey)) return std::nullopt;
    return dataKey;
}

void DataManagerHelper::MarkUncleanLocalData(const std::string& dataKey, std::string_view why) {
    const std::string path = LocalDataPath(dataKey);
    if (path.empty()) return;
    // A later mark for the same file replaces the earlier reason, so the kept copy is logged with
    // the latest one.
    UncleanFiles()[path] = std::string(why);
    CLog::Error(std::string("读取本地文件发生异常：") + std::string(dataKey) + ".txt " + std::string(why) +
                "; what could be read is used, and the file is kept aside before it is next saved");
}

void DataManagerHelper::MarkDroppedEntries(const std::string& dataKey, std::string_view what,
                                           const std::vector<int64_t>& ids) {
    if (ids.empty()) return;
    constexpr size_t kNamed = 8;
    std::string named;
    // Up to eight ids are named while the message still gives the full count: ten ids show eight
    // followed by ", ...".
    for (size_t i = 0; i < ids.size() && i < kNamed; ++i) named += (i ? ", " : "") + std::to_string(ids[i]);
    if (ids.size() > kNamed) named += ", ...";
    MarkUncleanLocalData(dataKey, "holds " + std::to_string(ids.size()) + " " + std::string(what) + " (" + named +
                                      ") that could not be placed and were dropped");
}

// Returns the live map, so later reads show through the reference. A file that fails to decipher
// is counted as well.
const std::map<std::string, int>& DataManagerHelper::LocalReads() { return ReadCounts(); }

void DataManagerHelper::ResetForTests() {
    UncleanFiles().clear();
    ReadCounts().clear();
}

namespace {

// One error line for a saved value out of range, which also says the file is kept aside; the
// file is marked as MarkUncleanLocalData does.
void RefuseSavedValue(const std::string& dataKey, std::string_view field, const std::string& what) {
    const std::string path = DataManagerHelper::LocalDataPath(dataKey);
    // The mark is written directly instead of through MarkUncleanLocalData, which would log a
    // second line. The error below is logged even when there is no path.
    if (!path.empty()) UncleanFiles()[path] = std::string("holds ") + std::string(field) + " out of range";
    CLog::Error(std::string("读取本地文件发生异常：") + dataKey + ".txt " + std::string(field) + " " + what +
                "; the file is kept aside before it is next saved");
}

}  // namespace

bool DataManagerHelper::CheckSavedTime(const std::string& dataKey, std::string_view field, int64_t saved,
                                       int64_t now) {
    // A time slightly ahead of now passes, up to ClockSetBackSlack, so turning the clock back a
    // little does not condemn a record. The lower bound comes first, so the subtraction is not
    // reached for a very negative value. The saved value arrives by copy, so on false the caller
    // must substitute its own.
    if (saved >= EarliestSavedTime && saved - ClockSetBackSlack <= now) return true;
    RefuseSavedValue(dataKey, field,
                     std::to_string(saved) + " is out of range (" +
                         (saved > now ? "after now" : "before the app's first launch") + "), counted from now");
    return false;
}

bool DataManagerHelper::CheckSavedDay(const std::string& dataKey, std::string_view field, int64_t saved, int64_t today,
                                      int64_t earliest) {
    // One day ahead is tolerated: with today at 100, a saved 101 passes and 102 is refused.
    if (saved >= earliest && saved <= today + 1) return true;
    RefuseSavedValue(dataKey, field,
                     std::to_string(saved) + " is out of range (" +
                         (saved > today ? "after today" : "before the app's first launch") + "), counted from today");
    return false;
}

std::optional<int64_t> DataManagerHelper::DayOfDate(int64_t yyyyMMdd) {
    // The bounds are 1 January of year 1 and 31 December 9999 written as yyyyMMdd, which also
    // keeps the year within int.
    if (yyyyMMdd < 10101 || yyyyMMdd > 99991231) return std::nullopt;
    const int year = static_cast<int>(yyyyMMdd / 10000);
    // For 20240229, dividing by 100 gives 202402 and the remainder gives month 2; the day is 29.
    const int month = static_cast<int>(yyyyMMdd / 100 % 100);
    const int day = static_cast<int>(yyyyMMdd % 100);
    // The month is checked before DaysInMonth is asked, so that call sees months 1 to 12 and
    // nothing else.
    if (month < 1 || month > 12 || day < 1 || day > engine::cs::DateTime::DaysInMonth(year, month)) return std::nullopt;
    // Whole days make neighbouring dates differ by 1 even across a month end, as 20240229 and
    // 20240301 do.
    return engine::cs::DateTime::FromParts(year, month, day).Ticks() / engine::cs::DateTime::TicksPerDay;
}

bool DataManagerHelper::CheckSavedDate(const std::string& dataKey, std::string_view field, int64_t saved,
                                       int64_t today) {
    const std::optional<int64_t> day = DayOfDate(saved);
    const std::optional<int64_t> now = DayOfDate(today);
    // Day numbers are compared, not the written dates: with today 20240131, the date 20240201
    // passes as one day ahead although the plain numbers differ by 70. If today itself is not a
    // valid date, the saved one is refused.
    if (day && now && *day >= EarliestSavedDay && *day <= *now + 1) return true;
    RefuseSavedValue(dataKey, field,
                     std::to_string(saved) + " is out of range (" +
                         (!day ? "no date of the calendar"
                               : now && *day > *now ? "after today" : "before the app's first launch") +
                         "), counted from today");
    return false;
}

bool DataManagerHelper::CheckSavedCount(const std::string& dataKey, std::string_view field, int64_t& value,
                                        int64_t most) {
    if (value >= 0 && value <= most) return true;
    // A value out of range moves to the nearer bound: with most at 100, -5 becomes 0 and 250
    // becomes 100.
    const int64_t kept = value < 0 ? 0 : most;
    RefuseSavedValue(dataKey, field,
                     std::to_string(value) + " is out of range (0.." + std::to_string(most) + "), read as " +
                         std::to_string(kept));
    // Assigned after the message is built, because the message quotes the original value.
    value = kept;
    return false;
}

bool DataManagerHelper::CheckSavedCount(const std::string& dataKey, std::string_view field, int32_t& value,
                                        int64_t most) {
    int64_t wide = value;
    // Capping the limit at INT32_MAX means a value clipped from above still fits when it is
    // narrowed back. The 64-bit variable selects the other overload, so this does not call itself.
    const bool kept = CheckSavedCount(dataKey, field, wide, std::min<int64_t>(most, INT32_MAX));
    value = static_cast<int32_t>(wide);
    return kept;
}

int64_t DataManagerHelper::AddSavedCount(int64_t current, int64_t add) {
    // Both operands are clamped before the addition, so the sum stays between -MaxSavedCount and
    // twice MaxSavedCount however large the inputs are. The last clamp brings it back into range:
    // 5 plus -9 gives -4, returned as 0.
    const int64_t from = std::clamp<int64_t>(current, 0, MaxSavedCount);
    const int64_t by = std::clamp<int64_t>(add, -MaxSavedCount, MaxSavedCount);
    return std::clamp<int64_t>(from + by, 0, MaxSavedCount);
}

void DataManagerHelper::KeepCorruptLocalData(const std::string& dataKey, std::string_view why) {
    const std::string path = LocalDataPath(dataKey);
    if (path.empty()) return;
    // The file is moved, not copied, so the next read finds none and the model gets an empty text.
    KeepAside(path, dataKey, why, "the model starts from its defaults");
}

}  // namespace GameFrame

// The marks and counts sit in static maps, which would otherwise carry over from one engine to the
// next.
ENGINE_RESET_WITH_ENGINE(GameFrame::DataManagerHelper::ResetForTests)

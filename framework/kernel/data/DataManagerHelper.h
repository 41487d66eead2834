#pragma once
// DataManagerHelper: the saved models' encrypted files and their server keys.
//
// A data key becomes a file name, so it must be a plain name (letters, digits, '_'); the file
// must lie in the game's data folder under "LocalFile/". Errors are logged, never thrown.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameFrame {

class DataManagerHelper {
public:
    // Encrypts under `encryptKey` and replaces the file atomically; false (logged) on failure
    // and for an empty text, which no model writes.
    static bool WriteLocalData(const std::string& dataKey, const std::string& json);
    // "" when there is no file. A file that cannot be deciphered, or is empty (0 bytes, or an
    // empty text), is moved aside (logged).
    static std::string ReadLocalDataFile(const std::string& dataKey);
    // How many times each key's file was read (ReadLocalDataFile of a file that is there) since
    // the last engine ended: a model reads its file once as the game starts.
    static const std::map<std::string, int>& LocalReads();
    static void DeleteLocalData(const std::string& dataKey);
    // Everything inside "<RootPath><MineGameName>", all users included; the folder stays.
    static void DeleteGameDataDir();
    static std::string MakeServerKey(const std::string& dataKey, const std::string& suffix);
    // Nullopt (logged) unless the key splits at '_' into exactly two parts.
    static std::optional<std::pair<std::string, std::string>> SplitServerKey(const std::string& serverKey);
    // The data key of `userId`'s server key: the undoing of MakeServerKey for every data key and
    // user id that saving accepts, '_' in either included. Nullopt (not logged) for a key that
    // is not `userId`'s or whose data key is not a plain name.
    static std::optional<std::string> SplitServerKey(const std::string& serverKey, const std::string& userId);

    // The save file of the key, or "" (logged) when the key or the game folder is not usable.
    static std::string LocalDataPath(const std::string& dataKey);
    // Moves the key's file to "<file>.corrupt-<time>" and logs why.
    static void KeepCorruptLocalData(const std::string& dataKey, std::string_view why);
    // The key's file was read, but not cleanly (cut short, values that did not fit): it stays
    // in place, and the next write keeps a copy as "<file>.corrupt-<time>" before replacing it
    // (the file itself stays until its replacement lands, in a save group too).
    static void MarkUncleanLocalData(const std::string& dataKey, std::string_view why);
    // MarkUncleanLocalData for a model that dropped saved entries it could not place (an id no
    // table row has, a repeated id): names how many and their ids (the first few). Nothing
    // when `ids` is empty.
    static void MarkDroppedEntries(const std::string& dataKey, std::string_view what, const std::vector<int64_t>& ids);
    static void ResetForTests();

    // The earliest time stamp (seconds on the framework clock, 2020-01-01) a save can hold:
    // no copy of the app ran before it, so an earlier exit or login time was damaged (a cut
    // file, a 1970 date) and measures no absence.
    static constexpr int64_t EarliestSavedTime = 1577836800;
    // How far a saved time may lie after now and still be a clock set back (a time-zone change,
    // a correction of the phone's clock), for which the games pay nothing, rather than damage.
    static constexpr int64_t ClockSetBackSlack = 86400;
    // True when a saved exit or login time lies between EarliestSavedTime and now (plus the
    // slack of a clock set back); otherwise it is logged by model and field, the file is marked
    // unclean, and the caller counts from now.
    static bool CheckSavedTime(const std::string& dataKey, std::string_view field, int64_t saved, int64_t now);

    // Day numbers count whole days since 0001-01-01 of the local date (DateTime ticks divided by
    // ticks per day); this is 2020-01-01, the first day a save can name.
    static constexpr int64_t EarliestSavedDay = 737424;
    // The twin of CheckSavedTime for a day number: true when `saved` lies between `earliest`
    // (EarliestSavedDay, or 0 for a day counted from the first launch) and `today` plus one day
    // of a clock set back; otherwise logged, the file marked unclean, and the caller counts from
    // today, so a day ahead or damaged pays no new day.
    static bool CheckSavedDay(const std::string& dataKey, std::string_view field, int64_t saved, int64_t today,
                              int64_t earliest = EarliestSavedDay);
    // CheckSavedDay for a date saved as yyyyMMdd: a date the calendar does not have (month 13,
    // 31 February) is out of range too. `today` is a yyyyMMdd date as well.
    static bool CheckSavedDate(const std::string& dataKey, std::string_view field, int64_t saved, int64_t today);
    // The day number of a yyyyMMdd date, or nullopt when the calendar has no such date.
    static std::optional<int64_t> DayOfDate(int64_t yyyyMMdd);

    // The most a saved amount of a currency (coins, gold, diamonds) or a counter may hold, in
    // every game: more than play can earn, and far from any integer's end, so adding to it never
    // wraps. Grants stop here, so a save above it (or below 0) was damaged.
    static constexpr int64_t MaxSavedCount = 999'999'999;
    // True when `value` lies in 0..most; otherwise it is logged by model and field, clamped into
    // that range and the file marked unclean (its copy is kept aside at the next save).
    static bool CheckSavedCount(const std::string& dataKey, std::string_view field, int64_t& value,
                                int64_t most = MaxSavedCount);
    static bool CheckSavedCount(const std::string& dataKey, std::string_view field, int32_t& value,
                                int64_t most = MaxSavedCount);
    // `current + add` kept within 0..MaxSavedCount: the one bound of a grant or a spending.
    static int64_t AddSavedCount(int64_t current, int64_t add);
};

}  // namespace GameFrame

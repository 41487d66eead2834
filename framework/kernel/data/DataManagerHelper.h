#pragma once
// DataManagerHelper: the saved models' encrypted files and their server keys.
//
// A data key becomes a file name, so it must be a plain name (letters, digits, '_'); the file
// must lie in the game's data folder under "LocalFile/". Errors are logged, never thrown.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace GameFrame {

class DataManagerHelper {
public:
    // Encrypts under `encryptKey` and replaces the file atomically; false (logged) on failure.
    static bool WriteLocalData(const std::string& dataKey, const std::string& json);
    // "" when there is no file. A file that cannot be deciphered is moved aside (logged).
    static std::string ReadLocalDataFile(const std::string& dataKey);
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
    // in place, and the next write moves it to "<file>.corrupt-<time>" before replacing it.
    static void MarkUncleanLocalData(const std::string& dataKey, std::string_view why);
    static void ResetForTests();
};

}  // namespace GameFrame

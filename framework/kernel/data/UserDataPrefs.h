#pragma once
// UserDataPrefs: the process-wide player store, loaded once from "UserData/UserData.txt" and
// written back whole only by OnSave.
//
//   UserDataPrefs::OnInit();
//   UserDataPrefs::SetInt("Proj_pemto_Level", 4);
//   UserDataPrefs::OnSave();
//
// Before OnInit every getter gives its default and every setter does nothing. A file that
// cannot be parsed is moved aside ("UserData.txt.corrupt-<time>") with a logged error and the
// store starts empty, so the next save never destroys it.
#include <cstdint>
#include <string>
#include <string_view>

namespace GameFrame {

class UserDataPrefs {
public:
    static void OnInit();
    // False (logged) when the file could not be written.
    static bool OnSave();
    static bool IsLoaded();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // The default also when the key's text slot is absent.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // "<UserDataPath>UserData.txt"
    static std::string FilePath();
    // Back to not loaded, with no table.
    static void ResetForTests();
};

}  // namespace GameFrame

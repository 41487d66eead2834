#pragma once
// PlayerPrefs: the small typed key-value preference store (ints, floats, strings).
//
//   PlayerPrefs::Open(File::Combine(Paths::persistentDataPath(), "prefs.json"));
//   PlayerPrefs::SetInt("sound", 1);
//   int sound = PlayerPrefs::GetInt("sound", 1);
//   PlayerPrefs::Save();
//
// Values live in memory; Save() (and the engine at quit) writes them to the
// opened file atomically ("<file>.tmp" then rename). Setting a key replaces its
// value and type. Reading a missing key, or a key of another type (GetInt on a
// string), gives the default.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // Forgets the values in memory (unsaved changes included) and loads `path`. A missing file
    // starts empty. A broken file is logged, kept aside as "<name>.corrupt-<unixtime>" and the
    // store starts empty. Returns false only for a broken or unreadable file.
    static bool Open(const std::filesystem::path& path);
    // Empties the store and forgets the file, without saving.
    static void Close();
    // The file Save() writes to; empty before Open.
    static std::filesystem::path path();

    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value to the opened file, creating its folder if needed. Without an opened
    // file the values stay in memory only and this returns false. Logs and returns false on failure.
    static bool Save();
};

}  // namespace engine

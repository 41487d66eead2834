#pragma once
// KeywordEncryption: the asset-name map of the packaged assets ("buildpackege"): a name used
// in code (a game name) to the name its packaged files are stored under (the game's folder).
//
//   UpdateManager::Instance()->StartCoroutine(KeywordEncryption::Init());  // at start-up, once
//   std::string folder = KeywordEncryption::GetValue("Proj_pemto");        // the key itself when unmapped
//
// The map only grows: a key keeps its first value for the whole run.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace GameFrame {

class KeywordEncryption {
public:
    // Reads, deciphers and adds the file's entries; a missing or unreadable file changes nothing.
    // Also makes the application settings map game folders through this map.
    static engine::Routine Init();
    static std::string GetValue(const std::string& key);
    // Streaming-assets path + "/" + platform folder + "/buildpackege".
    static std::string FilePath();
    // Adds the entries of a deciphered map text.
    static void AddEntries(std::string_view text);

    static const std::map<std::string, std::string>& Entries() { return map_; }
    static void ResetForTests() { map_.clear(); }

private:
    static inline std::map<std::string, std::string> map_;
};

}  // namespace GameFrame

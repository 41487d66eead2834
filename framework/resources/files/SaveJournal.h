#pragma once
// SaveJournal: the one file through which a group of saves reaches the disk together. It lists
// every file of the group with its whole new contents; once it is on the disk (one atomic write)
// the group counts as saved: the files are then written one by one and the journal removed, and
// a start that finds a journal left behind (the app was killed in between) writes its files
// again before anything reads them.
//
//   std::string bytes = SaveJournal::Encode(root, {{root + "UserData/UserData.txt", data}});
//   std::optional<SaveJournal::Entries> entries = SaveJournal::Decode(root, bytes);
//
// Paths are kept relative to the save root, so a data folder that moved still replays into
// itself; a journal that is damaged, or names a file outside the root, decodes to nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameFrame {

class SaveJournal {
public:
    // "<root>SaveJournal.bin"
    static constexpr const char* FileName = "SaveJournal.bin";
    // Absolute paths with their whole contents, in the order they are to be written.
    using Entries = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

    // Every path must lie under `root` (a folder path ending in '/').
    static std::string Encode(const std::string& root, const Entries& entries);
    // Nullopt when the bytes are not one whole journal under `root`.
    static std::optional<Entries> Decode(const std::string& root, std::string_view bytes);
    // Why the disk does not let an entry's path (under `root`) be written as a file: a part of
    // the path below the root is a file, or the path is a folder; nullopt when it can be.
    static std::optional<std::string> RefusedOnDisk(const std::string& root, const std::string& path);
};

}  // namespace GameFrame

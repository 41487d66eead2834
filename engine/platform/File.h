#pragma once
// File: whole-file I/O, folder operations and path-string helpers.
//
//   File::WriteAllText(File::Combine(Paths::persistentDataPath(), "save.json"), json);
//   if (auto text = File::ReadAllText(path)) Parse(*text);
//
// Failures are logged as errors and answered with a neutral result (nullopt,
// false, an empty list); nothing throws. Writes are atomic: the data goes to a
// temporary file of its own in the same folder ("<file>.<pid>-<n>.tmp", see
// TempPathFor), is flushed to disk, then renamed over the file, so a crash
// leaves either the old file or the new one, and two writers of one file (two
// threads, two processes) each publish a whole file of their own. Writes do not
// create missing parent folders. Path strings returned use '/' separators.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class File {
public:
    using Path = std::filesystem::path;

    static std::optional<std::string> ReadAllText(const Path& path);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const Path& path);
    static bool WriteAllText(const Path& path, std::string_view text);
    static bool WriteAllBytes(const Path& path, std::span<const uint8_t> bytes);
    // The temporary name a write of `path` uses: beside it, with this process's id and a
    // count no other call in this process repeats ("save.txt.4242-7.tmp").
    static Path TempPathFor(const Path& path);
    // Creates the file when missing. Not atomic: appends in place.
    static bool AppendAllText(const Path& path, std::string_view text);

    // True for an existing regular file (or a link to one).
    static bool Exists(const Path& path);
    static bool DirectoryExists(const Path& path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectory(const Path& path);
    // True when no file is there afterwards (a missing file is not an error).
    static bool Delete(const Path& path);
    // Deletes the folder and everything in it; true when no folder is there afterwards.
    static bool DeleteDirectory(const Path& path);
    // Moves or renames a file; refuses to replace an existing destination unless `overwrite`.
    static bool Move(const Path& from, const Path& to, bool overwrite = false);
    static bool Copy(const Path& from, const Path& to, bool overwrite = false);

    // Files in `dir` whose names match `pattern` ('*' any run, '?' one character), sorted,
    // as paths that start with `dir`. A missing folder logs an error and gives an empty list.
    static std::vector<std::string> GetFiles(const Path& dir, std::string_view pattern = "*",
                                             bool recursive = false);
    static std::vector<std::string> GetDirectories(const Path& dir, std::string_view pattern = "*",
                                                   bool recursive = false);

    // String helpers, as .NET's Path: "a/b/c.txt" gives "c.txt", ".txt", "c" and "a/b".
    static std::string GetFileName(std::string_view path);
    // Includes the dot; "" when there is none.
    static std::string GetExtension(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    // "" for a bare file name; "/" for a file at the root.
    static std::string GetDirectoryName(std::string_view path);
    // Joins with one '/'; a rooted `b` replaces `a`; an empty part is skipped.
    static std::string Combine(std::string_view a, std::string_view b);
    template <class... More>
    static std::string Combine(std::string_view a, std::string_view b, std::string_view c, More&&... more) {
        return Combine(Combine(a, b), c, std::forward<More>(more)...);
    }

    // Glob match used by GetFiles: '*' any run of characters, '?' exactly one byte.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace engine

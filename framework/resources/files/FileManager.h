#pragma once
// FileManager: whole-file text and byte I/O, XXTEA-encrypted text files under the `PLXKey`
// setting, the 32-byte bundle lead, and folder operations. Paths are absolute.
//
//   FileManager::Instance().SaveFile(path, json);           // folder made, file replaced atomically
//   std::string text = FileManager::Instance().ReadFileText(path);
//
// Every write goes to a temporary file of its own in the same folder (engine::File), is flushed
// and then renamed over the file, so a crash leaves the old file or the new one. File-system errors are logged through
// CLog.Error and answered with a neutral result (false, "", nullopt, an empty list).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/resources/files/SaveJournal.h"

namespace GameFrame {

class FileManager {
public:
    static FileManager& Instance();

    // UTF-8 of the text, encrypted under `PLXKey`, written as the whole file.
    bool SaveFileByEncrypt(const std::string& path, std::string_view text);
    // The same under `key`. The text is enciphered in a buffer this thread keeps from save to
    // save, so a repeated save of the same size allocates nothing.
    bool SaveFileByEncrypt(const std::string& path, std::string_view text, std::string_view key);
    // "" when there is no file; nullopt (logged) when it cannot be read or deciphered.
    std::optional<std::string> ReadFilByEncrypt(const std::string& path);
    // Nullopt when the bytes do not decipher to a plausible length.
    std::optional<std::string> DecryptString(std::span<const uint8_t> bytes);
    // Rewrites the file with 32 zero bytes in front.
    bool EncryptAssetBundle(const std::string& path);

    // UTF-8 without byte-order mark either way: the default text encoding is UTF-8.
    bool SaveFile(const std::string& path, std::string_view text, bool utf8 = true);
    bool SaveBytes(const std::string& path, std::span<const uint8_t> bytes);
    // Text encodings a file can be written in; those of the platform's standard set write
    // their byte-order mark first (UTF8, Unicode, BigEndianUnicode, UTF32), Default and the
    // others none. Characters the encoding lacks become "?".
    enum class TextEncoding { Default, UTF8, Unicode, BigEndianUnicode, UTF32, ASCII, GBK };
    // Ensures the directory and writes the whole UTF-8 text converted to `encoding`.
    bool SaveFileByCode(const std::string& path, std::string_view text, TextEncoding encoding);
    // The bytes SaveFileByCode writes.
    static std::vector<uint8_t> EncodeText(std::string_view text, TextEncoding encoding);
    // Each line followed by "\n".
    bool SaveAllLines(const std::string& path, const std::vector<std::string>& lines);
    // Appends the text and "\n" in place (not atomic), creating the file when missing.
    bool SaveLine(const std::string& path, std::string_view text);

    // "" when there is no file; a leading byte-order mark is skipped.
    std::string ReadFileText(const std::string& path, bool utf8 = true);
    std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path);
    std::optional<std::vector<std::string>> ReadAllLines(const std::string& path);

    bool IsFileExists(const std::string& path);
    bool IsDirectoryExists(const std::string& path);
    // 0 when there is no file.
    int64_t GetFileSize(const std::string& path);

    void DelFile(const std::string& path);
    void DeleteFile(const std::string& path) { DelFile(path); }
    // The folder and everything in it.
    void DelFolder(const std::string& path);
    // The same, making read-only files writable first.
    void DelDir(const std::string& path);
    // Everything inside the folder; the folder itself stays.
    void DeletDir(const std::string& path);
    // True when the folder (holding only empty folders) was removed.
    bool RemoveEmptyDirectory(const std::string& path);
    // Makes the folder of a file path. A file that stands where that folder (or one above it)
    // belongs is kept aside as KeepCorruptFile does, with a logged error, never deleted.
    void CheckFileSavePath(const std::string& path);
    void CheckDirection(const std::string& path);

    void CopyFile(const std::string& source, const std::string& target);
    void MoveFile(const std::string& source, const std::string& target);
    void MoveFolder(const std::string& source, const std::string& target);

    // Files directly in `dir` whose extension (FilePathHelper::GetExName) equals / differs from `ext`.
    std::vector<std::string> GetSubFiles(const std::string& dir, std::string_view ext);
    std::vector<std::string> GetSubFilesExcept(const std::string& dir, std::string_view ext);
    // Nullopt when the folder is missing.
    std::optional<std::vector<std::string>> GetSubFolders(const std::string& dir);
    // Whole tree, the folder's own files first; compared in lower case; an empty `ext` takes every file.
    std::optional<std::vector<std::string>> GetAllFiles(const std::string& dir, std::string_view ext);
    // Whole tree; the extension compared exactly.
    std::optional<std::vector<std::string>> GetAllFilesExcept(const std::string& dir, std::string_view ext);
    // Whole tree; `exts` is lower-cased in place.
    std::optional<std::vector<std::string>> GetAllFilesIncludeList(const std::string& dir,
                                                                   std::vector<std::string>& exts);
    std::optional<std::vector<std::string>> GetAllFilesExceptList(const std::string& dir,
                                                                  std::vector<std::string>& exts);

    // Renames a file that could not be read to "<path>.corrupt-<yyyyMMdd-HHmmss>" (local wall
    // clock) so that it is never overwritten; the new path, or nullopt when it could not be moved.
    std::optional<std::string> KeepCorruptFile(const std::string& path);
    // The same name for a copy of a file that is about to be replaced by a save: the file stays
    // where it is until its replacement lands (written whole, under its own name), so a kill in
    // between leaves the file or its replacement, and the copy. The copy's path, or nullopt
    // (logged) when there is no file or it could not be copied.
    std::optional<std::string> KeepCorruptCopy(const std::string& path);

    // Saves that reach the disk together. From BeginSaveGroup on, the whole-file saves of files
    // under the save root (SaveFile, SaveBytes, the encrypted saves) are held, and this class's
    // reads see them; CommitSaveGroup writes them through one journal (SaveJournal), so that
    // after a kill at any moment the next start (CompleteInterruptedSaves) finds every one of
    // them on the disk or none. Groups nest: the outermost commit writes. False (logged) when
    // the journal could not be written: the saves are then written one by one, as without a group.
    // When a file of the group cannot be written the journal stays on the disk, holding only the
    // files that failed, for the next start to write; until then a save of one of them (in a
    // group or not) replaces its copy in the journal before it reaches the file, and a removal
    // drops it, so the next start never writes a copy older than the file.
    void BeginSaveGroup();
    bool CommitSaveGroup();
    bool InSaveGroup() const { return groupDepth_ > 0; }
    // Writes the files of a journal an earlier run left behind, then removes it; a journal that
    // is damaged is kept aside (logged). An entry is refused when a part of its path is a file
    // (a save would be moved aside for it) or when it names a folder; a journal with a refused
    // entry or a file that cannot be written is completed as far as it can be, then kept aside
    // with one error line, so that no later start tries it again. Called at start, before any
    // save is read.
    void CompleteInterruptedSaves();
    // "<save root>SaveJournal.bin"
    static std::string SaveJournalPath();

    // Called just before each change a save makes on the disk (a file written, moved aside or
    // removed, the journal written or removed) with the path it changes. Empty in the app; tests
    // stop a run there to see what a kill at that moment leaves.
    using DiskStepObserver = std::function<void(const std::string& path)>;
    static void SetDiskStepObserver(DiskStepObserver observer);

    // A fresh run knows of no journal of its own (its next start completes what is on the disk).
    static void ResetForTests();

private:
    FileManager() = default;
    // The bytes a held save will write, or null.
    const std::vector<uint8_t>* Held(const std::string& path) const;
    // Writes (or holds, in a group) the whole file.
    bool WriteWhole(const std::string& path, std::span<const uint8_t> bytes);
    // Writes the file now: its folder made, the observer told, the bytes written.
    bool WriteFileNow(const std::string& path, std::span<const uint8_t> bytes);
    // Writes every file of a journal in order, each one even after one failed; the paths that failed.
    std::vector<std::string> WriteEntries(const SaveJournal::Entries& entries);
    // Writes the files through the journal, together with what a journal kept earlier in this
    // run still holds; keeps the journal (with the files that failed) when any failed. The
    // paths that were not written; `journaled` tells whether the journal reached the disk.
    std::vector<std::string> WriteThroughJournal(SaveJournal::Entries entries, bool& journaled);
    bool IsKept(const std::string& path) const;
    // Drops the kept journal's entries the predicate picks, rewriting or removing the journal.
    void ForgetKept(const std::function<bool(const std::string& path)>& picked);
    void ForgetKeptUnder(const std::string& dir);
    // Removes a journal whose files are all written, the observer told first.
    static void RemoveJournal(const std::string& journal);
    static void Stepped(const std::string& path);

    int groupDepth_ = 0;
    SaveJournal::Entries held_;
    // What the journal this run kept on the disk holds, or nothing when it kept none.
    SaveJournal::Entries kept_;
};

}  // namespace GameFrame

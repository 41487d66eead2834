/*
 * Reads, writes, lists and deletes files, and lets a group of saves survive a kill part-way
 * through. Whole-file saves meet in WriteWhole, which holds them in memory while a group is open,
 * sends them through the journal when a kept journal lists their path, and otherwise writes them
 * at once. CommitSaveGroup puts the journal on the disk before the files, and
 * CompleteInterruptedSaves finishes a leftover journal at the next start. held_ is the open group;
 * kept_ mirrors a journal left on the disk after failed writes, so code that removes or replaces a
 * file must drop its entry there too.
 */
#include "framework/resources/files/FileManager.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "engine/cs/Strings.h"
#include "engine/platform/File.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/FilePathHelper.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/SaveJournal.h"
#include "framework/resources/files/StringTools.h"
#include "framework/resources/files/XXTEAHelper.h"

namespace fs = std::filesystem;

namespace GameFrame {

namespace {

// Number of zero bytes that EncryptAssetBundle puts ahead of a bundle; the bundle's own bytes then
// start at this offset.
constexpr size_t kBundleLead = 32;

// A view and not a copy: the text must stay alive and unchanged for as long as the span is used.
std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Drops a leading UTF-8 byte order mark, which would otherwise become part of the first line or
// word. Texts shorter than three bytes pass through unchanged.
std::string StripBom(std::string text) {
    if (text.size() >= 3 && static_cast<uint8_t>(text[0]) == 0xEF && static_cast<uint8_t>(text[1]) == 0xBB &&
        static_cast<uint8_t>(text[2]) == 0xBF) {
        text.erase(0, 3);
    }
    return text;
}

// Turns an error code into a success flag: true and silent without an error, false after logging
// the operation, the path and the system's message.
bool Report(std::string_view what, const std::string& path, const std::error_code& error) {
    if (!error) return true;
    CLog::Error(std::string("FileManager.") + std::string(what) + " [" + std::string(path) +
                "]: " + std::string(error.message()));
    return false;
}

std::string ListedPath(const fs::path& path) {
    return StringTools::ChangePathFormat(path.generic_string());
}

// Lower-cased when asked; nullopt for a file without extension.
std::optional<std::string> ExtensionOf(const fs::path& file, bool lower) {
    std::optional<std::string> ext = FilePathHelper::GetExName(ListedPath(file));
    if (ext && lower) *ext = engine::cs::ToLower(*ext);
    return ext;
}

// Subfolders are gathered first and entered after the loop, so the files of a folder come before
// those of its subfolders. Within one folder the order is whatever the directory iterator gives; a
// caller that needs a fixed order has to sort. A folder that cannot be opened is logged and adds
// nothing, and its siblings are still collected.
template <class Keep>
void CollectTree(const fs::path& dir, const Keep& keep, std::vector<std::string>& out) {
    std::error_code error;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        std::error_code kindError;
        if (entry.is_directory(kindError)) {
            folders.push_back(entry.path());
        } else if (entry.is_regular_file(kindError) && keep(entry.path())) {
            out.push_back(ListedPath(entry.path()));
        }
    }
    Report("GetAllFiles", dir.string(), error);
    for (const fs::path& folder : folders) CollectTree(folder, keep, out);
}

// A missing folder gives nullopt, an existing one without matches an empty list, so callers can
// tell the two apart.
template <class Keep>
std::optional<std::vector<std::string>> ListTree(const std::string& dir, const Keep& keep) {
    if (!engine::File::DirectoryExists(dir)) return std::nullopt;
    std::vector<std::string> out;
    CollectTree(dir, keep, out);
    return out;
}

// Looks at one level only. Unlike ListTree it gives an empty list for a missing folder too.
template <class Keep>
std::vector<std::string> ListFiles(const std::string& dir, const Keep& keep) {
    std::vector<std::string> out;
    if (!engine::File::DirectoryExists(dir)) return out;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        std::error_code kindError;
        if (entry.is_regular_file(kindError) && keep(entry.path())) out.push_back(ListedPath(entry.path()));
    }
    Report("GetSubFiles", dir, error);
    return out;
}

// Works in place, so the list the caller handed to GetAllFilesIncludeList or GetAllFilesExceptList
// is lower-cased for the caller as well.
void LowerAll(std::vector<std::string>& exts) {
    for (std::string& ext : exts) ext = engine::cs::ToLower(ext);
}

// Made on first use, so it does not depend on the order in which static objects are built. It
// stays empty until SetDiskStepObserver fills it.
FileManager::DiskStepObserver& Observer() {
    static FileManager::DiskStepObserver observer;
    return observer;
}

// "<path>.corrupt-<yyyyMMdd-HHmmss>" on the local wall clock, with "-<n>" when that is taken.
std::string AsideName(const std::string& path) {
    const engine::cs::DateTime now = engine::cs::DateTime::FromTicks(engine::Time::NowTicks());
    const std::string stem = path + ".corrupt-" + now.ToString("yyyyMMdd-HHmmss");
    std::string target = stem;
    // Two files put aside in the same second would share a name: the second gets "-1", the third
    // "-2". Folders count as taken too.
    for (int n = 1; engine::File::Exists(target) || engine::File::DirectoryExists(target); ++n) {
        target = stem + "-" + std::to_string(n);
    }
    return target;
}

bool Contains(const std::vector<std::string>& exts, const std::string& ext) {
    for (const std::string& each : exts) {
        if (each == ext) return true;
    }
    return false;
}

}  // namespace

FileManager& FileManager::Instance() {
    static FileManager instance;
    return instance;
}

bool FileManager::SaveFileByEncrypt(const std::string& path, std::string_view text) {
    return SaveFileByEncrypt(path, text, GameConst::PLXKey());
}

bool FileManager::SaveFileByEncrypt(const std::string& path, std::string_view text, std::string_view key) {
    // Reused by the saves of a thread, so that a save need not allocate each time. The encryption
    // overwrites it in place. SaveBytes gets only a view of it, which is enough: a save held for a
    // group is copied, so the next call cannot change it.
    thread_local std::string buffer;
    buffer.assign(text);
    const std::vector<uint8_t> keyBytes = XXTEAHelper::KeyBytes(key);
    XXTEAHelper::EncryptInPlace(buffer, keyBytes);
    const bool saved = SaveBytes(path, AsBytes(buffer));
    // A one-off huge save does not keep its memory for the life of the thread.
    if (buffer.capacity() > (size_t{16} << 20)) std::string().swap(buffer);
    return saved;
}

// Has three outcomes: an empty string for a missing file, nullopt (logged) for one that cannot be
// read or decrypted, and the text otherwise. Callers must not treat nullopt as "no save yet".
// Decryption uses PLXKey, so a file saved under another key with the three-argument
// SaveFileByEncrypt does not come back from here.
std::optional<std::string> FileManager::ReadFilByEncrypt(const std::string& path) {
    if (!IsFileExists(path)) return std::string();
    std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes) {
        CLog::Error(std::string("FileManager.ReadFilByEncrypt: cannot read [") + std::string(path) + "]");
        return std::nullopt;
    }
    std::optional<std::string> text = DecryptString(*bytes);
    if (!text)
        CLog::Error(std::string("FileManager.ReadFilByEncrypt: [") + std::string(path) +
                    "] is damaged or was written under another key");
    return text;
}

std::optional<std::string> FileManager::DecryptString(std::span<const uint8_t> bytes) {
    std::optional<std::vector<uint8_t>> plain = XXTEAHelper::Decrypt(bytes, GameConst::PLXKey());
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

// The content is not changed, only moved behind the zero bytes: a bundle of 100 bytes becomes a
// file of 132. Each further call adds another 32, so call it once per bundle. It reads and writes
// the disk directly, past the save group and the journal.
bool FileManager::EncryptAssetBundle(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = engine::File::ReadAllBytes(path);
    if (!bytes) return false;
    std::vector<uint8_t> led(kBundleLead, 0);
    led.insert(led.end(), bytes->begin(), bytes->end());
    return engine::File::WriteAllBytes(path, led);
}

// The flag has no effect: the bytes of the text are written as they are, without a byte order
// mark.
bool FileManager::SaveFile(const std::string& path, std::string_view text, bool /*utf8*/) {
    return WriteWhole(path, AsBytes(text));
}

// Converts UTF-8 text and puts the byte order mark of the encoding in front where it has one here.
// An empty result means failure, but it is also the proper result of an empty text in Default,
// ASCII or GBK, so a caller has to look at the text as well.
std::vector<uint8_t> FileManager::EncodeText(std::string_view text, TextEncoding encoding) {
    struct Target {
        const char* iconvName;
        std::vector<uint8_t> preamble;
        size_t unitSize;
    };
    // The null name survives the switch only when the value is none of the enum's members, which
    // the check below the switch catches.
    Target target{nullptr, {}, 1};
    switch (encoding) {
        case TextEncoding::Default: return std::vector<uint8_t>(text.begin(), text.end());
        case TextEncoding::UTF8: {
            std::vector<uint8_t> out = {0xEF, 0xBB, 0xBF};
            out.insert(out.end(), text.begin(), text.end());
            return out;
        }
        case TextEncoding::Unicode: target = {"UTF-16LE", {0xFF, 0xFE}, 2}; break;
        case TextEncoding::BigEndianUnicode: target = {"UTF-16BE", {0xFE, 0xFF}, 2}; break;
        case TextEncoding::UTF32: target = {"UTF-32LE", {0xFF, 0xFE, 0x00, 0x00}, 4}; break;
        case TextEncoding::ASCII: target = {"ASCII", {}, 1}; break;
        case TextEncoding::GBK: target = {"GBK", {}, 1}; break;
    }
    if (!target.iconvName) {
        CLog::Error("FileManager: 未知的编码 " + std::to_string(static_cast<int>(encoding)));
        return {};
    }
    // The iconv names with a fixed byte order write no mark of their own, so it is put in here.
    std::vector<uint8_t> out = target.preamble;
    iconv_t cd = iconv_open(target.iconvName, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        CLog::Error(std::string("FileManager: 系统不支持编码 ") + target.iconvName);
        return {};
    }
    std::string input(text);
    char* in = input.data();
    size_t inLeft = input.size();
    // Four output bytes per input byte cover the widest case, ASCII to UTF-32: "abc" needs 12
    // bytes and gets 28.
    std::vector<char> buffer(input.size() * 4 + 16);
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        // iconv moves the input and output pointers past whatever it converted, also when it stops
        // at a bad character. What it wrote is therefore kept before the error is looked at.
        size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.insert(out.end(), buffer.data(), outPtr);
        if (rc != static_cast<size_t>(-1)) continue;
        // The output buffer was full. The next round starts with an empty one and goes on where
        // the input stopped.
        if (errno == E2BIG) continue;
        // A character the encoding lacks (or broken UTF-8): "?" in its place, then the next one.
        static const char question[4] = {'?', 0, 0, 0};
        // Big-endian UTF-16 needs the zero byte first, 00 3F. The other encodings take the first
        // unitSize bytes of the array: 3F, 3F 00 or 3F 00 00 00.
        if (target.unitSize == 2 && std::string_view(target.iconvName) == "UTF-16BE") {
            out.insert(out.end(), {0, '?'});
        } else {
            out.insert(out.end(), question, question + target.unitSize);
        }
        // Skip the offending byte and the continuation bytes that belong to it.
        do {
            // At least one byte is dropped per round, or the same character would stop iconv
            // forever. "é" is C3 A9: for ASCII both bytes go and a single "?" stands for them.
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    iconv_close(cd);
    return out;
}

bool FileManager::SaveFileByCode(const std::string& path, std::string_view text, TextEncoding encoding) {
    std::vector<uint8_t> bytes = EncodeText(text, encoding);
    // Nothing came out of a text that has content, so the encoding failed. Saving now would
    // replace the file with an empty one.
    if (bytes.empty() && !text.empty()) return false;
    return SaveBytes(path, bytes);
}

bool FileManager::SaveBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return WriteWhole(path, bytes);
}

// True for a held save means only that it was taken into memory; whether it reached the disk is
// known when the outermost CommitSaveGroup returns. Paths outside the game root are not held and
// are written at once, even while a group is open. Paths are compared as plain strings, so one
// file spelled in two ways counts as two.
bool FileManager::WriteWhole(const std::string& path, std::span<const uint8_t> bytes) {
    if (groupDepth_ > 0 && GamePath::Instance().IsInsideRoot(path)) {
        for (auto& entry : held_) {
            // A later save of the same path replaces the bytes but keeps the place: saving A, B
            // and A again leaves A with its new bytes, then B. Each path is thus held and written
            // once.
            if (entry.first == path) {
                entry.second.assign(bytes.begin(), bytes.end());
                return true;
            }
        }
        held_.emplace_back(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        return true;
    }
    if (IsKept(path)) {
        // The kept journal holds an older copy of this file: it goes through the journal, so
        // that the journal never holds less than the file.
        bool journaled = false;
        const std::vector<std::string> failed =
            WriteThroughJournal({{path, std::vector<uint8_t>(bytes.begin(), bytes.end())}}, journaled);
        // Other files of the kept journal are written in the same go and may fail too; the caller
        // hears only about its own path.
        return std::find(failed.begin(), failed.end(), path) == failed.end();
    }
    return WriteFileNow(path, bytes);
}

// Folders are made first, since the write needs them. The observer is told just before the write,
// so at that moment the file still has its old content.
bool FileManager::WriteFileNow(const std::string& path, std::span<const uint8_t> bytes) {
    CheckFileSavePath(path);
    Stepped(path);
    return engine::File::WriteAllBytes(path, bytes);
}

// A failed write does not stop the others. The failed paths come back in the order of the entries.
std::vector<std::string> FileManager::WriteEntries(const SaveJournal::Entries& entries) {
    std::vector<std::string> failed;
    for (const auto& [path, bytes] : entries) {
        if (!WriteFileNow(path, bytes)) failed.push_back(path);
    }
    return failed;
}

// The order keeps the saves whole: the journal with every save goes to the disk, then the files,
// then the journal is removed. Returns the paths that were not written, which can include files
// carried over from the kept journal. The journaled flag tells whether the new journal was
// written, as files can succeed without it.
std::vector<std::string> FileManager::WriteThroughJournal(SaveJournal::Entries entries, bool& journaled) {
    // What the kept journal holds and these saves do not replace is written again with them.
    SaveJournal::Entries all;
    for (const auto& kept : kept_) {
        const bool replaced =
            std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == kept.first; });
        if (!replaced) all.push_back(kept);
    }
    // Entries below this index come from the old journal, the rest are new. With A and B kept and
    // a group of B and C, the list becomes A, B, C with the new B, and carried is 1.
    const size_t carried = all.size();
    for (auto& entry : entries) all.push_back(std::move(entry));

    const std::string root = GamePath::Instance().RootPath();
    const std::string journal = SaveJournalPath();
    CheckFileSavePath(journal);
    // Once the journal is on the disk the saves are made: a kill from here on is completed at
    // the next start.
    Stepped(journal);
    journaled = engine::File::WriteAllText(journal, SaveJournal::Encode(root, all));
    if (!journaled) {
        // The saves go one by one, as without a group. A journal kept earlier stays as it is:
        // the files it holds are not written now, since it would write them back at the next
        // start; the copies it holds stay the newest that reached the disk.
        std::vector<std::string> failed;
        SaveJournal::Entries unkept;
        // Starts behind the carried entries: the old journal on the disk still holds those, so
        // they are neither written nor reported here.
        for (size_t i = carried; i < all.size(); ++i) {
            if (IsKept(all[i].first)) {
                failed.push_back(all[i].first);
            } else {
                unkept.push_back(std::move(all[i]));
            }
        }
        CLog::Error("FileManager.CommitSaveGroup: the save journal could not be written; " +
                    std::to_string(unkept.size()) + " saves are written one by one" +
                    (failed.empty() ? std::string()
                                    : ", " + std::to_string(failed.size()) +
                                          " that the kept journal holds are not written"));
        for (std::string& path : WriteEntries(unkept)) failed.push_back(std::move(path));
        return failed;
    }
    // The new journal has replaced the old one on the disk and includes what it held, so the old
    // list no longer applies. It is filled again below if files fail.
    kept_.clear();
    const std::vector<std::string> failed = WriteEntries(all);
    if (failed.empty()) {
        // Not before every file is written: a kill between the two would leave nothing to complete
        // the saves from.
        RemoveJournal(journal);
        return failed;
    }
    // Kept: the next start writes the files that failed, and until then a save of one of them
    // replaces its copy here. The journal is cut down to those files.
    SaveJournal::Entries left;
    for (const auto& entry : all) {
        if (std::find(failed.begin(), failed.end(), entry.first) != failed.end()) left.push_back(entry);
    }
    CLog::Error("FileManager.CommitSaveGroup: " + std::to_string(failed.size()) + " of " + std::to_string(all.size()) +
                " saves could not be written; the save journal is kept for the next start");
    // If only B of A, B and C failed, the journal is rewritten with B alone. Were A left in it but
    // missing from kept_, a later save of A would go straight to the disk and the next start would
    // put the older copy back over it. So kept_ has to list exactly what the journal on the disk
    // holds.
    Stepped(journal);
    // When it cannot be cut, the whole journal stays on the disk, and stays known here as such.
    kept_ = engine::File::WriteAllText(journal, SaveJournal::Encode(root, left)) ? std::move(left) : std::move(all);
    return failed;
}

bool FileManager::IsKept(const std::string& path) const {
    return std::any_of(kept_.begin(), kept_.end(), [&](const auto& entry) { return entry.first == path; });
}

void FileManager::ForgetKept(const std::function<bool(const std::string& path)>& picked) {
    // Without a match the journal is not touched, which spares the usual delete or copy a disk
    // write.
    if (std::none_of(kept_.begin(), kept_.end(), [&](const auto& entry) { return picked(entry.first); })) return;
    // Worked out on a copy, so that kept_ still matches the journal on the disk if the rewrite
    // fails.
    SaveJournal::Entries left = kept_;
    std::erase_if(left, [&](const auto& entry) { return picked(entry.first); });
    const std::string journal = SaveJournalPath();
    // No entry is left to complete, so the journal is removed instead of being written empty.
    if (left.empty()) {
        RemoveJournal(journal);
        kept_.clear();
        return;
    }
    Stepped(journal);
    if (!engine::File::WriteAllText(journal, SaveJournal::Encode(GamePath::Instance().RootPath(), left))) {
        // Its other saves are not given up for it: the next start may write the removed files again.
        CLog::Error("FileManager: the kept save journal could not be rewritten without the removed files; it "
                    "stays as it is");
        return;
    }
    kept_ = std::move(left);
}

// Forgets only what memory knows of the kept journal; the journal on the disk stays.
void FileManager::ResetForTests() {
    Instance().kept_.clear();
}

void FileManager::RemoveJournal(const std::string& journal) {
    Stepped(journal);
    engine::File::Delete(journal);
}

// The pointer leads into held_ and is good only until the next save, delete or commit changes that
// list. Text and byte reads ask here first, so an open group reads back its own saves.
const std::vector<uint8_t>* FileManager::Held(const std::string& path) const {
    for (const auto& entry : held_) {
        if (entry.first == path) return &entry.second;
    }
    return nullptr;
}

void FileManager::Stepped(const std::string& path) {
    // A copy: the observer may replace itself.
    if (DiskStepObserver observer = Observer()) observer(path);
}

void FileManager::SetDiskStepObserver(DiskStepObserver observer) {
    Observer() = std::move(observer);
}

// The name is joined on without a separator, so RootPath has to end with one.
std::string FileManager::SaveJournalPath() {
    return GamePath::Instance().RootPath() + SaveJournal::FileName;
}

// Groups nest by counting: each call needs its own CommitSaveGroup, or the saves stay in memory.
void FileManager::BeginSaveGroup() {
    ++groupDepth_;
}

bool FileManager::CommitSaveGroup() {
    if (groupDepth_ == 0) {
        CLog::Error("FileManager.CommitSaveGroup: no save group is open");
        return false;
    }
    // An inner commit writes nothing and returns true. After two Begins the first commit leaves
    // the saves held, and the second writes them all and gives the real result.
    if (--groupDepth_ > 0) return true;
    SaveJournal::Entries entries = std::move(held_);
    held_.clear();
    if (entries.empty()) return true;
    bool journaled = false;
    const std::vector<std::string> failed = WriteThroughJournal(std::move(entries), journaled);
    // False also when every file was written but the journal was not, since a kill in that time
    // could have left the group half saved.
    return journaled && failed.empty();
}

// Belongs at the start, before saves are read, because it may replace them with the journal's
// copies. The journal does not stay under its name unless moving it aside fails: it is removed
// when all saves were written, and moved aside when it is damaged or some could not be written.
void FileManager::CompleteInterruptedSaves() {
    // With a group open this does nothing, and the journal stays for a later call.
    if (groupDepth_ > 0) return;
    // Whatever a journal of this run held is on the disk now, and is completed here.
    kept_.clear();
    const std::string journal = SaveJournalPath();
    if (!engine::File::Exists(journal)) return;
    const std::string root = GamePath::Instance().RootPath();
    const std::optional<std::vector<uint8_t>> bytes = engine::File::ReadAllBytes(journal);
    const std::optional<SaveJournal::Entries> entries =
        bytes ? SaveJournal::Decode(root, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
              : std::nullopt;
    if (!entries) {
        // Moved and not deleted: its bytes stay available, and the next start does not meet the
        // same damaged journal again.
        std::optional<std::string> kept = KeepCorruptFile(journal);
        CLog::Error(std::string("FileManager: the save journal ") + SaveJournal::FileName +
                    " is damaged; it was moved to [" + (kept ? *kept : std::string("(could not be moved)")) +
                    "] and its saves are not written");
        return;
    }
    // Entries the disk does not let stand as files are refused before anything is written: a
    // file where a folder of the path belongs would have to be moved aside for them.
    SaveJournal::Entries writable;
    std::vector<std::string> notWritten;
    for (const auto& entry : *entries) {
        const std::optional<std::string> why = SaveJournal::RefusedOnDisk(root, entry.first);
        if (why) {
            // Cutting off the root's length shortens the path for the log; it relies on decoded
            // paths starting with the root.
            notWritten.push_back(entry.first.substr(root.size()) + " (" + *why + ")");
        } else {
            writable.push_back(entry);
        }
    }
    for (const std::string& failed : WriteEntries(writable)) {
        notWritten.push_back(failed.substr(root.size()) + " (could not be written)");
    }
    if (!notWritten.empty()) {
        // Tried once: a journal that cannot be completed is not tried again at every start.
        std::optional<std::string> kept = KeepCorruptFile(journal);
        std::string named;
        // At most four failures are named: with six, the log shows the first four and "...", while
        // the count still says six.
        for (size_t i = 0; i < notWritten.size() && i < 4; ++i) named += (i ? "; " : "") + notWritten[i];
        if (notWritten.size() > 4) named += "; ...";
        CLog::Error(std::string("FileManager: the save journal ") + SaveJournal::FileName + " of an interrupted save " +
                    "could not be completed: " + std::to_string(notWritten.size()) + " of " +
                    std::to_string(entries->size()) + " saves were not written [" + named + "]; it was moved to [" +
                    (kept ? *kept : std::string("(could not be moved)")) + "] and is not tried again");
        return;
    }
    // Comes last on purpose. A kill before this line leaves the journal in place, and the next
    // start writes the same bytes again with the same result.
    RemoveJournal(journal);
    CLog::Warning("FileManager: the app stopped while saving; the " + std::to_string(entries->size()) +
                  " saves of that moment were completed from " + SaveJournal::FileName);
}

// The last line gets a line end too: "a" and "b" become "a\nb\n", which ReadAllLines gives back as
// two lines. An empty list makes an empty file.
bool FileManager::SaveAllLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return SaveFile(path, text);
}

// Appends to the file on the disk at once, also while a save group is open.
bool FileManager::SaveLine(const std::string& path, std::string_view text) {
    CheckFileSavePath(path);
    return engine::File::AppendAllText(path, std::string(text) + "\n");
}

// A missing, an unreadable and an empty file all give an empty string; use ReadFileBytes where the
// difference matters. The flag has no effect.
std::string FileManager::ReadFileText(const std::string& path, bool /*utf8*/) {
    if (const std::vector<uint8_t>* held = Held(path)) return StripBom(std::string(held->begin(), held->end()));
    if (!IsFileExists(path)) return {};
    std::optional<std::string> text = engine::File::ReadAllText(path);
    return text ? StripBom(std::move(*text)) : std::string();
}

// Gives the bytes as stored, with any byte order mark, and nullopt when the file is missing or
// cannot be read.
std::optional<std::vector<uint8_t>> FileManager::ReadFileBytes(const std::string& path) {
    if (const std::vector<uint8_t>* held = Held(path)) return *held;
    if (!IsFileExists(path)) return std::nullopt;
    return engine::File::ReadAllBytes(path);
}

std::optional<std::vector<std::string>> FileManager::ReadAllLines(const std::string& path) {
    if (!IsFileExists(path)) return std::nullopt;
    std::optional<std::string> text = engine::File::ReadAllText(path);
    if (!text) return std::nullopt;
    // File.ReadAllLines: lines end at "\r\n", "\r" or "\n"; a final line end adds no empty line.
    std::vector<std::string> lines;
    std::string current;
    const std::string body = StripBom(std::move(*text));
    // "a\r\nb\n\nc" gives "a", "b", an empty line and "c".
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            // Steps over the second half of "\r\n", which would otherwise count as another, empty
            // line.
            if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

// A save held by the open group counts as existing although the disk may not have it yet.
bool FileManager::IsFileExists(const std::string& path) {
    return Held(path) != nullptr || engine::File::Exists(path);
}

bool FileManager::IsDirectoryExists(const std::string& path) {
    return engine::File::DirectoryExists(path);
}

// Zero stands for a missing file and a failed query (logged) as well as for an empty file.
int64_t FileManager::GetFileSize(const std::string& path) {
    if (!IsFileExists(path)) return 0;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return Report("GetFileSize", path, error) ? static_cast<int64_t>(size) : 0;
}

void FileManager::DelFile(const std::string& path) {
    // The held copy goes first, or the commit of the open group would write the deleted file
    // again.
    std::erase_if(held_, [&](const auto& entry) { return entry.first == path; });
    // A kept journal must not bring the file back at the next start.
    ForgetKept([&](const std::string& kept) { return kept == path; });
    if (!engine::File::Exists(path)) return;
    Stepped(path);
    engine::File::Delete(path);
}

// The closing slash keeps neighbours out: for "saves/a" the prefix is "saves/a/", which matches
// "saves/a/x" but not "saves/ab/x".
void FileManager::ForgetKeptUnder(const std::string& dir) {
    std::string folder = StringTools::ChangePathFormat(dir);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    ForgetKept([&](const std::string& kept) { return kept.rfind(folder, 0) == 0; });
}

void FileManager::DelFolder(const std::string& path) {
    if (!IsDirectoryExists(path)) return;
    ForgetKeptUnder(path);
    engine::File::DeleteDirectory(path);
}

// Deletes depth first, file by file. One that cannot be removed is logged and the rest still go;
// its folder then is not empty, so removing that fails and is logged as well.
void FileManager::DelDir(const std::string& path) {
    if (!IsDirectoryExists(path)) return;
    ForgetKeptUnder(path);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
        std::error_code each;
        if (entry.is_directory(each)) {
            DelDir(entry.path().string());
        } else {
            // Some systems refuse to delete a read-only file, so write permission is added before
            // the removal.
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, each);
            fs::remove(entry.path(), each);
            Report("DelDir", entry.path().string(), each);
        }
    }
    Report("DelDir", path, error);
    fs::remove(path, error);
    Report("DelDir", path, error);
}

// Empties the folder but keeps the folder itself, unlike DelDir. It stops at the first entry that
// cannot be removed, so later entries may remain.
void FileManager::DeletDir(const std::string& path) {
    if (!IsDirectoryExists(path)) return;
    ForgetKeptUnder(path);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
        fs::remove_all(entry.path(), error);
        if (error) break;
    }
    if (error) CLog::Log(std::string("删除文件夹发生异常=") + std::string(error.message()));
}

// Removes a folder that holds nothing but empty folders, at any depth, and returns true only if
// the folder itself is gone.
bool FileManager::RemoveEmptyDirectory(const std::string& path) {
    if (path.empty()) {
        CLog::Error("Directory name is invalid.");
        return false;
    }
    if (!IsDirectoryExists(path)) return false;
    std::error_code error;
    int kept = 0;
    bool hasFiles = false;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
        std::error_code each;
        if (entry.is_directory(each)) {
            folders.push_back(entry.path());
        } else {
            hasFiles = true;
        }
    }
    if (error) return false;
    // Runs even when a file already decides that this folder stays, so that empty branches still
    // go. With a file x and an empty folder b in it, b is removed, the folder stays and the result
    // is false. The subfolders were listed beforehand, so nothing is deleted under a running
    // iterator.
    for (const fs::path& folder : folders) {
        if (!RemoveEmptyDirectory(folder.string())) ++kept;
    }
    if (kept > 0 || hasFiles) return false;
    return fs::remove(path, error) && !error;
}

// Makes sure the folder of a file path exists before a write: for "saves/a/b.txt" that is
// "saves/a". A backslash is taken as the separator only when the path has no "/", and a bare file
// name needs no folder.
void FileManager::CheckFileSavePath(const std::string& path) {
    size_t cut = path.rfind('/');
    if (cut == std::string::npos) cut = path.rfind('\\');
    if (cut == std::string::npos) return;
    const std::string dir = path.substr(0, cut);
    if (dir.empty()) return;
    // A file standing where a folder of the path belongs (the folder itself or one above it)
    // is not ours to delete: it may be a player's save put in the wrong place. It is kept aside.
    for (fs::path folder = dir; !folder.empty() && !IsDirectoryExists(folder.string());
         folder = folder.parent_path()) {
        // The walk goes upwards until it meets a real folder. If "root/saves" is a file and
        // "root/saves/a" is wanted, it passes the missing "a", moves the file "saves" aside and
        // ends at "root".
        const std::string standing = folder.string();
        if (engine::File::Exists(standing)) {
            std::optional<std::string> kept = KeepCorruptFile(standing);
            CLog::Error(std::string("FileManager.CheckFileSavePath: a file stands where the folder [") + standing +
                        "] belongs; it was moved to [" + (kept ? *kept : std::string("(could not be moved)")) +
                        "] and the folder is made");
        }
        // The top of a path is its own parent; without this the walk would never end there.
        if (folder == folder.parent_path()) break;
    }
    CheckDirection(dir);
}

void FileManager::CheckDirection(const std::string& path) {
    if (!IsDirectoryExists(path)) engine::File::CreateDirectory(path);
}

void FileManager::CopyFile(const std::string& source, const std::string& target) {
    if (!IsFileExists(source)) return;
    CheckFileSavePath(target);
    // The file copied over the target is newer than a kept journal's copy of it.
    ForgetKept([&](const std::string& kept) { return kept == target; });
    engine::File::Copy(source, target, true);
}

void FileManager::MoveFile(const std::string& source, const std::string& target) {
    if (!IsFileExists(source)) return;
    // As in CopyFile, the kept journal must not put its older copy over the file that arrives
    // here.
    ForgetKept([&](const std::string& kept) { return kept == target; });
    engine::File::Move(source, target, true);
}

// The target is made if missing and then removed, so the rename finds its name free. A target with
// contents refuses the removal, which ends the move with the source untouched. A rename does not
// copy between file systems: such a move fails and is logged.
void FileManager::MoveFolder(const std::string& source, const std::string& target) {
    if (!IsDirectoryExists(source)) return;
    std::error_code error;
    CheckDirection(target);
    // The target must be empty: remove() refuses a folder with contents.
    fs::remove(target, error);
    if (!Report("MoveFolder", target, error)) return;
    fs::rename(source, target, error);
    Report("MoveFolder", source, error);
}

// The extension is compared with its case, so files that differ only in that are left out.
std::vector<std::string> FileManager::GetSubFiles(const std::string& dir, std::string_view ext) {
    return ListFiles(dir, [&](const fs::path& file) {
        std::optional<std::string> own = ExtensionOf(file, false);
        return own && *own == ext;
    });
}

// Files without an extension are listed too, as they cannot have the excluded one.
std::vector<std::string> FileManager::GetSubFilesExcept(const std::string& dir, std::string_view ext) {
    return ListFiles(dir, [&](const fs::path& file) {
        std::optional<std::string> own = ExtensionOf(file, false);
        return !own || *own != ext;
    });
}

std::optional<std::vector<std::string>> FileManager::GetSubFolders(const std::string& dir) {
    if (!IsDirectoryExists(dir)) return std::nullopt;
    std::vector<std::string> out;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        std::error_code each;
        if (entry.is_directory(each)) out.push_back(ListedPath(entry.path()));
    }
    Report("GetSubFolders", dir, error);
    return out;
}

// Ignores case, and an empty extension means every file, including those without one.
std::optional<std::vector<std::string>> FileManager::GetAllFiles(const std::string& dir,
                                                                 std::string_view ext) {
    const std::string lower = engine::cs::ToLower(ext);
    return ListTree(dir, [&](const fs::path& file) {
        if (lower.empty()) return true;
        std::optional<std::string> own = ExtensionOf(file, true);
        return own && *own == lower;
    });
}

// Case counts here, unlike in GetAllFiles: a file whose extension differs from the given one only
// in case stays in the list.
std::optional<std::vector<std::string>> FileManager::GetAllFilesExcept(const std::string& dir,
                                                                       std::string_view ext) {
    return ListTree(dir, [&](const fs::path& file) {
        std::optional<std::string> own = ExtensionOf(file, false);
        return !own || *own != ext;
    });
}

// The file's extension is lower-cased for the comparison, so the list must be as well. An empty
// list matches no file.
std::optional<std::vector<std::string>> FileManager::GetAllFilesIncludeList(const std::string& dir,
                                                                            std::vector<std::string>& exts) {
    LowerAll(exts);
    return ListTree(dir, [&](const fs::path& file) {
        std::optional<std::string> own = ExtensionOf(file, true);
        return own && Contains(exts, *own);
    });
}

// The counterpart of GetAllFilesIncludeList: files without an extension are included, and an empty
// list leaves nothing out.
std::optional<std::vector<std::string>> FileManager::GetAllFilesExceptList(const std::string& dir,
                                                                           std::vector<std::string>& exts) {
    LowerAll(exts);
    return ListTree(dir, [&](const fs::path& file) {
        std::optional<std::string> own = ExtensionOf(file, true);
        return !own || !Contains(exts, *own);
    });
}

// Renames the file within its folder and returns the new name, which frees the old path. It does
// not look at the content: CheckFileSavePath uses it for any file that stands in the way. Nullopt
// means that there was no file or that the move failed; only the failure is logged.
std::optional<std::string> FileManager::KeepCorruptFile(const std::string& path) {
    if (!engine::File::Exists(path)) return std::nullopt;
    const std::string target = AsideName(path);
    Stepped(path);
    if (!engine::File::Move(path, target)) {
        CLog::Error(std::string("FileManager.KeepCorruptFile: could not move [") + std::string(path) +
                    "] aside");
        return std::nullopt;
    }
    return target;
}

// Leaves the original in place, unlike KeepCorruptFile, for callers that go on using the file. A
// failed read and a failed write are logged alike and both give nullopt.
std::optional<std::string> FileManager::KeepCorruptCopy(const std::string& path) {
    if (!engine::File::Exists(path)) return std::nullopt;
    const std::optional<std::vector<uint8_t>> bytes = engine::File::ReadAllBytes(path);
    const std::string target = AsideName(path);
    // Written whole under its name, as any save: a kill while copying leaves no half copy.
    Stepped(target);
    if (!bytes || !engine::File::WriteAllBytes(target, *bytes)) {
        CLog::Error(std::string("FileManager.KeepCorruptCopy: could not copy [") + std::string(path) + "] aside");
        return std::nullopt;
    }
    return target;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::FileManager::ResetForTests)

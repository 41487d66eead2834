/*
 * File operations over std::filesystem and POSIX calls that report trouble by logging it and
 * returning false, nullopt or a shorter list instead of throwing filesystem errors. Whole-file
 * reads share one template, and whole-file writes go through a temporary file that is renamed over
 * the target, so readers see the old content or the new. Appending is the exception and writes in
 * place. The name helpers at the end work on the text alone, with '/' as separator, and never
 * touch the disk.
 */
#include "engine/platform/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& p) { return "'" + p.generic_string() + "'"; }

void Fail(std::string_view what, const fs::path& path, const std::string& reason) {
    Log::Error("File::" + std::string(what) + ": " + Quote(path) + ": " + reason);
}

// Reads until the stream gives no more bytes and does not ask for the size first, so a file whose
// reported size is wrong or changing is still read to its end. An empty file gives an empty
// buffer, not nullopt.
template <class Buffer>
std::optional<Buffer> ReadWhole(std::string_view what, const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        Fail(what, path, "is a folder, not a file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(what, path, std::strerror(errno));
        return std::nullopt;
    }
    Buffer data;
    char chunk[64 * 1024];
    // A final short read counts as failed yet leaves bytes in `chunk`; gcount catches them.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        data.insert(data.end(), chunk, chunk + in.gcount());
    }
    if (in.bad()) {
        Fail(what, path, "read failed");
        return std::nullopt;
    }
    return data;
}

// One write may take only part of the data: if 4 of 10 bytes go out, the next call starts at byte
// 4 with 6 left. On failure errno is left set for the caller's message.
bool WriteFd(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The order matters: write, fsync, close, then rename. Renaming earlier could put a name on data
// that has not reached the disk. Parent folders are not created, so a missing one fails at open.
// The target ends up with the new file's mode, 0644 less the umask, whatever the old file had.
bool WriteAtomic(std::string_view what, const fs::path& path, const char* data, size_t size) {
    std::error_code ec;
    if (path.empty() || !path.has_filename()) {
        Fail(what, path, "not a file path");
        return false;
    }
    if (fs::is_directory(path, ec)) {
        Fail(what, path, "is a folder, not a file");
        return false;
    }
    // A name of this write's own, made new (O_EXCL): another writer of the same file, in this
    // process or another, never shares it, so the rename publishes only what this write wrote.
    // A stale file of a writer that died under the same name is passed over for the next one.
    fs::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = File::TempPathFor(path);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a name already taken is worth another try; any other error would come back for the
        // next name too.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Fail(what, path, std::string("cannot create ") + Quote(tmp) + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteFd(fd, data, size) && ::fsync(fd) == 0;
    // Saved at once, because close and the logging below may change errno.
    int err = errno;
    // The close stands first so that it runs even after a failed write; otherwise the descriptor
    // would leak.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Fail(what, path, std::string("write failed: ") + std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    // Rename replaces the target in one step but cannot cross file systems. The temporary file
    // sits in the target's own folder, which keeps both on one.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Fail(what, path, std::string("cannot replace the file: ") + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

size_t LastSeparator(std::string_view path) { return path.rfind('/'); }

// `keep` decides by entry type, and the pattern is tested against the last name only, not the
// whole path. An iteration error ends the walk and is logged, but what was found up to then is
// still returned.
template <class Keep>
std::vector<std::string> List(std::string_view what, const fs::path& dir, std::string_view pattern,
                              bool recursive, Keep keep) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Fail(what, dir, "no such folder");
        return out;
    }
    auto visit = [&](const fs::directory_entry& e) {
        // Each entry has its own error code, so one that cannot be examined is skipped without
        // ending the loop, which watches `ec`.
        std::error_code entryEc;
        if (keep(e, entryEc) && File::MatchesPattern(e.path().filename().string(), pattern)) {
            out.push_back(e.path().generic_string());
        }
    };
    if (recursive) {
        // Folders that may not be opened are stepped over, and links to folders are not followed.
        for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            visit(*it);
        }
    } else {
        for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            visit(*it);
        }
    }
    if (ec) Fail(what, dir, ec.message());
    // The file system gives entries in no fixed order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// The process id separates processes and the atomic counter separates threads and calls.
// "save.json" in process 4242 becomes "save.json.4242-1.tmp" on the first call.
File::Path File::TempPathFor(const Path& path) {
    static std::atomic<uint64_t> counter{0};
    Path tmp = path;
    tmp += "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
    return tmp;
}

std::optional<std::string> File::ReadAllText(const Path& path) { return ReadWhole<std::string>("ReadAllText", path); }

std::optional<std::vector<uint8_t>> File::ReadAllBytes(const Path& path) {
    return ReadWhole<std::vector<uint8_t>>("ReadAllBytes", path);
}

bool File::WriteAllText(const Path& path, std::string_view text) {
    return WriteAtomic("WriteAllText", path, text.data(), text.size());
}

bool File::WriteAllBytes(const Path& path, std::span<const uint8_t> bytes) {
    return WriteAtomic("WriteAllBytes", path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Creates the file if it is missing. The text goes straight into the file, so a failure midway can
// leave part of it there.
bool File::AppendAllText(const Path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        Fail("AppendAllText", path, std::strerror(errno));
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing brings a write error out before the check below; otherwise it would surface only in
    // the destructor, unseen.
    out.flush();
    if (!out) {
        Fail("AppendAllText", path, "write failed");
        return false;
    }
    return true;
}

// True for regular files only, with links followed; a folder gives false, and nothing is logged.
bool File::Exists(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool File::DirectoryExists(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool File::CreateDirectory(const Path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    // The result of create_directories is not used, since it is false also when the folder is
    // already there. Asking for the folder itself settles it.
    if (ec || !fs::is_directory(path, ec)) {
        Fail("CreateDirectory", path, ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

bool File::Delete(const Path& path) {
    std::error_code ec;
    // Looks at a link itself, not its target: a link to a folder is deleted here as a file, and
    // the folder stays.
    auto status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) {
        Fail("Delete", path, "is a folder; use DeleteDirectory");
        return false;
    }
    fs::remove(path, ec);
    if (ec) {
        Fail("Delete", path, ec.message());
        return false;
    }
    return true;
}

bool File::DeleteDirectory(const Path& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    // A missing folder counts as deleted, so repeating the call does no harm.
    if (!fs::exists(status)) return true;
    // A link to a folder is refused too, since its own type is link.
    if (!fs::is_directory(status)) {
        Fail("DeleteDirectory", path, "is a file; use Delete");
        return false;
    }
    fs::remove_all(path, ec);
    if (ec) {
        Fail("DeleteDirectory", path, ec.message());
        return false;
    }
    return true;
}

// Moves regular files only. It is a plain rename, so a move to another file system fails with an
// error and does not turn into a copy.
bool File::Move(const Path& from, const Path& to, bool overwrite) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) {
        Fail("Move", from, "no such file");
        return false;
    }
    if (fs::is_directory(to, ec)) {
        Fail("Move", to, "destination is a folder");
        return false;
    }
    // Rename replaces an existing file without asking, so `overwrite` has to be checked
    // beforehand.
    if (!overwrite && fs::exists(to, ec)) {
        Fail("Move", to, "destination exists");
        return false;
    }
    fs::rename(from, to, ec);
    if (ec) {
        Fail("Move", from, "to " + Quote(to) + ": " + ec.message());
        return false;
    }
    return true;
}

bool File::Copy(const Path& from, const Path& to, bool overwrite) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) {
        Fail("Copy", from, "no such file");
        return false;
    }
    if (fs::is_directory(to, ec)) {
        Fail("Copy", to, "destination is a folder");
        return false;
    }
    // With `none`, copy_file itself reports an existing destination as an error, so Copy needs no
    // check of its own as Move does.
    auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    fs::copy_file(from, to, options, ec);
    if (ec) {
        Fail("Copy", from, "to " + Quote(to) + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> File::GetFiles(const Path& dir, std::string_view pattern, bool recursive) {
    return List("GetFiles", dir, pattern, recursive,
                [](const fs::directory_entry& e, std::error_code& ec) { return e.is_regular_file(ec); });
}

std::vector<std::string> File::GetDirectories(const Path& dir, std::string_view pattern, bool recursive) {
    return List("GetDirectories", dir, pattern, recursive,
                [](const fs::directory_entry& e, std::error_code& ec) { return e.is_directory(ec); });
}

// A path ending in '/' has an empty file name: "a/b/" gives "".
std::string File::GetFileName(std::string_view path) {
    size_t sep = LastSeparator(path);
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

// The name is cut out first, so a dot in a folder does not count: "a.b/c" gives "". The result
// keeps its dot, and only the last one counts: "x.tar.gz" gives ".gz". A lone dot at the end gives
// "".
std::string File::GetExtension(std::string_view path) {
    std::string name = GetFileName(path);
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return "";
    return name.substr(dot);
}

// Cuts at the last dot even if it comes first or last: ".cfg" gives "" and "name." gives "name".
std::string File::GetFileNameWithoutExtension(std::string_view path) {
    std::string name = GetFileName(path);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string File::GetDirectoryName(std::string_view path) {
    size_t sep = LastSeparator(path);
    if (sep == std::string_view::npos) return "";
    std::string_view dir = path.substr(0, sep);
    while (!dir.empty() && dir.back() == '/') dir.remove_suffix(1);
    // Only slashes stood before the name. "/a" has the root as its folder, while "/" alone has
    // none.
    if (dir.empty()) return path.size() > 1 ? "/" : "";
    return std::string(dir);
}

// An absolute `b` replaces `a` entirely; otherwise exactly one separator is added if `a` lacks it,
// so "a" and "a/" with "b" both give "a/b".
std::string File::Combine(std::string_view a, std::string_view b) {
    if (b.empty()) return std::string(a);
    if (a.empty() || b.front() == '/') return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

// '?' stands for one character and '*' for any run, also an empty one; the whole name must match,
// and case counts.
bool File::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative glob with one back-track point: linear enough for file names.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the star and lets it match nothing at first.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the latest star takes one more character and matching resumes after
            // it. For "aab" against "*ab", 'b' fails on the second 'a', so the star takes the
            // first 'a' and "ab" then fits. Earlier stars need no retry.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over after the trailing stars means the name was too short: "a*" matches "a",
    // "a?" does not.
    return p == pattern.size();
}

}  // namespace engine

#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace app {

namespace {

// A temp file of one write ("<file>.<pid>-<n>.tmp"): a writer killed between making it and its
// rename leaves it behind.
bool IsWriteTempName(const std::string& name) {
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    const size_t dot = stem.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    const std::string id = stem.substr(dot + 1);
    const size_t dash = id.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == id.size()) return false;
    return id.find_first_not_of("0123456789-") == std::string::npos && id.find('-', dash + 1) == std::string::npos;
}

// The temp files writers that died left in the folder. Only the lock's holder writes there, and
// it has written nothing yet, so every such file is a leftover.
void RemoveLeftTempFiles(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc) || !IsWriteTempName(it->path().filename().string())) continue;
        std::error_code removeEc;
        fs::remove(it->path(), removeEc);
    }
}

// The process id the holder wrote, or "" when the file holds none (it is being written).
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return "";
    std::string id(text, static_cast<size_t>(n));
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return "";
    return id;
}

}  // namespace

std::optional<DataFolderLock> DataFolderLock::Take(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (!fs::is_directory(folder, ec)) {
            error = "the data folder '" + folder + "' cannot be made" + (ec ? ": " + ec.message() : std::string()) +
                    "; choose another with --data-dir";
            return std::nullopt;
        }
    }
    const std::string path = (fs::path(folder) / FileName).string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "the data folder '" + folder + "' cannot be used: '" + path + "': " + std::strerror(errno) +
                "; choose another with --data-dir";
        return std::nullopt;
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int why = errno;
        if (why == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            error = "the data folder '" + folder + "' is in use by another running app" +
                    (holder.empty() ? std::string() : " (process " + holder + ")") +
                    "; close it first, or start this one with another --data-dir";
        } else {
            error = "the data folder '" + folder + "' cannot be locked: " + std::strerror(why) +
                    "; choose another with --data-dir";
        }
        ::close(fd);
        return std::nullopt;
    }
    // The id only helps the message above (a full disk leaves it out); the lock itself is what
    // keeps others out.
    const std::string id = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const bool noted =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
    RemoveLeftTempFiles(folder);
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    // Closing the last descriptor of the lock releases it.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app

#pragma once
// DataFolderLock: one running app per data folder. Two apps writing the same saves would each
// replace the other's files from their own state, so the app takes this lock before it touches
// its data folder and holds it for as long as it runs; the system drops it when the process
// ends, however it ends, so a killed app never leaves its folder locked.
//
//   std::string error;
//   auto lock = app::DataFolderLock::Take(dataRoot, error);
//   if (!lock) { std::cerr << "app: " << error << "\n"; return 2; }
//
// Once it holds the lock it removes the temp files ("<file>.<pid>-<n>.tmp") of writers that died
// before their rename, as nobody else can be writing them.
//
// The lock is an exclusive flock on the file "app.lock" in the folder, which holds the id of
// the process that has it (for the message a second app gives).
#include <optional>
#include <string>

namespace app {

class DataFolderLock {
public:
    static constexpr const char* FileName = "app.lock";

    // The lock on `folder` (made when missing), or nullopt with `error` set to one line saying
    // why: another process holds it (and which), or the folder cannot be used.
    static std::optional<DataFolderLock> Take(const std::string& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace app

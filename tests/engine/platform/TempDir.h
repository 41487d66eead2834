#pragma once
// A fresh folder under the system temp directory, removed with everything in it on destruction.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace engine::test {

class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("playbox-platform-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The same folder as a '/'-separated string.
    std::string str() const { return path_.generic_string(); }

private:
    std::filesystem::path path_;
};

}  // namespace engine::test

#pragma once
// FullDisk: while one lives, no file of this process can grow (a full disk or a spent quota as a
// write sees it): write() fails with EFBIG, while opening, renaming and deleting still work.
//
//   {
//       engine::testing::FullDisk full;
//       EXPECT_FALSE(File::WriteAllText(path, "new"));   // the old file stays
//   }
//
// Header-only, for any test program. The limit is the process's, so keep the scope short.
#include <sys/resource.h>

#include <csignal>

namespace engine::testing {

class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Past the limit the kernel would send SIGXFSZ, whose default ends the process.
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = before_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*handler_)(int) = SIG_DFL;
};

}  // namespace engine::testing

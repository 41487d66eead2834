/*
 * Gives MD5 digests computed by engine::Crypto, adding for files a length and a logged error.
 */
#include "framework/resources/files/MD5Utils.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Crypto.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

std::string MD5Utils::MD5(std::string_view text) {
    return engine::Crypto::Md5Hex(text);
}

std::optional<std::string> MD5Utils::MD5File(const std::string& path, int64_t& size) {
    size = 0;
    std::error_code error;
    // The error_code overload reports a missing file here and does not throw.
    const auto length = std::filesystem::file_size(path, error);
    if (error) {
        CLog::Error(std::string("MD5File: cannot read [") + std::string(path) +
                    "]: " + std::string(error.message()));
        return std::nullopt;
    }
    std::optional<std::string> digest = engine::Crypto::Md5File(path);
    // Set only along with a digest. An empty file also has size 0, so callers must recognise
    // failure by the nullopt.
    if (digest) size = static_cast<int64_t>(length);
    return digest;
}

}  // namespace GameFrame

#pragma once
// Crypto: MD5 digests and cryptographically strong random bytes (OpenSSL libcrypto).
//
//   std::string sum = Crypto::Md5Hex("hello");   // "5d41402abc4b2a76b9719d911017c592"
//   auto salt = Crypto::RandomBytes(16);
//
// MD5 here is for checksums and the file formats that name it, not for secrets.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Crypto {
public:
    // 32 lower-case hex digits.
    static std::string Md5Hex(std::span<const uint8_t> bytes);
    static std::string Md5Hex(std::string_view text);
    // Reads the file in chunks; nullopt with a logged error when it cannot be read.
    static std::optional<std::string> Md5File(const std::filesystem::path& path);

    // `n` bytes from the system's secure generator; empty with a logged error if it fails.
    static std::vector<uint8_t> RandomBytes(size_t n);

    // Lower-case hex of any bytes.
    static std::string ToHex(std::span<const uint8_t> bytes);
};

}  // namespace engine

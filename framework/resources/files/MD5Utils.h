#pragma once
// MD5Utils: MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GameFrame {

class MD5Utils {
public:
    // Of the text's UTF-8 bytes.
    static std::string MD5(std::string_view text);
    // Of the whole file; `size` gets its length. A file that cannot be read logs an error,
    // sets `size` to 0 and gives nullopt.
    static std::optional<std::string> MD5File(const std::string& path, int64_t& size);
};

}  // namespace GameFrame

#pragma once
// XXTEAHelper: the published XXTEA block cipher (corrected Block TEA) over bytes and words.
//
//   auto cipher = XXTEAHelper::Encrypt(bytes, "MapleSky");     // plaintext length kept in the last word
//   auto plain = XXTEAHelper::Decrypt(cipher, "MapleSky");     // nullopt when the stored length is
//   impossible
//
// Words are little-endian; a text key becomes its UTF-16LE bytes; only the first 16 key bytes
// count and a shorter key is widened with zeros. There is no integrity check: a wrong key gives
// wrong bytes unless the deciphered length is impossible.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GameFrame {

class XXTEAHelper {
public:
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::string_view key);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data, std::string_view key);
    // Empty input is returned unchanged.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data,
                                                       std::span<const uint8_t> key);
    // The bytes Encrypt gives, made in `buffer` itself: it is widened by the padding and the
    // length word, then enciphered where it lies (no second buffer). Empty stays empty.
    static void EncryptInPlace(std::string& buffer, std::span<const uint8_t> key);
    // In place; fewer than 2 words are left unchanged.
    static std::vector<uint32_t>& Encrypt(std::vector<uint32_t>& v, std::vector<uint32_t> k);
    static std::vector<uint32_t>& Decrypt(std::vector<uint32_t>& v, std::vector<uint32_t> k);

    // ceil(L/4) little-endian words, plus a word holding L when `includeLength`.
    static std::vector<uint32_t> ToUInt32Array(std::span<const uint8_t> data, bool includeLength);
    // With `includeLength` the last word gives the byte count; nullopt when it exceeds the data.
    static std::optional<std::vector<uint8_t>> ToByteArray(std::span<const uint32_t> data,
                                                           bool includeLength);
    // UTF-16LE bytes of a UTF-8 text, without byte-order mark.
    static std::vector<uint8_t> KeyBytes(std::string_view key);
};

}  // namespace GameFrame

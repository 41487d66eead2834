/*
 * Enciphers a byte buffer as little-endian words: the last data word is padded with zeros, a word
 * with the byte count is added, and the rounds run over all of them together. Decrypt runs the
 * rounds backwards, then uses the recovered count to cut the padding off or to refuse the result.
 * The text-key overloads make key bytes with KeyBytes and forward to the byte versions. The round
 * code is a template over a word view, so word arrays and byte buffers share it.
 */
#include "framework/resources/files/XXTEAHelper.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/cs/Strings.h"

namespace GameFrame {

namespace {

// Odd, so a running sum of fewer than 2^32 steps is never zero; DecryptWords relies on this to
// stop after exactly q rounds.
constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The amount a word changes by, from its neighbours y (after) and z (before). EncryptWords adds it
// and DecryptWords subtracts it, so both must pass the same values; the arithmetic wraps modulo
// 2^32.
inline uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, uint32_t k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k ^ z));
}

// Words kept in a word array.
struct WordArray {
    uint32_t* w;
    uint32_t Get(size_t i) const { return w[i]; }
    void Set(size_t i, uint32_t value) const { w[i] = value; }
};

// Words kept as little-endian bytes, so the cipher runs in the file's own buffer.
struct ByteWords {
    uint8_t* b;
    uint32_t Get(size_t i) const {
        if constexpr (kLittleEndian) {
            uint32_t value;
            // memcpy because a byte buffer need not be aligned for 32-bit access.
            std::memcpy(&value, b + 4 * i, 4);
            return value;
        } else {
            const uint8_t* p = b + 4 * i;
            return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
        }
    }
    void Set(size_t i, uint32_t value) const {
        if constexpr (kLittleEndian) {
            std::memcpy(b + 4 * i, &value, 4);
        } else {
            uint8_t* p = b + 4 * i;
            for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(value >> (8 * k));
        }
    }
};

// The rounds of the corrected Block TEA over n >= 2 words. The key word of step p is
// k[(p & 3) ^ e]: within a round it repeats every four steps, so the steps go four at a time
// with their key words in registers.
template <class Words>
void EncryptWords(Words v, size_t n, const uint32_t (&k)[4]) {
    uint32_t z = v.Get(n - 1);
    uint32_t y = 0;
    uint32_t sum = 0;
    // Short inputs get more rounds: 2 words give 6 + 26 = 32, 53 or more give 6.
    for (uint32_t q = 6 + 52 / static_cast<uint32_t>(n); q > 0; --q) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        const uint32_t k0 = k[e], k1 = k[1 ^ e], k2 = k[2 ^ e], k3 = k[3 ^ e];
        size_t p = 0;
        // Step p + 3 reads word p + 4, which must exist, and the last word is left for the
        // wrap-around below. With n = 6 the block covers words 0 to 3, the single step word 4, and
        // the end word 5.
        for (; p + 4 <= n - 1; p += 4) {
            y = v.Get(p + 1);
            z = v.Get(p) + Mx(sum, y, z, k0);
            v.Set(p, z);
            const uint32_t y2 = v.Get(p + 2);
            // y still holds word p + 1 as it was before this round, so it is not read again.
            z = y + Mx(sum, y2, z, k1);
            v.Set(p + 1, z);
            const uint32_t y3 = v.Get(p + 3);
            z = y2 + Mx(sum, y3, z, k2);
            v.Set(p + 2, z);
            y = v.Get(p + 4);
            z = y3 + Mx(sum, y, z, k3);
            v.Set(p + 3, z);
        }
        for (; p < n - 1; ++p) {
            y = v.Get(p + 1);
            z = v.Get(p) + Mx(sum, y, z, k[(p & 3) ^ e]);
            v.Set(p, z);
        }
        // The last word's following neighbour is word 0, already changed in this round; here p is
        // n - 1.
        y = v.Get(0);
        z = v.Get(n - 1) + Mx(sum, y, z, k[(p & 3) ^ e]);
        v.Set(n - 1, z);
    }
}

template <class Words>
void DecryptWords(Words v, size_t n, const uint32_t (&k)[4]) {
    const uint32_t q = 6 + 52 / static_cast<uint32_t>(n);
    // The sum of the last encryption round, wrapped the same way, so the rounds are undone from
    // last to first.
    uint32_t sum = q * kDelta;
    uint32_t y = v.Get(0);
    uint32_t z = 0;
    while (sum != 0) {
        const uint32_t e = (sum >> 2) & 3;
        size_t p = n - 1;
        // Single steps down to a multiple of four, then four at a time (p & 3 = 3, 2, 1, 0 below it).
        for (; p > 0 && (p & 3) != 3; --p) {
            z = v.Get(p - 1);
            y = v.Get(p) - Mx(sum, y, z, k[(p & 3) ^ e]);
            v.Set(p, y);
        }
        const uint32_t k0 = k[e], k1 = k[1 ^ e], k2 = k[2 ^ e], k3 = k[3 ^ e];
        // With n = 10, words 9 and 8 go singly, 7 to 4 as one block, 3 to 1 singly and word 0
        // last.
        for (; p >= 4; p -= 4) {
            z = v.Get(p - 1);
            y = v.Get(p) - Mx(sum, y, z, k3);
            v.Set(p, y);
            const uint32_t z2 = v.Get(p - 2);
            y = z - Mx(sum, y, z2, k2);
            v.Set(p - 1, y);
            const uint32_t z3 = v.Get(p - 3);
            y = z2 - Mx(sum, y, z3, k1);
            v.Set(p - 2, y);
            z = v.Get(p - 4);
            y = z3 - Mx(sum, y, z, k0);
            v.Set(p - 3, y);
        }
        for (; p > 0; --p) {
            z = v.Get(p - 1);
            y = v.Get(p) - Mx(sum, y, z, k[(p & 3) ^ e]);
            v.Set(p, y);
        }
        // Undone last because encryption changed word 0 first, when word n - 1 still had its value
        // from before the round.
        z = v.Get(n - 1);
        y = v.Get(0) - Mx(sum, y, z, k[e]);
        v.Set(0, y);
        sum -= kDelta;
    }
}

// The first four key words, widened with zeros.
void KeyWords(std::span<const uint32_t> key, uint32_t (&k)[4]) {
    for (size_t i = 0; i < 4; ++i) k[i] = i < key.size() ? key[i] : 0;
}

void KeyWords(std::span<const uint8_t> key, uint32_t (&k)[4]) {
    for (size_t i = 0; i < 4; ++i) k[i] = 0;
    for (size_t i = 0; i < key.size() && i < 16; ++i) k[i / 4] |= static_cast<uint32_t>(key[i]) << (8 * (i % 4));
}

}  // namespace

std::vector<uint8_t> XXTEAHelper::KeyBytes(std::string_view key) {
    std::u16string units = engine::cs::Utf8ToUtf16(key);
    std::vector<uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    // Two bytes per unit, low one first, so eight ASCII characters already fill the 16 key bytes.
    for (char16_t unit : units) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

std::vector<uint8_t> XXTEAHelper::Encrypt(std::span<const uint8_t> data, std::string_view key) {
    std::vector<uint8_t> keyBytes = KeyBytes(key);
    return Encrypt(data, std::span<const uint8_t>(keyBytes));
}

std::optional<std::vector<uint8_t>> XXTEAHelper::Decrypt(std::span<const uint8_t> data,
                                                         std::string_view key) {
    std::vector<uint8_t> keyBytes = KeyBytes(key);
    return Decrypt(data, std::span<const uint8_t>(keyBytes));
}

// Any non-empty input makes at least two words, as EncryptWords needs: 1 byte gives 8 bytes out, 5
// bytes give 12.
std::vector<uint8_t> XXTEAHelper::Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    if (data.empty()) return {};
    // The padded words and the length word, laid out as the file holds them, enciphered in place.
    const size_t words = (data.size() + 3) / 4 + 1;
    std::vector<uint8_t> out;
    out.reserve(4 * words);
    out.assign(data.begin(), data.end());
    // The zero bytes that fill the last data word, and the length word.
    out.resize(4 * words, 0);
    const ByteWords v{out.data()};
    v.Set(words - 1, static_cast<uint32_t>(data.size()));
    uint32_t k[4];
    KeyWords(key, k);
    EncryptWords(v, words, k);
    return out;
}

void XXTEAHelper::EncryptInPlace(std::string& buffer, std::span<const uint8_t> key) {
    if (buffer.empty()) return;
    const size_t size = buffer.size();
    const size_t words = (size + 3) / 4 + 1;
    buffer.resize(4 * words, '\0');
    // Taken after the resize, which may move the storage; the size was noted before it.
    const ByteWords v{reinterpret_cast<uint8_t*>(buffer.data())};
    v.Set(words - 1, static_cast<uint32_t>(size));
    uint32_t k[4];
    KeyWords(key, k);
    EncryptWords(v, words, k);
}

std::optional<std::vector<uint8_t>> XXTEAHelper::Decrypt(std::span<const uint8_t> data,
                                                         std::span<const uint8_t> key) {
    if (data.empty()) return std::vector<uint8_t>();
    const size_t words = (data.size() + 3) / 4;
    std::vector<uint8_t> plain;
    plain.reserve(4 * words);
    plain.assign(data.begin(), data.end());
    // A length that is not a multiple of four is widened with zeros so whole words can be read.
    plain.resize(4 * words, 0);
    const ByteWords v{plain.data()};
    // A single word is not deciphered; it is read as the length as it stands.
    if (words >= 2) {
        uint32_t k[4];
        KeyWords(key, k);
        DecryptWords(v, words, k);
    }
    const uint32_t stored = v.Get(words - 1);
    if (stored > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) || stored > 4 * words) {
        return std::nullopt;
    }
    plain.resize(stored);
    return plain;
}

// Neither pads nor adds a length word; the returned reference is `v` itself.
std::vector<uint32_t>& XXTEAHelper::Encrypt(std::vector<uint32_t>& v, std::vector<uint32_t> k) {
    if (v.size() < 2) return v;
    uint32_t key[4];
    KeyWords(k, key);
    EncryptWords(WordArray{v.data()}, v.size(), key);
    return v;
}

std::vector<uint32_t>& XXTEAHelper::Decrypt(std::vector<uint32_t>& v, std::vector<uint32_t> k) {
    if (v.size() < 2) return v;
    uint32_t key[4];
    KeyWords(k, key);
    DecryptWords(WordArray{v.data()}, v.size(), key);
    return v;
}

std::vector<uint32_t> XXTEAHelper::ToUInt32Array(std::span<const uint8_t> data, bool includeLength) {
    const size_t words = (data.size() + 3) / 4;
    std::vector<uint32_t> result(includeLength ? words + 1 : words, 0);
    if constexpr (kLittleEndian) {
        // memcpy must not get a null pointer, which an empty span may hold; the bytes not covered
        // stay zero.
        if (!data.empty()) std::memcpy(result.data(), data.data(), data.size());
    } else {
        for (size_t i = 0; i < data.size(); ++i) {
            result[i / 4] |= static_cast<uint32_t>(data[i]) << (8 * (i % 4));
        }
    }
    // The bytes 01 02 03 04 05 give 0x04030201, 0x00000005 and the length 5.
    if (includeLength) result[words] = static_cast<uint32_t>(data.size());
    return result;
}

std::optional<std::vector<uint8_t>> XXTEAHelper::ToByteArray(std::span<const uint32_t> data,
                                                             bool includeLength) {
    size_t count = data.size() * 4;
    if (includeLength) {
        // Without a word there is no length to read.
        if (data.empty()) return std::nullopt;
        const uint32_t stored = data.back();
        if (stored > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) || stored > count) {
            return std::nullopt;
        }
        count = stored;
    }
    std::vector<uint8_t> result(count);
    if constexpr (kLittleEndian) {
        if (count > 0) std::memcpy(result.data(), data.data(), count);
    } else {
        for (size_t i = 0; i < count; ++i) {
            result[i] = static_cast<uint8_t>(data[i / 4] >> (8 * (i % 4)));
        }
    }
    return result;
}

}  // namespace GameFrame

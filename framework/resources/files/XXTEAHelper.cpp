#include "framework/resources/files/XXTEAHelper.h"

#include <limits>

#include "engine/cs/Strings.h"

namespace GameFrame {

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const std::vector<uint32_t>& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void WidenKey(std::vector<uint32_t>& k) {
    if (k.size() < 4) k.resize(4, 0);
}

}  // namespace

std::vector<uint8_t> XXTEAHelper::KeyBytes(std::string_view key) {
    std::u16string units = engine::cs::Utf8ToUtf16(key);
    std::vector<uint8_t> bytes;
    bytes.reserve(units.size() * 2);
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

std::vector<uint8_t> XXTEAHelper::Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key) {
    if (data.empty()) return {};
    std::vector<uint32_t> v = ToUInt32Array(data, true);
    Encrypt(v, ToUInt32Array(key, false));
    return *ToByteArray(v, false);
}

std::optional<std::vector<uint8_t>> XXTEAHelper::Decrypt(std::span<const uint8_t> data,
                                                         std::span<const uint8_t> key) {
    if (data.empty()) return std::vector<uint8_t>();
    std::vector<uint32_t> v = ToUInt32Array(data, false);
    Decrypt(v, ToUInt32Array(key, false));
    return ToByteArray(v, true);
}

std::vector<uint32_t>& XXTEAHelper::Encrypt(std::vector<uint32_t>& v, std::vector<uint32_t> k) {
    const size_t n = v.size();
    if (n < 2) return v;
    WidenKey(k);
    uint32_t z = v[n - 1];
    uint32_t y = 0;
    uint32_t sum = 0;
    for (uint32_t q = 6 + 52 / static_cast<uint32_t>(n); q > 0; --q) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, k);
        }
        y = v[0];
        z = v[n - 1] += Mx(sum, y, z, p, e, k);
    }
    return v;
}

std::vector<uint32_t>& XXTEAHelper::Decrypt(std::vector<uint32_t>& v, std::vector<uint32_t> k) {
    const size_t n = v.size();
    if (n < 2) return v;
    WidenKey(k);
    const uint32_t q = 6 + 52 / static_cast<uint32_t>(n);
    uint32_t sum = q * kDelta;
    uint32_t y = v[0];
    uint32_t z = 0;
    while (sum != 0) {
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p = static_cast<uint32_t>(n - 1);
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= Mx(sum, y, z, p, e, k);
        sum -= kDelta;
    }
    return v;
}

std::vector<uint32_t> XXTEAHelper::ToUInt32Array(std::span<const uint8_t> data, bool includeLength) {
    const size_t words = (data.size() + 3) / 4;
    std::vector<uint32_t> result(includeLength ? words + 1 : words, 0);
    for (size_t i = 0; i < data.size(); ++i) {
        result[i / 4] |= static_cast<uint32_t>(data[i]) << (8 * (i % 4));
    }
    if (includeLength) result[words] = static_cast<uint32_t>(data.size());
    return result;
}

std::optional<std::vector<uint8_t>> XXTEAHelper::ToByteArray(std::span<const uint32_t> data,
                                                             bool includeLength) {
    size_t count = data.size() * 4;
    if (includeLength) {
        if (data.empty()) return std::nullopt;
        const uint32_t stored = data.back();
        if (stored > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) || stored > count) {
            return std::nullopt;
        }
        count = stored;
    }
    std::vector<uint8_t> result(count);
    for (size_t i = 0; i < count; ++i) {
        result[i] = static_cast<uint8_t>(data[i / 4] >> (8 * (i % 4)));
    }
    return result;
}

}  // namespace GameFrame

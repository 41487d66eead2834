/*
 * Computes MD5 digests and random bytes through OpenSSL. Memory and file input share one template,
 * which owns the digest context while the caller's function feeds it chunks, so a file need not be
 * held in memory whole. Failures are logged here and come back as an empty or missing result, not
 * as an exception.
 */
#include "engine/platform/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <fstream>
#include <memory>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct CtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_MD_CTX, CtxDeleter>;

// Takes the oldest queued error and clears the rest, so a later failure does not report leftovers
// from this one.
std::string OpenSslError() {
    unsigned long code = ERR_get_error();
    if (code == 0) return "unknown OpenSSL error";
    char buf[256];
    ERR_error_string_n(code, buf, sizeof buf);
    ERR_clear_error();
    return buf;
}

// Streams chunks through MD5; `feed` calls `update(data, size)` per chunk and returns false to abort.
template <class Feed>
std::optional<std::string> Md5(Feed feed) {
    CtxPtr ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
        Log::Error("Crypto: MD5 unavailable: " + OpenSslError());
        return std::nullopt;
    }
    bool updated = true;
    auto update = [&](const void* data, size_t size) {
        // The first failure sticks and later chunks are skipped; it is reported after the feed
        // ends. Empty chunks are passed over, so a null pointer with size 0 never reaches OpenSSL.
        if (updated && size > 0 && EVP_DigestUpdate(ctx.get(), data, size) != 1) updated = false;
    };
    // The feed has logged its own reason by the time it returns false.
    if (!feed(update)) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!updated || EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        Log::Error("Crypto: MD5 failed: " + OpenSslError());
        return std::nullopt;
    }
    // `length` is what MD5 wrote, 16 bytes, and not the size of the larger buffer.
    return Crypto::ToHex({digest, length});
}

}  // namespace

std::string Crypto::ToHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // The high half comes first: 0x5d becomes "5d".
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

std::string Crypto::Md5Hex(std::span<const uint8_t> bytes) {
    auto hex = Md5([&](auto& update) {
        update(bytes.data(), bytes.size());
        return true;
    });
    // A failed digest gives an empty string, while empty input still gives 32 digits.
    return hex.value_or(std::string());
}

std::string Crypto::Md5Hex(std::string_view text) {
    return Md5Hex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::string> Crypto::Md5File(const std::filesystem::path& path) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on Linux and fail only on reading, so it is ruled
    // out first.
    if (std::filesystem::is_directory(path, ec)) {
        Log::Error("Crypto::Md5File: '" + path.generic_string() + "' is a folder, not a file.");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Crypto::Md5File: cannot open '" + path.generic_string() + "'.");
        return std::nullopt;
    }
    return Md5([&](auto& update) {
        std::vector<char> chunk(64 * 1024);
        // The last, short read sets the stream's fail state but still has bytes, hence the gcount
        // test. A file of 102400 bytes comes as 65536, then 36864.
        while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
            update(chunk.data(), static_cast<size_t>(in.gcount()));
        }
        // Reaching the end also stops the loop; only `bad` marks a real read error.
        if (in.bad()) {
            Log::Error("Crypto::Md5File: read failed for '" + path.generic_string() + "'.");
            return false;
        }
        return true;
    });
}

std::vector<uint8_t> Crypto::RandomBytes(size_t n) {
    std::vector<uint8_t> out(n);
    // RAND_bytes takes an int count: fill large requests in slices.
    size_t done = 0;
    // With n = 0 the loop never runs, and the empty result is then no failure.
    while (done < n) {
        size_t slice = std::min(n - done, static_cast<size_t>(INT_MAX));
        if (RAND_bytes(out.data() + done, static_cast<int>(slice)) != 1) {
            Log::Error("Crypto::RandomBytes: the secure generator failed: " + OpenSslError());
            // Slices already filled are dropped, so callers never get a partly random buffer.
            return {};
        }
        done += slice;
    }
    return out;
}

}  // namespace engine

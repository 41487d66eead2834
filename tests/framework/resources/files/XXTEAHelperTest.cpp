/*
 * Checks XXTEAHelper against a second implementation kept in the test, so that a mistake made
 * alike in its Encrypt and Decrypt can't hide behind a round trip. ReferenceEncrypt packs the text
 * into words, appends the byte count, has ReferenceBtea encipher the buffer in place and unpacks
 * it to bytes for comparison. The remaining tests pin the cipher's size, how a text key becomes
 * bytes, the word packing and the refusal of impossible lengths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/resources/files/XXTEAHelper.h"

namespace GameFrame {
namespace {

// The corrected Block TEA as Wheeler and Needham published it (n > 1 encodes, n < -1 decodes),
// kept in its original shape so it checks the helper independently.
void ReferenceBtea(uint32_t* v, int n, const uint32_t key[4]) {
    constexpr uint32_t delta = 0x9e3779b9;
    uint32_t y, z, sum;
    unsigned p, rounds, e;
// Expands to the current values of y, z, sum, p and e, so all of them must be up to date before
// each use. Shifts bind tighter than ^, which gives (z >> 5) ^ (y << 2).
#define MX (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z)))
    if (n > 1) {
        // Short blocks get more rounds: 2 words take 6 + 26 = 32, and 19 words take 6 + 2 = 8.
        rounds = 6 + 52 / n;
        sum = 0;
        z = v[n - 1];
        do {
            sum += delta;
            e = (sum >> 2) & 3;
            for (p = 0; p < static_cast<unsigned>(n - 1); p++) {
                y = v[p + 1];
                // MX still sees the old z. Afterwards z holds the word just changed, which feeds
                // the next one.
                z = v[p] += MX;
            }
            y = v[0];
            // The loop left p at n - 1, which MX needs to pick the key word. The last word's right
            // neighbour wraps round to the already changed v[0].
            z = v[n - 1] += MX;
        } while (--rounds);
    } else if (n < -1) {
        n = -n;
        rounds = 6 + 52 / n;
        // Decoding starts from the sum that encoding ended with, modulo 2^32, and steps it back
        // down each round.
        sum = rounds * delta;
        y = v[0];
        do {
            e = (sum >> 2) & 3;
            for (p = n - 1; p > 0; p--) {
                z = v[p - 1];
                y = v[p] -= MX;
            }
            z = v[n - 1];
            y = v[0] -= MX;
            sum -= delta;
        } while (--rounds);
    }
#undef MX
}

// The stored form worked out by hand: little-endian words, the byte count appended,
// the key as UTF-16LE of ASCII letters, widened with zero words.
std::vector<uint8_t> ReferenceEncrypt(const std::string& plain, const std::string& asciiKey) {
    // Rounds up to whole words and adds one for the byte count: 5 bytes give 2 + 1 = 3 words.
    std::vector<uint32_t> words((plain.size() + 3) / 4 + 1, 0);
    for (size_t i = 0; i < plain.size(); ++i) {
        // Going through uint8_t keeps a char above 127 from being sign-extended into the higher
        // bytes of the word.
        words[i / 4] |= static_cast<uint32_t>(static_cast<uint8_t>(plain[i])) << (8 * (i % 4));
    }
    words.back() = static_cast<uint32_t>(plain.size());
    uint32_t key[4] = {0, 0, 0, 0};
    // Eight characters of two bytes fill the 16-byte key, so later ones are ignored.
    for (size_t i = 0; i < asciiKey.size() && i < 8; ++i) {
        // Character i is UTF-16 unit i: bytes 2i (the code) and 2i+1 (zero).
        key[i / 2] |= static_cast<uint32_t>(static_cast<uint8_t>(asciiKey[i])) << (16 * (i % 2));
    }
    ReferenceBtea(words.data(), static_cast<int>(words.size()), key);
    std::vector<uint8_t> bytes;
    for (uint32_t w : words) {
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(w >> (8 * b)));
    }
    return bytes;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(XXTEAHelper, MatchesThePublishedAlgorithmForEveryLengthAndKey) {
    const std::string keys[] = {"MapleSky", "Pelvar", "k"};
    std::string plain;
    for (int length = 1; length <= 70; ++length) {
        // Adds one printable character per pass, from '!' to 'z'. Lengths 1 to 70 meet every
        // padding remainder and blocks of 2 to 19 words.
        plain += static_cast<char>('!' + (length * 37) % 90);
        for (const std::string& key : keys) {
            SCOPED_TRACE(std::to_string(length) + " bytes, key " + key);
            const std::vector<uint8_t> cipher = XXTEAHelper::Encrypt(Bytes(plain), key);
            EXPECT_EQ(cipher, ReferenceEncrypt(plain, key));
            EXPECT_EQ(XXTEAHelper::Decrypt(cipher, key), Bytes(plain));
        }
    }
}

TEST(XXTEAHelper, CipherLengthIsOneWordMoreThanThePaddedText) {
    const struct {
        size_t plain;
        size_t cipher;
    } cases[] = {{1, 8}, {4, 8}, {5, 12}, {8, 12}, {9, 16}, {100, 104}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        const std::vector<uint8_t> cipher =
            XXTEAHelper::Encrypt(std::vector<uint8_t>(c.plain, 'x'), "MapleSky");
        EXPECT_EQ(cipher.size(), c.cipher);
        EXPECT_EQ(XXTEAHelper::Decrypt(cipher, "MapleSky")->size(), c.plain);
    }
}

TEST(XXTEAHelper, EmptyInputStaysEmpty) {
    EXPECT_TRUE(XXTEAHelper::Encrypt(std::vector<uint8_t>(), "MapleSky").empty());
    EXPECT_EQ(XXTEAHelper::Decrypt(std::vector<uint8_t>(), "MapleSky"), std::vector<uint8_t>());
}

TEST(XXTEAHelper, ShortKeysAreWidenedWithZerosAndLongKeysCut) {
    const std::vector<uint8_t> plain = Bytes("{\"level\":3}");
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, "Pelvar"),
              XXTEAHelper::Encrypt(plain, std::string("Pelvar\0\0", 8)));
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, "MapleSkyAndMore"), XXTEAHelper::Encrypt(plain, "MapleSky"));
    EXPECT_NE(XXTEAHelper::Encrypt(plain, "Pelvar"), XXTEAHelper::Encrypt(plain, "MapleSky"));
}

TEST(XXTEAHelper, TextKeyIsItsUtf16LittleEndianBytes) {
    EXPECT_EQ(XXTEAHelper::KeyBytes("Ab"), (std::vector<uint8_t>{'A', 0, 'b', 0}));
    EXPECT_EQ(XXTEAHelper::KeyBytes("\xE4\xB8\xAD"), (std::vector<uint8_t>{0x2D, 0x4E}));
}

TEST(XXTEAHelper, ImpossibleStoredLengthIsRefused) {
    // One to four bytes are a single word, read as the byte count without deciphering.
    EXPECT_EQ(XXTEAHelper::Decrypt(std::vector<uint8_t>{3, 0, 0, 0}, "MapleSky"),
              (std::vector<uint8_t>{3, 0, 0}));
    // A count of 5 exceeds the four bytes present, whereas the 3 above fits and is served from the
    // count word itself.
    EXPECT_FALSE(XXTEAHelper::Decrypt(std::vector<uint8_t>{5, 0, 0, 0}, "MapleSky"));
    const std::vector<uint32_t> words{1, 2, 0x7FFFFFFFu};
    EXPECT_FALSE(XXTEAHelper::ToByteArray(words, true));
    // This count has the top bit set and would be negative as a signed 32-bit number, unlike the
    // largest positive one above.
    const std::vector<uint32_t> huge{1, 0x80000000u};
    EXPECT_FALSE(XXTEAHelper::ToByteArray(huge, true));
}

TEST(XXTEAHelper, WordsPackLittleEndianWithZeroPadding) {
    const std::vector<uint8_t> bytes{1, 2, 3, 4, 5};
    EXPECT_EQ(XXTEAHelper::ToUInt32Array(bytes, false), (std::vector<uint32_t>{0x04030201u, 0x05u}));
    // The last 5 is the appended byte count; the 5 before it is the fifth byte, padded with three
    // zero bytes.
    EXPECT_EQ(XXTEAHelper::ToUInt32Array(bytes, true), (std::vector<uint32_t>{0x04030201u, 0x05u, 5u}));
}

}  // namespace
}  // namespace GameFrame

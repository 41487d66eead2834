/*
 * Checks MD5 digests, random bytes and hex output. The digests are compared with published values
 * for text and byte input, and the file digest is compared with the in-memory one, so the first
 * test underpins the second. Failures on files are seen through a log capture as well as through
 * the result.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

TEST(Crypto, Md5MatchesKnownDigests) {
    // RFC 1321 test suite.
    struct Case {
        // A std::string rather than a C string, so that the last case can hold a NUL in the middle
        // and still be hashed over all 3 bytes.
        std::string text;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Crypto::Md5Hex(c.text), c.hex);
        std::vector<uint8_t> bytes(c.text.begin(), c.text.end());
        EXPECT_EQ(Crypto::Md5Hex(bytes), c.hex);
    }
}

TEST(Crypto, Md5FileStreamsAcrossChunks) {
    test::TempDir dir;
    // Larger than one read chunk, and not a multiple of it.
    std::string big(150 * 1024 + 3, '\0');
    // The 26-letter cycle does not fit evenly into a power-of-two chunk, so neighbouring chunks of
    // such a size differ and a repeated or swapped one would change the digest.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(File::WriteAllText(dir / "big.bin", big));
    ASSERT_TRUE(File::WriteAllText(dir / "empty", ""));
    EXPECT_EQ(Crypto::Md5File(dir / "big.bin"), Crypto::Md5Hex(big));
    EXPECT_EQ(Crypto::Md5File(dir / "empty"), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Crypto, Md5FileOfMissingFileLogs) {
    // The capture must exist before the calls whose errors it counts.
    test::LogCapture log;
    test::TempDir dir;
    EXPECT_FALSE(Crypto::Md5File(dir / "missing"));
    EXPECT_TRUE(log.HasError("missing"));
    EXPECT_FALSE(Crypto::Md5File(dir.path()));
    // One error for the missing file and one for the folder, which cannot be hashed either.
    EXPECT_EQ(log.errors(), 2);
}

TEST(Crypto, RandomBytesHaveRequestedLengthAndDiffer) {
    EXPECT_TRUE(Crypto::RandomBytes(0).empty());
    auto a = Crypto::RandomBytes(32);
    auto b = Crypto::RandomBytes(32);
    ASSERT_EQ(a.size(), 32u);
    ASSERT_EQ(b.size(), 32u);
    // Equal 256-bit draws would mean the generator is broken.
    EXPECT_NE(a, b);
    // A stuck generator (all one byte value) would show up over 4 KiB.
    auto many = Crypto::RandomBytes(4096);
    std::set<uint8_t> distinct(many.begin(), many.end());
    // With 4096 draws over 256 values nearly every value is expected, so 200 leaves wide room and
    // chance failures are out of the question in practice.
    EXPECT_GT(distinct.size(), 200u);
}

TEST(Crypto, ToHexIsLowerCaseTwoDigitsPerByte) {
    // 0x00 and 0x0f would lose digits if leading zeros were dropped; 0xa0 and 0xff show the letter
    // case.
    const std::vector<uint8_t> bytes{0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(Crypto::ToHex(bytes), "000fa0ff");
}

}  // namespace
}  // namespace engine

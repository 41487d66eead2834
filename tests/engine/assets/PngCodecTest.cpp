/*
 * Checks PngCodec by encoding textures and decoding them again, and by feeding it damaged or
 * dishonest files. PngClaiming patches the size in a real header and uses Crc32 to keep the
 * checksum valid, so that the size check is what gets tested. The last test turns to Texture2D
 * itself, whose byte layout the decoder fills.
 */
#include "engine/assets/PngCodec.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

class PngCodecTest : public EngineTest {};

// The bitwise CRC-32 that PNG uses, without a lookup table. Empty input gives 0.
uint32_t Crc32(const uint8_t* data, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= data[i];
        // The subtraction makes a mask of all ones when the low bit is set and zero otherwise,
        // which saves a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A real PNG whose header is rewritten to claim another size (CRC fixed up),
// as a hostile bundle would hold it.
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
    auto png = PngCodec::EncodeSolid(2, 2, Color::red());
    // Signature (8), IHDR length (4), "IHDR" (4), then width and height.
    auto put = [&](size_t at, uint32_t v) {
        png[at] = static_cast<uint8_t>(v >> 24);
        png[at + 1] = static_cast<uint8_t>(v >> 16);
        png[at + 2] = static_cast<uint8_t>(v >> 8);
        png[at + 3] = static_cast<uint8_t>(v);
    };
    put(16, width);
    put(20, height);
    // The checksum covers the 4 type bytes and 13 data bytes from offset 12, and follows them at
    // 12 + 17 = 29. It must be computed after both sizes are written.
    put(29, Crc32(png.data() + 12, 17));
    return png;
}

TEST_F(PngCodecTest, RoundTripsPixelsWithRowZeroAtTheBottom) {
    auto tex = Texture2D::Create(2, 3, true, "t");
    tex->SetPixel(0, 0, Color::red());
    tex->SetPixel(1, 2, Color(0, 0, 1, 0.4f));
    auto png = PngCodec::Encode(*tex);
    ASSERT_FALSE(png.empty());
    auto back = PngCodec::Decode(png, "back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), "back");
    EXPECT_EQ(back->width(), 2);
    EXPECT_EQ(back->height(), 3);
    EXPECT_EQ(back->GetPixel(0, 0), Color::red());
    EXPECT_NEAR(back->GetPixel(1, 2).a, 0.4f, 1.0f / 255);
    // Pixels that were never set are white.
    EXPECT_EQ(back->GetPixel(1, 0), Color::white());
}

TEST_F(PngCodecTest, GarbageIsNotATexture) {
    std::vector<uint8_t> junk(64, 7);
    EXPECT_FALSE(PngCodec::Decode(junk, "junk"));
    EXPECT_FALSE(PngCodec::Decode({}, "empty"));
    EXPECT_EQ(log().CountContaining("is not a readable PNG"), 2);
    auto solid = PngCodec::EncodeSolid(3, 3, Color::green());
    solid.resize(solid.size() / 2);
    EXPECT_FALSE(PngCodec::Decode(solid, "cut"));
}

TEST_F(PngCodecTest, RefusesSizesBeyondTheLimitBeforeAllocating) {
    struct Case {
        // The cases exceed the limit in both sides, in width by one, and in height alone. The
        // first would need 16384 x 16384 x 4 bytes, a full gigabyte.
        uint32_t w, h;
    } cases[] = {{16384, 16384}, {Texture2D::kMaxSize + 1, 1}, {1, 999999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FALSE(PngCodec::Decode(PngClaiming(c.w, c.h), "huge"));
    }
    EXPECT_EQ(log().CountContaining("is outside 1..4096; refused"), 3);
}

TEST_F(PngCodecTest, DecodesIntoRgbaBytesBottomRowFirst) {
    auto tex = Texture2D::Create(2, 2, true, "t");
    tex->SetPixel32(0, 0, Color32(1, 2, 3, 4));
    tex->SetPixel32(1, 1, Color32(250, 251, 252, 253));
    auto back = PngCodec::Decode(PngCodec::Encode(*tex), "back");
    ASSERT_TRUE(back);
    const auto& raw = back->GetRawTextureData();
    ASSERT_EQ(raw.size(), 16u);
    // Pixel (0, 0) takes the first four bytes; (1, 1) starts at (1 * 2 + 1) * 4 = 12.
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(std::vector<uint8_t>(raw.end() - 4, raw.end()), (std::vector<uint8_t>{250, 251, 252, 253}));
}

TEST_F(PngCodecTest, TexturesHoldFourBytesAPixelAndRefuseOversizedShapes) {
    auto tex = Texture2D::Create(3, 2, true, "t");
    EXPECT_EQ(tex->GetRawTextureData().size(), 3u * 2 * 4);
    tex->SetPixel(2, 1, Color(1, 0.5f, 0, 0.2f));
    // Channels round to the nearest byte: 0.5 * 255 = 127.5 gives 128, and 0.2 * 255 gives 51.
    EXPECT_EQ(tex->GetPixel32(2, 1), Color32(255, 128, 0, 51));
    EXPECT_EQ(tex->GetPixel(2, 1), Color(1, 128 / 255.0f, 0, 0.2f));
    // Raw data must fit the shape, here 3 * 2 * 4 = 24 bytes; 5 are refused.
    EXPECT_FALSE(tex->LoadRawTextureData(std::vector<uint8_t>(5)));
    EXPECT_TRUE(tex->LoadRawTextureData(std::vector<uint8_t>(24, 9)));
    EXPECT_EQ(tex->GetPixels32()[5], Color32(9, 9, 9, 9));

    auto big = Texture2D::Create(Texture2D::kMaxSize + 1, 10, true, "big");
    // An oversized request still returns a texture object, but one with no size and no bytes.
    EXPECT_EQ(big->width(), 0);
    EXPECT_TRUE(big->GetRawTextureData().empty());
    EXPECT_EQ(log().CountContaining("the texture is empty"), 1);
    EXPECT_TRUE(Texture2D::Create(8, 8, false)->GetRawTextureData().empty());
}

}  // namespace
}  // namespace engine::testing

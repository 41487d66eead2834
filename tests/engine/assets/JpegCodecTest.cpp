/*
 * Makes a real JPEG with libjpeg-turbo and checks how JpegCodec turns it into a texture. The
 * picture differs from top to bottom, so a decoder that failed to flip the rows would be caught.
 * Broken, foreign and empty input must give no texture.
 */
#include "engine/assets/JpegCodec.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <vector>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class JpegCodecTest : public testing::EngineTest {};

// A 16 x 8 JPEG, top rows red, bottom rows blue, left to right as written.
std::vector<uint8_t> RedOverBlue() {
    // The buffer starts at zero, so green needs no write.
    std::vector<uint8_t> rgb(16 * 8 * 3);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &rgb[(y * 16 + x) * 3];
            p[0] = y < 4 ? 255 : 0;
            p[2] = y < 4 ? 0 : 255;
        }
    }
    tjhandle h = tjInitCompress();
    // With a null pointer turbojpeg allocates the output itself; it must be copied before tjFree
    // releases it.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // 4:4:4 sampling and quality 95 keep the colours close to pure.
    tjCompress2(h, rgb.data(), 16, 16 * 3, 8, TJPF_RGB, &out, &size, TJSAMP_444, 95, 0);
    std::vector<uint8_t> bytes(out, out + size);
    tjFree(out);
    tjDestroy(h);
    return bytes;
}

TEST_F(JpegCodecTest, DecodesToOpaqueRgbaWithTheBottomRowFirst) {
    auto bytes = RedOverBlue();
    ASSERT_TRUE(JpegCodec::IsJpeg(bytes));
    auto tex = JpegCodec::Decode(bytes, "photo");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->name(), "photo");
    EXPECT_EQ(tex->width(), 16);
    EXPECT_EQ(tex->height(), 8);
    // Texture row 0 is the bottom of the picture: blue; the top is red.
    Color32 bottom = tex->GetPixel32(8, 0), top = tex->GetPixel32(8, 7);
    // JPEG is lossy, so the colours are checked against bounds, not exact values.
    EXPECT_GT(bottom.b, 240);
    EXPECT_LT(bottom.r, 16);
    EXPECT_GT(top.r, 240);
    EXPECT_LT(top.b, 16);
    EXPECT_EQ(top.a, 255);
}

TEST_F(JpegCodecTest, BrokenBytesGiveNothingAndSaySo) {
    auto bytes = RedOverBlue();
    // Forty bytes still start like a JPEG but end before any picture data.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 40);
    EXPECT_FALSE(JpegCodec::Decode(cut, "cut"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "cut"));
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(JpegCodec::IsJpeg(png));
    EXPECT_FALSE(JpegCodec::Decode(png, "notjpeg"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "'notjpeg' is not a readable JPEG"));
    EXPECT_FALSE(JpegCodec::Decode({}, "empty"));
}

}  // namespace
}  // namespace engine

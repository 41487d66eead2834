#include "engine/assets/PngCodec.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

class PngCodecTest : public EngineTest {};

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

}  // namespace
}  // namespace engine::testing

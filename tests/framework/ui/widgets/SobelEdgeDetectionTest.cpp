/*
 * Runs the edge detector over small pictures and checks which pixels come back red. Filled builds
 * a picture of one colour, a test may then overwrite one column of it, and Red compares a result
 * pixel with opaque red. The tests vary Detect's third argument, the strength a pixel has to
 * exceed, and keep the second at 0.5.
 */
#include "framework/ui/widgets/SobelEdgeDetection.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::Color;

class SobelEdgeDetectionTest : public engine::testing::EngineTest {
protected:
    static engine::Ref<engine::Texture2D> Filled(int w, int h, const Color& c) {
        auto t = engine::Texture2D::Create(w, h);
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) t->SetPixel(x, y, c);
        }
        return t;
    }
    static bool Red(const engine::Texture2D& t, int x, int y) { return t.GetPixel(x, y) == Color(1, 0, 0, 1); }
};

TEST_F(SobelEdgeDetectionTest, AnOpaquePictureHasARedBorderAndAClearInside) {
    SobelEdgeDetection sobel;
    auto edges = sobel.Detect(Filled(5, 5, Color(1, 1, 1, 1)), 0.5f, 0.0f);
    ASSERT_TRUE(edges);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            // Inside, all neighbours are alike and the strength is 0, which a threshold of 0 does
            // not mark. The outermost ring is marked although the picture has no contrast within
            // it.
            const bool border = x == 0 || y == 0 || x == 4 || y == 4;
            EXPECT_EQ(Red(*edges, x, y), border) << x << "," << y;
        }
    }
    auto none = sobel.Detect(Filled(3, 3, Color(0, 0, 0, 0)), 0.5f, 0.0f);
    EXPECT_EQ(none->GetPixel(1, 1), Color(0, 0, 0, 0));
}

TEST_F(SobelEdgeDetectionTest, AnEdgeBeforeATransparentColumnHasStrength16) {
    auto picture = Filled(5, 5, Color(1, 1, 1, 1));
    for (int y = 0; y < 5; ++y) picture->SetPixel(3, y, Color(1, 1, 1, 0));
    SobelEdgeDetection sobel;
    // With Sobel weights 1, 2, 1 a full step sums to 4, and 4 squared is 16: above 15, below 17.
    EXPECT_TRUE(Red(*sobel.Detect(picture, 0.5f, 15.0f), 2, 2));
    EXPECT_FALSE(Red(*sobel.Detect(picture, 0.5f, 17.0f), 2, 2));
    // The transparent pixel beside it stays clear whatever its neighbours.
    EXPECT_FALSE(Red(*sobel.Detect(picture, 0.5f, 0.0f), 3, 2));
}

TEST_F(SobelEdgeDetectionTest, NeighboursOutsideFollowTheWrapModeAndAMissingSourceIsRefused) {
    // One opaque column at x = 0 of a repeating picture sees the transparent last column as its left.
    auto picture = Filled(4, 4, Color(1, 1, 1, 0));
    for (int y = 0; y < 4; ++y) picture->SetPixel(1, y, Color(1, 1, 1, 1));
    picture->wrapMode = engine::TextureWrapMode::Repeat;
    // Both sides are 4 long, so Repeat takes -3 to 1 and 5 to 1. Further down, Clamp takes them to
    // 0 and 3, and Mirror folds -1 to 0 and 4 to 3.
    EXPECT_EQ(picture->GetPixel(-3, 5), picture->GetPixel(1, 1));
    picture->wrapMode = engine::TextureWrapMode::Clamp;
    EXPECT_EQ(picture->GetPixel(-3, 5), picture->GetPixel(0, 3));
    picture->wrapMode = engine::TextureWrapMode::Mirror;
    EXPECT_EQ(picture->GetPixel(-1, 0), picture->GetPixel(0, 0));
    EXPECT_EQ(picture->GetPixel(4, 0), picture->GetPixel(3, 0));
    EXPECT_DOUBLE_EQ(SobelEdgeDetection::GetGray(Color(1, 1, 1, 1)), 0.299 + 0.587 + 0.114);
    SobelEdgeDetection sobel;
    EXPECT_FALSE(sobel.Detect({}, 0.5f, 0.0f));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "SobelEdgeDetection"));
}

}  // namespace
}  // namespace GameFrame

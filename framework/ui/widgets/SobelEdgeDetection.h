#pragma once
// SobelEdgeDetection: the outline of a picture's opaque area. The alpha is thresholded into a
// black and white mask, the Sobel operator runs over it, and a new picture of the same size
// has the edge pixels (and the opaque pixels of the border) red, every other pixel clear.
// The source must be readable; neighbours outside it follow its wrap mode.
//
//   SobelEdgeDetection sobel;
//   auto edges = sobel.Detect(icon, 0.5f, 1.0f);
#include "engine/math/Color.h"
#include "engine/ui/Texture2D.h"

namespace GameFrame {

class SobelEdgeDetection {
public:
    // entry [row][col] weighs the pixel (x + col - 1, y + row - 1).
    static constexpr int sobelRectGx[3][3] = {{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
    static constexpr int sobelRectGy[3][3] = {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};

    // Empty (with a logged error) without a source.
    engine::Ref<engine::Texture2D> Detect(const engine::Ref<engine::Texture2D>& sourceTexture, float alphaThreshold,
                                          float grayscaleThreshold);
    engine::Color GetPixel(int x, int y) const;
    engine::Color GetBlackOrWhitePixel(int x, int y) const;
    static double GetGray(const engine::Color& colour);

private:
    engine::Ref<engine::Texture2D> _sourceTexture;
    float _alphaThreshold = 0.0f;
    float _grayscaleThreshold = 0.0f;
};

}  // namespace GameFrame

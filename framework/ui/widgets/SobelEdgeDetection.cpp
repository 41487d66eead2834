/*
 * Outlines the opaque area of a texture. Detect stores the source and thresholds in the object,
 * then samples a 3 by 3 neighbourhood per pixel through GetBlackOrWhitePixel and writes a new
 * texture. The source reference is still held after it returns.
 */
#include "framework/ui/widgets/SobelEdgeDetection.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

using engine::Color;

namespace {

float Gray32(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

// Needs the source stored by an earlier Detect call.
Color SobelEdgeDetection::GetPixel(int x, int y) const { return _sourceTexture->GetPixel(x, y); }

Color SobelEdgeDetection::GetBlackOrWhitePixel(int x, int y) const {
    // Alpha is 1 either way; the mask lives in the colour channels, which are what Gray32 reads.
    return GetPixel(x, y).a >= _alphaThreshold ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1);
}

double SobelEdgeDetection::GetGray(const Color& colour) {
    return 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b;
}

engine::Ref<engine::Texture2D> SobelEdgeDetection::Detect(const engine::Ref<engine::Texture2D>& sourceTexture,
                                                          float alphaThreshold, float grayscaleThreshold) {
    if (!sourceTexture) {
        CLog::Error("SobelEdgeDetection: 没有源图片");
        return {};
    }
    _sourceTexture = sourceTexture;
    _alphaThreshold = alphaThreshold;
    _grayscaleThreshold = grayscaleThreshold;
    const int width = sourceTexture->width();
    const int height = sourceTexture->height();
    auto result = engine::Texture2D::Create(width, height, true, sourceTexture->name() + "_edges");
    const Color red(1, 0, 0, 1);
    const Color clear(0, 0, 0, 0);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Color gx(0, 0, 0, 0);
            Color gy(0, 0, 0, 0);
            for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 3; ++col) {
                    const Color sample = GetBlackOrWhitePixel(x + col - 1, y + row - 1);
                    gx = gx + sample * static_cast<float>(sobelRectGx[row][col]);
                    gy = gy + sample * static_cast<float>(sobelRectGy[row][col]);
                }
            }
            const Color centre = GetPixel(x, y);
            Color out = clear;
            // Only opaque pixels can turn red, so the outline lies inside the shape, not around
            // it.
            if (centre.a >= _alphaThreshold) {
                // This is the squared gradient, with no root taken. A black left column beside two
                // white ones gives gx = 1 + 2 + 1 = 4 and gy = 0, so 16 is compared with the
                // threshold.
                const float strength = Gray32(gx) * Gray32(gx) + Gray32(gy) * Gray32(gy);
                out = strength > _grayscaleThreshold ? red : clear;
                if (x == 0 || y == 0 || x == width - 1 || y == height - 1) out = red;
            }
            result->SetPixel(x, y, out);
        }
    }
    return result;
}

}  // namespace GameFrame

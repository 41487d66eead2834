#pragma once
// FringeConfig: the screen's cut-out insets in canvas pixels: in portrait LeftOffset is the top
// inset and RightOffset the bottom one; in landscape the left and right ones.
namespace GameFrame {

class FringeConfig {
public:
    FringeConfig(float leftOffset, float rightOffset) : LeftOffset(leftOffset), RightOffset(rightOffset) {}

    float LeftOffset;
    float RightOffset;
};

}  // namespace GameFrame

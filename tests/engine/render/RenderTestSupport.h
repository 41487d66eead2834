#pragma once
// Shared by the render tests: an offscreen renderer per test (the test skips,
// saying why, only when no EGL device at all can be made) and the comparison
// of a frame with its stored picture in golden/.
//
// Stored pictures match to the bit on the device that stored them (its name
// is in golden/DEVICE.txt); on any other device each channel may differ by a
// few levels, and a few pixels (anti-aliased edges) may differ more. A frame
// that does not match is written to render-actual/<name>.png in the working
// folder, and the path is printed, so a reviewer can look at both.
// PLAYBOX_UPDATE_GOLDEN=1 stores the frames instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

class RenderTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A renderer of the screen's size; calls GTEST_SKIP when none can be had.
    void MakeRenderer(int width, int height);
    // Steps one frame, draws it and reads it back.
    Render::PixelImage Shoot();
    // Compares with golden/<name>.png as described above.
    void ExpectMatchesGolden(const Render::PixelImage& shot, const std::string& name);

    std::unique_ptr<Render::Renderer> renderer_;
};

// The pixel as 0xRRGGBB, for readable failures.
uint32_t Rgb(const Render::PixelImage& image, int x, int y);
// True when every channel of the pixel at (x, y from the top) is within `tolerance` of `rgb`.
bool Near(const Render::PixelImage& image, int x, int y, uint32_t rgb, int tolerance = 4);

}  // namespace engine::testing

/*
 * Gives each render test a fresh UI runtime and an offscreen renderer, and judges the frames read
 * back from it. A test calls MakeRenderer before Shoot, then either probes single pixels with Near
 * or hands the whole picture to ExpectMatchesGolden. That comparison is exact or tolerant
 * depending on whether the renderer's device name equals the one stored beside the pictures.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/ui/Screen.h"
#include "engine/ui/UIRuntime.h"

namespace engine::testing {

namespace {

std::string GoldenDir() {
    return std::string(PLAYBOX_SOURCE_DIR) + "/tests/engine/render/golden";
}

// A file that can't be opened reads as an empty string. Trailing line ends are dropped because
// DEVICE.txt is written with one and the device name is compared whole.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace

void RenderTest::SetUp() {
    EngineTest::SetUp();
    UI::UIRuntime::ResetForTests();
}

void RenderTest::TearDown() {
    // The renderer goes first, before the UI runtime and the engine's test state are reset.
    renderer_.reset();
    UI::UIRuntime::ResetForTests();
    EngineTest::TearDown();
}

void RenderTest::MakeRenderer(int width, int height) {
    Screen::SetResolution(width, height);
    renderer_ = Render::Renderer::CreateOffscreen(width, height);
    if (!renderer_) {
        // GTEST_SKIP leaves only this function: control returns to the calling test with renderer_
        // null.
        GTEST_SKIP() << "no EGL device could be made (" << Render::GpuContext::lastError()
                     << "); install libegl-mesa0 and libgl1-mesa-dri to run the render tests";
    }
}

Render::PixelImage RenderTest::Shoot() {
    StepFrames(1);
    renderer_->DrawFrame();
    return renderer_->ReadPixels();
}

void RenderTest::ExpectMatchesGolden(const Render::PixelImage& shot, const std::string& name) {
    const std::string goldenPath = GoldenDir() + "/" + name + ".png";
    const std::string device = renderer_->deviceName();
    // Only the exact value "1" stores pictures, and nothing is compared then. DEVICE.txt serves
    // the whole folder, so exact matching relies on all pictures coming from one device.
    if (const char* update = std::getenv("PLAYBOX_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(shot.SavePng(goldenPath));
        std::ofstream(GoldenDir() + "/DEVICE.txt") << device << "\n";
        return;
    }
    const bool sameDevice = ReadText(GoldenDir() + "/DEVICE.txt") == device;
    Render::PixelImage golden = Render::PixelImage::LoadPng(goldenPath);
    // Pictures of different sizes fail without a pixel comparison, so the message then reports 0
    // pixels off.
    bool ok = golden.width == shot.width && golden.height == shot.height;
    int worst = 0;
    size_t off = 0;
    if (ok) {
        const int tolerance = sameDevice ? 0 : 6;
        for (size_t i = 0; i < shot.rgba.size(); i += 4) {
            int d = 0;
            // A pixel's difference is its largest over red, green and blue; alpha is ignored.
            // Differences of 0, 5 and 8 give 8, which is over the tolerance of 6.
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(shot.rgba[i + c]) - int(golden.rgba[i + c])));
            worst = std::max(worst, d);
            if (d > tolerance) ++off;
        }
        // Another rasterizer may place anti-aliased edges differently: allow a few such pixels.
        const size_t allowed = sameDevice ? 0 : shot.rgba.size() / 4 / 500;
        // On another device a 240 x 160 picture has 38400 pixels, so up to 76 may be off.
        ok = off <= allowed;
    }
    if (!ok) {
        const std::string actual = (std::filesystem::current_path() / "render-actual" / (name + ".png")).string();
        shot.SavePng(actual);
        if (golden.empty()) {
            ADD_FAILURE() << "no stored picture " << goldenPath << " (PLAYBOX_UPDATE_GOLDEN=1 stores it)\nthis frame: "
                          << actual;
            return;
        }
        ADD_FAILURE() << "frame differs from " << goldenPath << " (" << off << " pixels off, worst channel difference "
                      << worst << (sameDevice ? ", same device: exact match expected" : ", other device") << ")\n"
                      << "this frame: " << actual;
    }
}

uint32_t Rgb(const Render::PixelImage& image, int x, int y) {
    // Alpha sits in the low byte, so the shift drops it: 0xFF0000FF becomes 0xFF0000.
    return image.At(x, y) >> 8;
}

bool Near(const Render::PixelImage& image, int x, int y, uint32_t rgb, int tolerance) {
    uint32_t p = Rgb(image, x, y);
    for (int shift : {16, 8, 0}) {
        int a = static_cast<int>((p >> shift) & 0xFF), b = static_cast<int>((rgb >> shift) & 0xFF);
        // The limit is inclusive: with a tolerance of 4, 0x84 is near 0x80 and 0x85 is not.
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

}  // namespace engine::testing

// Mesa's EGL and software rasterizer keep allocations for the life of the
// process; LeakSanitizer is told to ignore what those libraries hold (and
// only those), so leaks in our own code still fail the tests.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its unmangled name and reads one suppression pattern
    // from each line.
    return "leak:libEGL_mesa.so\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n"
           "leak:libGLX_mesa.so\n";
}

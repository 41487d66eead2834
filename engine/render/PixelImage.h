#pragma once
// PixelImage: an 8-bit RGBA picture, rows from the top, as a screenshot is
// read back and as PNG files store it.
//
//   PixelImage shot = renderer.ReadPixels();
//   shot.SavePng("out.png");
#include <cstdint>
#include <string>
#include <vector>

namespace engine::Render {

struct PixelImage {
    int width = 0;
    int height = 0;
    // width * height * 4 bytes, RGBA, top row first.
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y) from the top left, as 0xRRGGBBAA; 0 outside.
    uint32_t At(int x, int y) const;
    // False, with a logged error, when the file cannot be written.
    bool SavePng(const std::string& path) const;
    // Empty, with a logged error, when the file is missing or not a PNG.
    static PixelImage LoadPng(const std::string& path);
};

}  // namespace engine::Render

#pragma once
// The level file: stacks of layers of blocks, shared by every level row that names the stack.
//
//   std::optional<LevelData> data = LevelFile::Parse(text);   // none when the text is no level file
//   for (auto& problem : LevelFile::Validate(stack)) ...       // empty for a well-formed stack
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Proj_Brov3D {

struct LayerModel {
    LayerModel() = default;
    LayerModel(int offsetX, int offsetY, int width, int height)
        : w(width), h(height), offsetx(offsetX), offsety(offsetY) {}
    int w = 0;
    int h = 0;
    int offsetx = 0;
    int offsety = 0;
    int StartX = 0;
    int StartY = 0;
    int EndX = 0;
    int EndY = 0;
};

struct BlockModel {
    int layer = 0;
    int x = 0;
    int y = 0;
};

struct LevelModel {
    int levelId = 0;
    std::vector<std::shared_ptr<LayerModel>> layerModels;
    std::vector<std::shared_ptr<BlockModel>> blockModels;
};

struct LevelData {
    std::vector<std::shared_ptr<LevelModel>> levels;
};

class LevelFile {
public:
    // Reads the file by field name; a missing number reads as 0, unknown keys are ignored.
    static std::optional<LevelData> Parse(const std::string& text);
    // What is wrong with the stack: layers outside 1..count, offsets outside 0..1, blocks outside
    // their layer or the grid, two blocks in a cell, an empty stack. Empty when it can be built.
    static std::vector<std::string> Validate(const LevelModel& stack);
};

}  // namespace Proj_Brov3D

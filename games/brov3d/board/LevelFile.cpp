/*
 * Turns the JSON text of the level file into shared level, layer and block models, and checks one
 * stack of them against the rules a board build relies on. Parse is lenient: it reads numbers
 * through Int, keeps going past malformed entries and gives up only when the text is no JSON
 * object. Validate works on the models alone and returns its findings as text, an empty list
 * meaning that no rule is broken. The two share no state, so Validate also takes a stack that did
 * not come from Parse.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "framework/kernel/log/CLog.h"

#include "games/brov3d/board/LevelModels.h"

namespace Proj_Brov3D {

namespace {

// A whole number of the int range; anything else (a fraction, a value outside the range, text)
// is logged with its field and read as 0, and the rest of the level is kept.
int Int(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    // A missing key reads as 0 silently, while a key that is present with null or text reaches the
    // log below.
    if (it == o.end()) return 0;
    constexpr int64_t low = std::numeric_limits<int>::min();
    constexpr int64_t high = std::numeric_limits<int>::max();
    // The unsigned case must come first, because is_number_integer is true for unsigned values
    // too. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range test.
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        if (value <= static_cast<uint64_t>(high)) return static_cast<int>(value);
    } else if (it->is_number_integer()) {
        const int64_t value = it->get<int64_t>();
        if (value >= low && value <= high) return static_cast<int>(value);
    } else if (it->is_number_float()) {
        const double value = it->get<double>();
        // 3.0 is accepted as 3 and 3.5 falls through to the log. The range is tested before the
        // cast, since casting a double that does not fit an int is undefined.
        if (std::isfinite(value) && value == std::trunc(value) && value >= static_cast<double>(low) &&
            value <= static_cast<double>(high))
            return static_cast<int>(value);
    }
    GameFrame::CLog::Error(std::string("LevelMgr.txt: 关卡文件字段 ") + key + " = " + it->dump() +
                           " 不是 int 范围内的整数,已读作 0");
    return 0;
}

}  // namespace

// No value means the text is not a JSON object; an object without a "levels" array gives a
// LevelData with an empty list instead.
std::optional<LevelData> LevelFile::Parse(const std::string& text) {
    // The false argument turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    LevelData data;
    auto levels = root.find("levels");
    if (levels == root.end() || !levels->is_array()) return data;
    for (const auto& l : *levels) {
        if (!l.is_object()) {
            // A null entry holds the place of a malformed level, so code that walks the list has
            // to skip nulls.
            data.levels.push_back(nullptr);
            continue;
        }
        auto model = std::make_shared<LevelModel>();
        model->levelId = Int(l, "levelId");
        if (auto layers = l.find("layerModels"); layers != l.end() && layers->is_array()) {
            for (const auto& y : *layers) {
                // A layer that is no object is still added, with zeros. Blocks name their layer by
                // its position, so dropping one would shift the layers after it.
                auto layer = std::make_shared<LayerModel>();
                if (y.is_object()) {
                    layer->w = Int(y, "w");
                    layer->h = Int(y, "h");
                    layer->offsetx = Int(y, "offsetx");
                    layer->offsety = Int(y, "offsety");
                    layer->StartX = Int(y, "StartX");
                    layer->StartY = Int(y, "StartY");
                    layer->EndX = Int(y, "EndX");
                    layer->EndY = Int(y, "EndY");
                }
                model->layerModels.push_back(layer);
            }
        }
        if (auto blocks = l.find("blockModels"); blocks != l.end() && blocks->is_array()) {
            for (const auto& b : *blocks) {
                if (!b.is_object()) continue;
                auto block = std::make_shared<BlockModel>();
                block->layer = Int(b, "layer");
                block->x = Int(b, "x");
                block->y = Int(b, "y");
                model->blockModels.push_back(block);
            }
        }
        data.levels.push_back(model);
    }
    return data;
}

// Checking goes on after a problem, so one call reports all broken rules it finds.
std::vector<std::string> LevelFile::Validate(const LevelModel& stack) {
    std::vector<std::string> problems;
    const int depth = static_cast<int>(stack.layerModels.size());
    if (depth == 0) problems.push_back("no layers");
    if (stack.blockModels.empty()) problems.push_back("no blocks");
    for (int i = 0; i < depth; ++i) {
        const auto& layer = stack.layerModels[static_cast<size_t>(i)];
        if (!layer) {
            problems.push_back("layer " + std::to_string(i + 1) + " missing");
            continue;
        }
        if (layer->offsetx < 0 || layer->offsetx > 1 || layer->offsety < 0 || layer->offsety > 1) {
            problems.push_back("层偏移出错 layer " + std::to_string(i + 1));
        }
        // Both ends belong to the range: StartX 2 with EndX 2 is one column, and EndX 1 would be
        // empty.
        if (layer->EndX < layer->StartX || layer->EndY < layer->StartY) {
            problems.push_back("layer " + std::to_string(i + 1) + " has an empty range");
        }
    }
    std::set<std::tuple<int, int, int>> cells;
    for (const auto& block : stack.blockModels) {
        if (!block) continue;
        std::string where = "block (" + std::to_string(block->layer) + "," + std::to_string(block->x) + "," +
                            std::to_string(block->y) + ")";
        // Layer numbers start at 1 and the list at 0. With three layers, 3 reads index 2, while 0
        // and 4 are reported and skipped before they can index the list.
        if (block->layer < 1 || block->layer > depth ||
            !stack.layerModels[static_cast<size_t>(block->layer - 1)]) {
            problems.push_back(where + " names no layer");
            continue;
        }
        const auto& layer = *stack.layerModels[static_cast<size_t>(block->layer - 1)];
        if (block->x < layer.StartX || block->x > layer.EndX || block->y < layer.StartY ||
            block->y > layer.EndY) {
            problems.push_back(where + " lies outside its layer");
        }
        // insert reports false in second when the cell is already in the set, so the second and
        // later blocks of a cell are reported, not the first.
        if (!cells.insert({block->layer, block->x, block->y}).second)
            problems.push_back(where + " is given twice");
    }
    return problems;
}

}  // namespace Proj_Brov3D

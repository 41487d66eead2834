/*
 * Edits and prints the fixed-length slot arrays of the board and its tray. A slot is empty when
 * its number is 0 or its block reference is null, and the vectors keep their size throughout:
 * entries move between slots. Numbers and blocks are held in parallel arrays, which is why the
 * edits come in pairs, and a caller has to apply both alike for a slot's number and block to stay
 * together.
 */
#include "games/brov3d/board/ArrExtesion.h"

#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/TrayBox.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

// Moves filled slots one to the right, from the back so that none is overwritten before it is
// copied, then writes the value. With the filled slots packed in front, 9 put at index 1 of
// [1,2,0,0] gives [1,9,2,0]. In a full array the last entry drops out: 9 at index 0 of [1,2,3]
// gives [9,1,2].
template <class T, class Empty>
bool InsertImpl(std::vector<T>& arr, int index, const T& value, Empty isEmpty) {
    const int length = static_cast<int>(arr.size());
    // An index equal to the size is refused too, as the array can't grow; an empty array refuses
    // every index.
    if (index < 0 || index > length - 1) {
        CLog::LogByColor(engine::Color::yellow(), "数组插入出错");
        return false;
    }
    for (int k = length - 2; k >= index; --k) {
        if (!isEmpty(arr[static_cast<size_t>(k)]))
            arr[static_cast<size_t>(k + 1)] = arr[static_cast<size_t>(k)];
    }
    arr[static_cast<size_t>(index)] = value;
    return true;
}

}  // namespace

bool ArrExtesion::Insert(std::vector<int>& arr, int index, int value) {
    return InsertImpl(arr, index, value, [](int v) { return v == 0; });
}

bool ArrExtesion::Insert(std::vector<engine::Ref<Block>>& arr, int index, const engine::Ref<Block>& value) {
    return InsertImpl(arr, index, value, [](const engine::Ref<Block>& b) { return !b; });
}

// Moves positive numbers `dis` slots to the left and zeroes where they stood; negative ones stay
// put. Starting at the larger of `start` and `dis` keeps k - dis from going below 0. With start
// and dis both 3, [0,0,0,4,5] becomes [4,5,0,0,0]. `dis` has to be 1 or more.
void ArrExtesion::ClearAndMergeBlock(std::vector<int>& arr, int start, int dis) {
    for (int k = std::max(start, dis); k < static_cast<int>(arr.size()); ++k) {
        if (arr[static_cast<size_t>(k)] > 0) {
            arr[static_cast<size_t>(k - dis)] = arr[static_cast<size_t>(k)];
            arr[static_cast<size_t>(k)] = 0;
        }
    }
}

// Here every non-null block moves, whatever its number.
void ArrExtesion::ClearAndMergeBlock(std::vector<engine::Ref<Block>>& arr, int start, int dis) {
    for (int k = std::max(start, dis); k < static_cast<int>(arr.size()); ++k) {
        if (arr[static_cast<size_t>(k)]) {
            arr[static_cast<size_t>(k - dis)] = arr[static_cast<size_t>(k)];
            arr[static_cast<size_t>(k)] = nullptr;
        }
    }
}

std::string ArrExtesion::ShowArr(const std::vector<int>& arr) {
    std::string out = "【";
    for (int v : arr) out += std::to_string(v) + " , ";
    return out + "】";
}

void ArrExtesion::ShowMoreLayerArr(const std::vector<std::vector<std::vector<int>>>& arr) {
    for (const auto& layer : arr) {
        // The row count comes from the first column, so the other columns of a layer must be at
        // least as long.
        size_t rows = layer.empty() ? 0 : layer[0].size();
        for (size_t j = 0; j < rows; ++j) {
            std::string line = "【";
            for (const auto& column : layer) line += std::to_string(column[j]) + " , ";
            CLog::LogByColor(engine::Color::yellow(), line + "】");
        }
        CLog::LogByColor(engine::Color::yellow(), std::string(40, '-'));
    }
}

std::string ListExtesion::ShowBlockList(const std::vector<engine::Ref<Block>>& list) {
    std::string out = "【";
    // An empty slot prints as 0, in line with the number arrays.
    for (const auto& b : list) out += std::to_string(b ? b->TypeIndex : 0) + " , ";
    return out + "】";
}

// Counts negative numbers as well, unlike LiveCount: for [3,-1,0] this gives 2 and LiveCount 1.
int TrayBox::Occupied() const {
    int n = 0;
    for (int v : nums) n += v != 0 ? 1 : 0;
    return n;
}

int TrayBox::LiveCount() const {
    int n = 0;
    for (int v : nums) n += v > 0 ? 1 : 0;
    return n;
}

// Closes the gaps and keeps the order, moving number and block together: [0,5,0,-1] becomes
// [5,-1,0,0]. `blocks` must be at least as long as `nums`.
void TrayBox::Compact() {
    size_t write = 0;
    for (size_t k = 0; k < nums.size(); ++k) {
        if (nums[k] == 0) continue;
        // An entry already in place is skipped, because the clearing step would otherwise erase
        // it.
        if (write != k) {
            nums[write] = nums[k];
            blocks[write] = blocks[k];
            nums[k] = 0;
            blocks[k] = nullptr;
        }
        ++write;
    }
    // The numbers past `write` are 0 by now, but a block may still sit beside a number that was 0
    // from the start; this drops it.
    for (size_t k = write; k < nums.size(); ++k) blocks[k] = nullptr;
}

}  // namespace Proj_Brov3D

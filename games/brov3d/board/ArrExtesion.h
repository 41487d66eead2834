#pragma once
// Small collection helpers of the tray rule and its neighbours. "Empty" is 0 for integer arrays
// and none for reference arrays.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Proj_Brov3D {

class Block;

class ArrExtesion {
public:
    // A plain insertion at index that drops the last slot's entry; a bad index logs
    // "数组插入出错" and changes nothing. Callers make room first.
    static bool Insert(std::vector<int>& arr, int index, int value);
    static bool Insert(std::vector<engine::Ref<Block>>& arr, int index, const engine::Ref<Block>& value);
    template <class T, class P>
    static std::vector<int> FinaAllIndex(const std::vector<T>& arr, P predicate) {
        std::vector<int> out;
        for (size_t i = 0; i < arr.size(); ++i) {
            if (predicate(arr[i])) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    static void ClearAndMergeBlock(std::vector<int>& arr, int start, int dis);
    static void ClearAndMergeBlock(std::vector<engine::Ref<Block>>& arr, int start, int dis);
    template <class L>
    static bool IsValidIndex(const L& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size());
    }
    // Calls Dispose on every element that is there (a destroyed or empty one is skipped).
    template <class T>
    static void Dispose(std::vector<T>& arr) {
        for (auto& element : arr) {
            if (element) element->Dispose();
        }
    }
    static std::string ShowArr(const std::vector<int>& arr);
    static void ShowMoreLayerArr(const std::vector<std::vector<std::vector<int>>>& arr);
};

class ListExtesion {
public:
    static std::string ShowList(const std::vector<int>& list) { return ArrExtesion::ShowArr(list); }
    static std::string ShowBlockList(const std::vector<engine::Ref<Block>>& list);
};

class QueueExtension {
public:
    // Takes every element out, front first, and disposes of each one that is there: the queue
    // is left empty.
    template <class Q>
    static void Dispose(Q& queue) {
        while (!queue.empty()) {
            auto element = queue.front();
            queue.pop_front();
            if (element) element->Dispose();
        }
    }
};

class DicExtension {
public:
    // Leaves the dictionary as it is.
    static void Sort(std::map<int, int>&) {}
};

}  // namespace Proj_Brov3D

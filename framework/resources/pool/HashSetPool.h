#pragma once
// HashSetPool<T>: empty hash sets of T to borrow and give back (see ListPool).
#include <unordered_set>

#include "framework/resources/pool/StackPool.h"

namespace GameFrame {

template <class T>
class HashSetPool {
public:
    static std::unordered_set<T>* Get() { return Pool().Get(); }
    static void Release(std::unordered_set<T>* set) { Pool().Release(set); }
    static StackPool<std::unordered_set<T>>& Pool() {
        static StackPool<std::unordered_set<T>> pool(nullptr,
                                                     [](std::unordered_set<T>& set) { set.clear(); });
        return pool;
    }
};

}  // namespace GameFrame

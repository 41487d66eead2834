#pragma once
// ListPool<T>: empty lists of T to borrow and give back, so hot paths do not allocate.
//
//   std::vector<int>* ids = ListPool<int>::Get();
//   ...
//   ListPool<int>::Release(ids);   // emptied, kept for the next Get
#include <vector>

#include "framework/resources/pool/StackPool.h"

namespace GameFrame {

template <class T>
class ListPool {
public:
    static std::vector<T>* Get() { return Pool().Get(); }
    static void Release(std::vector<T>* list) { Pool().Release(list); }
    static StackPool<std::vector<T>>& Pool() {
        static StackPool<std::vector<T>> pool(nullptr, [](std::vector<T>& list) { list.clear(); });
        return pool;
    }
};

}  // namespace GameFrame

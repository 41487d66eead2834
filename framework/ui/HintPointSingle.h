#pragma once
// HintPointSingle<T>: one lazily made T per type, made with T's parameterless constructor.
//
//   auto& hints = HintPointSingle<ShopHints>::I();
#include <memory>

namespace GameFrame {

template <class T>
class HintPointSingle {
public:
    static T& I() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }
    static void ResetForTests() { instance.reset(); }

    static inline std::unique_ptr<T> instance;
};

}  // namespace GameFrame

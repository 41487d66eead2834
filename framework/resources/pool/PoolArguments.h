#pragma once
// PoolArguments: the optional arguments of the pool factories, read in their one order: name,
// capacity, expire time, priority, each of which may be left out. An integer before the expire time
// is the capacity, unless a capacity came already; an integer after the expire time or after the
// capacity is the priority. Any other order does not compile.
//
//   PoolArguments::Read("coins", 100, 1800.0f)  // {"coins", 100, 1800, DefaultPriority}
//   PoolArguments::Read(100, 5)                  // {"", 100, DefaultExpireTime, 5}
#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/resources/pool/ObjectPoolCore.h"

namespace GameFrame {

struct PoolArguments {
    std::string name;
    int32_t capacity = ObjectPoolCore::DefaultCapacity;
    float expireTime = ObjectPoolCore::DefaultExpireTime;
    int32_t priority = ObjectPoolCore::DefaultPriority;

    template <class... P>
    static PoolArguments Read(const P&... args);

private:
    // How far the reading is: 0 nothing, 1 name, 2 capacity, 3 expire time, 4 priority.
    template <class V>
    static constexpr bool IsName = std::is_convertible_v<const V&, std::string>;
    template <class V>
    static constexpr bool IsWhole = std::is_integral_v<V> && !std::is_same_v<V, bool>;

    template <class V>
    static constexpr int Next(int stage) {
        if constexpr (IsName<V>) return stage == 0 ? 1 : -1;
        else if constexpr (std::is_floating_point_v<V>) return stage >= 0 && stage <= 2 ? 3 : -1;
        else if constexpr (IsWhole<V>) return stage < 0 || stage == 4 ? -1 : (stage < 2 ? 2 : 4);
        else return -1;
    }
    template <class... V>
    static constexpr bool InOrder() {
        int stage = 0;
        ((stage = Next<V>(stage)), ...);
        return stage >= 0;
    }
    template <class V>
    void Take(int& stage, const V& value) {
        if constexpr (IsName<V>) name = value;
        else if constexpr (std::is_floating_point_v<V>) expireTime = static_cast<float>(value);
        else if (stage < 2) capacity = static_cast<int32_t>(value);
        else priority = static_cast<int32_t>(value);
        stage = Next<V>(stage);
    }
};

template <class... P>
PoolArguments PoolArguments::Read(const P&... args) {
    static_assert(InOrder<std::decay_t<P>...>(),
                  "pool arguments are (name, capacity, expire time, priority), each optional, in that order");
    PoolArguments out;
    [[maybe_unused]] int stage = 0;
    (out.Take(stage, args), ...);
    return out;
}

}  // namespace GameFrame

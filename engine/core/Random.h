#pragma once
// Random: the shared random source (xorshift128), seeded once per engine from
// the app's --seed or from the system's cryptographic random bytes.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static uint32_t SystemSeed();
    // [minInclusive, maxExclusive); when max <= min, returns min.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max] inclusive of both ends.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1] inclusive.
    static float value();
    static uint32_t NextUInt();

    struct State {
        uint32_t s0, s1, s2, s3;
    };
    static State state();
    static void SetState(const State& s);
};

}  // namespace engine

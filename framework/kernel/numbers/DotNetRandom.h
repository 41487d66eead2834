#pragma once
// DotNetRandom: the subtractive generator of .NET's seeded System.Random, so one seed gives the
// games the same draws as the original runtime.
//
//   DotNetRandom random(12345);
//   int roll = random.Next(1, 7);   // 1 to 6
#include <array>
#include <cstdint>

namespace GameFrame {

class DotNetRandom {
public:
    explicit DotNetRandom(int32_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty. Ranges wider
    // than 32 bits are allowed (the large-range sample of .NET).
    int64_t Next(int64_t minInclusive, int64_t maxExclusive);
    // Uniform in [0, 1).
    double NextDouble() { return Sample(); }

private:
    int32_t InternalSample();
    double Sample();
    double SampleForLargeRange();

    std::array<int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace GameFrame

/*
 * Produces a repeatable number sequence from a 56-slot table in which slot 0 is never used. The
 * constructor fills and mixes the table; after that each raw draw subtracts two slots, stores the
 * result back and advances both indices. The order and number of draws are therefore part of the
 * result for a given seed.
 */
#include "framework/kernel/numbers/DotNetRandom.h"

#include <cstdlib>
#include <limits>

namespace GameFrame {

namespace {
constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeed = 161803398;

// The runtime's int arithmetic here is unchecked: differences wrap around in 32 bits.
int32_t WrappingSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

DotNetRandom::DotNetRandom(int32_t seed) {
    // The absolute value of int32 min doesn't fit in an int32.
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? kBig : std::abs(seed);
    int32_t mj = WrappingSub(kSeed, subtraction);
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once.
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrappingSub(mj, mk);
        if (mk < 0) mk += kBig;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = WrappingSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] += kBig;
        }
    }
}

int32_t DotNetRandom::InternalSample() {
    int next = inext_ + 1;
    if (next >= 56) next = 1;
    int nextp = inextp_ + 1;
    if (nextp >= 56) nextp = 1;
    int32_t value = WrappingSub(seedArray_[next], seedArray_[nextp]);
    // Keeps raw draws below kBig, so Sample stays below 1.
    if (value == kBig) --value;
    if (value < 0) value += kBig;
    seedArray_[next] = value;
    inext_ = next;
    inextp_ = nextp;
    return value;
}

double DotNetRandom::Sample() { return InternalSample() * (1.0 / kBig); }

double DotNetRandom::SampleForLargeRange() {
    int32_t result = InternalSample();
    // A second draw picks the sign, so a wide range uses two draws.
    if (InternalSample() % 2 == 0) result = -result;
    double d = result;
    // Shifts the signed value to 0 up to 2 * kBig - 2; the divisor is one larger, which keeps the
    // quotient below 1.
    d += kBig - 1;
    d /= 2.0 * static_cast<uint32_t>(kBig) - 1;
    return d;
}

int64_t DotNetRandom::Next(int64_t minInclusive, int64_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        // An empty range still uses up one draw, so later results don't depend on whether it was
        // empty.
        Sample();
        return minInclusive;
    }
    const int64_t range = maxExclusive - minInclusive;
    if (range <= kBig) return static_cast<int64_t>(Sample() * static_cast<double>(range)) + minInclusive;
    return static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minInclusive;
}

}  // namespace GameFrame

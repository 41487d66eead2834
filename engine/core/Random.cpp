/*
 * Keeps one shared generator state of four 32-bit words that every draw advances, so integer,
 * float and raw draws come from a single sequence. InitState restarts the sequence from a seed,
 * and state with SetState saves and replays it.
 */
#include "engine/core/Random.h"

#include "engine/platform/Crypto.h"

namespace engine {

namespace {
Random::State g_state{123456789u, 362436069u, 521288629u, 88675123u};
}

void Random::InitState(uint32_t seed) {
    // Expand one word into four with the usual linear congruence.
    g_state.s0 = seed;
    // Adding 1 keeps seed 0 from giving four zero words, a state xorshift can't leave.
    g_state.s1 = g_state.s0 * 1812433253u + 1u;
    g_state.s2 = g_state.s1 * 1812433253u + 1u;
    g_state.s3 = g_state.s2 * 1812433253u + 1u;
}

uint32_t Random::SystemSeed() {
    auto bytes = Crypto::RandomBytes(4);
    uint32_t seed = 0;
    for (size_t i = 0; i < bytes.size() && i < 4; ++i) seed = (seed << 8) | static_cast<uint8_t>(bytes[i]);
    return seed;
}

uint32_t Random::NextUInt() {
    uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ (t ^ (t >> 8));
    return g_state.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening to 64 bits keeps the span from overflowing: from -2147483648 to 2147483647 it is
    // 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

// The low 23 bits are divided by their own maximum, so both 0 and 1 can occur.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Random::State Random::state() { return g_state; }
void Random::SetState(const State& s) { g_state = s; }

}  // namespace engine

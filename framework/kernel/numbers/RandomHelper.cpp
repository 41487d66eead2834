/*
 * Serves random choices from one shared generator, created at the first draw and dropped by Reset.
 * Draws from the different helpers all advance the same sequence, so adding or removing one
 * changes the results after it.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/numbers/RandomHelper.h"

#include "engine/core/Engine.h"
#include "engine/cs/Format.h"
#include "engine/platform/Crypto.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/DotNetRandom.h"

namespace GameFrame {

namespace {

std::unique_ptr<DotNetRandom>& SharedGenerator() {
    static std::unique_ptr<DotNetRandom> generator;
    return generator;
}

int32_t MakeSeed() {
    const engine::Engine* engine = engine::Engine::Current();
    // A seed set in the engine options makes runs repeatable; without one, random bytes are used.
    // This is read only when the generator is created, so a later change waits for Reset.
    if (engine && engine->options().seed) return static_cast<int32_t>(*engine->options().seed);
    const std::vector<uint8_t> bytes = engine::Crypto::RandomBytes(4);
    uint32_t seed = 0;
    // Widened to unsigned before shifting, because a high byte shifted by 24 could overflow a
    // signed int.
    for (size_t i = 0; i < bytes.size() && i < 4; ++i) seed |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return static_cast<int32_t>(seed);
}

}  // namespace

int64_t RandomHelper::Next(int64_t min, int64_t maxExclusive) {
    std::unique_ptr<DotNetRandom>& generator = SharedGenerator();
    if (!generator) generator = std::make_unique<DotNetRandom>(MakeSeed());
    return generator->Next(min, maxExclusive);
}

void RandomHelper::Reset() { SharedGenerator().reset(); }

void RandomHelper::ReportEmpty(const char* operation) {
    CLog::Error("RandomHelper.", operation, ": there is nothing to choose from; the result is the default value.");
}

int32_t RandomHelper::Random(int32_t min, int32_t max) {
    if (max < min) {
        CLog::Error("RandomHelper.Random: max ", max, " is below min ", min, "; the result is min.");
        return min;
    }
    // 64-bit so that max = int32 max still has max + 1 as its exclusive bound.
    return static_cast<int32_t>(Next(min, static_cast<int64_t>(max) + 1));
}

int32_t RandomHelper::Random(std::span<const int32_t> bounds) {
    if (bounds.empty()) {
        ReportEmpty("Random");
        return 0;
    }
    // A single bound is returned as it is, without using a draw; entries after the second are
    // ignored.
    if (bounds.size() == 1) return bounds[0];
    return Random(bounds[0], bounds[1]);
}

// The draw is 0 to 99, so 30 is true for 30 of 100 values, 0 is never true and 100 is always true.
bool RandomHelper::RandomPercent(int32_t percent) { return Next(0, 100) < percent; }

std::optional<std::vector<int32_t>> RandomHelper::Randoms(int32_t count, int32_t min, int32_t max) {
    // Here max itself is left out, unlike in Random: min 1 and max 5 give the four candidates 1 to
    // 4. Taken in 64 bits, since the difference of two int32 values may not fit in 32.
    const int64_t span = static_cast<int64_t>(max) - min;
    if (span < count) {
        CLog::LogFrame(engine::cs::Format("随机次数[{0}]大于区间值[{1}]", count, span));
        return std::nullopt;
    }
    if (max < min) {
        CLog::LogFrame(engine::cs::Format("随机区间值错误[{0}]小于[{1}]", max, min));
        return std::nullopt;
    }
    std::vector<int32_t> pool(static_cast<size_t>(span));
    std::iota(pool.begin(), pool.end(), min);
    std::vector<int32_t> result;
    // A negative count would turn into a huge size without the lower limit of 0.
    result.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i) {
        const auto j = static_cast<size_t>(Next(0, static_cast<int64_t>(pool.size())));
        result.push_back(pool[j]);
        // Removing the drawn entry makes the results distinct. The remaining entries keep their
        // order, which decides what later draws pick: from 1 to 4, index 1 twice gives 2 and then
        // 3.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
    }
    return result;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::RandomHelper::Reset)

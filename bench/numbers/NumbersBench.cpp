/*
 * Times decimal formatting of a big integer, its multiplication by a float, and one frame of a
 * timer module under load. The two number benchmarks share one parsed constant, so parsing stays
 * outside their loops. Formatting relies on a static symbol table that has to be installed before
 * the loop and is reset after it. The timer benchmark drives a fake wall clock by hand, so each
 * iteration advances by the same amount of time however fast the machine runs.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/numeric/BigInteger.h"
#include "engine/platform/Log.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeModule.h"

using engine::BigInteger;
using GameFrame::BigNumExtension;
using GameFrame::TimeModule;

namespace {

// Parsed on the first call and kept for the life of the process, so the reference stays valid.
const BigInteger& FortyDigits() {
    static const BigInteger value = BigInteger::Parse("1234567890123456789012345678901234567890");
    return value;
}

// Keys start at 1 and follow the array's order: 1 is "K", 4 is "T", 5 is "aa" and 13 is "ai".
void InstallUnits() {
    tsl::ordered_map<int32_t, std::string> units;
    const char* names[] = {"K", "M", "B", "T", "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai"};
    int32_t key = 1;
    for (const char* name : names) units.insert({key++, name});
    BigNumExtension::SetBigNumSymbol(units);
}

void BM_BigToString(benchmark::State& state) {
    InstallUnits();
    for (auto _ : state) benchmark::DoNotOptimize(BigNumExtension::BigToString(FortyDigits()));
    BigNumExtension::ResetForTests();
}
BENCHMARK(BM_BigToString);

void BM_MulityWithFloat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BigNumExtension::MulityWithFloat(FortyDigits(), 1.1f));
}
BENCHMARK(BM_MulityWithFloat);

// One frame of the timer module with 1,000 live timers: countdowns with second ticks, free-running
// second and per-frame ticks, loop timers and repeating engine-time timers, 200 of each.
void BM_TimeModuleFrame1000Timers(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    GameFrame::CLog::SetIsShowLog(false);
    engine::EngineOptions options;
    options.seed = 1;
    engine::Engine engine(options);
    engine::Time::SetWallClock(engine::Time::UnixEpochTicks);
    engine.Step(1.0f / 60.0f);
    auto time = std::make_shared<TimeModule>();
    time->Init();
    int sink = 0;
    const TimeModule::CompleteHandler done([&sink](int32_t id) { sink += id; });
    const TimeModule::EveryHandle tick([&sink](int32_t id, int32_t remaining) { sink += id + remaining; });
    const GameFrame::LoopTimer::Callback step([&sink](int32_t s) { sink += s; });
    const engine::Action<> fire([&sink] { ++sink; });
    for (int i = 0; i < 200; ++i) {
        time->SetCountDown(1'000'000 + i, done, tick);
        // The interval cycles through 1 to 5.
        time->SetEverySecond(tick, 1 + i % 5);
        time->SetEveryMilliSecond(tick, 16);
        time->AddLoopTimer(30, step, true, false);
        time->AddVorixEverySecondTimer(false, fire);
    }
    // One sixtieth of a second in ticks of 100 ns: 10,000,000 / 60 rounds to 166,667, matching the
    // float delta given to Update.
    constexpr int64_t frameTicks = 166'667;
    int64_t wall = engine::Time::NowTicks();
    for (auto _ : state) {
        wall += frameTicks;
        engine::Time::SetWallClock(wall);
        time->Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(sink);
    GameFrame::CLog::ResetForTests();
}
BENCHMARK(BM_TimeModuleFrame1000Timers);

}  // namespace

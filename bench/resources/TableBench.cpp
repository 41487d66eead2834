// Loading a 1,000-row configuration table: through the configuration bundle as a game does,
// from the text alone (the JSON mapping and keying), and in the '^' form.
#include <benchmark/benchmark.h>
#include <tsl/ordered_map.h>

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "framework/kernel/config/ConfigRead.h"

namespace {

constexpr int kRows = 1000;

// The reflected field names match the JSON keys that Row writes, and UniqueID gives the row's id,
// an int like the key of the maps filled below.
struct BenchItemConfig : GameFrame::BaseConfig {
    int id = 0;
    std::string name;
    int price = 0;
    float weight = 0;
    std::vector<int> rewards;
    GameFrame::ConfigKey UniqueID() const override { return id; }
    REFLECT(BenchItemConfig, "GameFrame.Bench.BenchItemConfig", GameFrame::BaseConfig, FIELD(id), FIELD(name),
            FIELD(price), FIELD(weight), FIELD(rewards))
};
REFLECT_DEFINE(BenchItemConfig)

std::string Row(int i) {
    // Row(7) gives {"id":7,"name":"item 7","price":70,"weight":1.5,"rewards":[1,2,3]}; weight and
    // rewards are the same for each row.
    return R"({"id":)" + std::to_string(i) + R"(,"name":"item )" + std::to_string(i) + R"(","price":)" +
           std::to_string(i * 10) + R"(,"weight":1.5,"rewards":[1,2,3]})";
}

const std::string& TableText() {
    static const std::string text = [] {
        std::string out = "[";
        // The separator goes before each row but the first, so the array ends without a trailing
        // comma, which strict JSON does not allow.
        for (int i = 0; i < kRows; ++i) out += (i ? ",\n" : "\n") + Row(i);
        return out + "\n]";
    }();
    return text;
}

const std::string& CaretText() {
    static const std::string text = [] {
        std::string out;
        // Here the records stand without array brackets, and each one is followed by '^', the last
        // included.
        for (int i = 0; i < kRows; ++i) out += Row(i) + "^";
        return out;
    }();
    return text;
}

void BM_ReadConfig1000RowsFromBundle(benchmark::State& state) {
    engine::AssetBundleWriter writer("data/config.vorix3d");
    writer.AddText("BenchItemConfig", TableText());
    auto info = std::make_shared<GameFrame::ResourcesInfo>();
    info->bundle = engine::AssetBundle::LoadFromMemory(writer.Build(true), 32);
    // readConfig is given only the map, so the bundle reaches it through this static, which must
    // be set before the loop starts.
    GameFrame::ConfigRead::configRes = info;
    for (auto _ : state) {
        // A new map per round means that rows go into an empty one and never meet ids left by the
        // round before; building and freeing the map are timed too.
        tsl::ordered_map<int, BenchItemConfig> rows;
        GameFrame::ConfigRead::readConfig<BenchItemConfig>(rows);
        benchmark::DoNotOptimize(rows.size());
    }
    GameFrame::ConfigRead::ResetForTests();
    // Each round handles 1,000 rows, so the reported rate reads as rows per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadConfig1000RowsFromBundle);

void BM_ParseTable1000RowsFromText(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        tsl::ordered_map<int, BenchItemConfig> rows;
        GameFrame::ConfigRead::AddRows<BenchItemConfig>("BenchItemConfig", text, rows, true);
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ParseTable1000RowsFromText);

void BM_ParseCaretTable1000Records(benchmark::State& state) {
    const std::string& text = CaretText();
    for (auto _ : state)
        benchmark::DoNotOptimize(GameFrame::ConfigRead::ParseCaretTable("BenchItemConfig", text));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ParseCaretTable1000Records);

}  // namespace

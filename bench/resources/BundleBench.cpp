// Opening a bundle and loading 100 small assets from it, beside reading the same file with one
// read call (the ceiling: every bundle load reads at least that much).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/File.h"

namespace {

constexpr int kAssets = 100;

// The static is filled on the first call only, so whichever benchmark runs first writes the file,
// ahead of its timed loop, and later calls get the same path.
const std::string& BundleFile() {
    static const std::string path = [] {
        auto dir = std::filesystem::temp_directory_path() / "playbox-bench-resources";
        std::filesystem::create_directories(dir);
        engine::AssetBundleWriter writer("data/bench.vorix3d");
        for (int i = 0; i < kAssets; ++i) {
            writer.AddText("Row" + std::to_string(i), R"([{"id":)" + std::to_string(i) + R"(,"name":"item","value":12.5}])");
        }
        std::string file = (dir / "bench.vorix3d").string();
        writer.WriteToFile(file, true);
        return file;
    }();
    return path;
}

void BM_OpenBundleAndLoad100Assets(benchmark::State& state) {
    const std::string& file = BundleFile();
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromFile(file, 32);
        size_t bytes = 0;
        // The names must match those given to AddText, "Row0" to "Row99". Summing the sizes uses
        // each loaded asset, and handing the sum to DoNotOptimize keeps the compiler from treating
        // it as unused.
        for (int i = 0; i < kAssets; ++i) bytes += bundle->LoadAsset<engine::TextAsset>("Row" + std::to_string(i))->bytes().size();
        benchmark::DoNotOptimize(bytes);
        // Unloading lies inside the loop, so its cost is part of the measured time and each round
        // opens the bundle anew.
        bundle->Unload(true);
    }
}
BENCHMARK(BM_OpenBundleAndLoad100Assets);

void BM_ReadBundleFileOnce(benchmark::State& state) {
    const std::string& file = BundleFile();
    for (auto _ : state) {
        auto bytes = engine::File::ReadAllBytes(file);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadBundleFileOnce);

}  // namespace

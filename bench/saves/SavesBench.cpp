/*
 * Times saving and loading a model of about 1 MB of JSON, first as a whole and then by step, and
 * compares the JSON reader with nlohmann and the cipher with a plain memory copy. Each benchmark
 * prepares its own model, text or enciphered bytes before its timed loop, so none relies on
 * another having run first. The ones that touch the disk share one temporary path and overwrite
 * each other's file. One key serves all enciphering and deciphering, so whatever is sealed here
 * can be opened here.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "framework/resources/files/FileManager.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "framework/resources/json/Json.h"

namespace {

// The names in FIELD are also the JSON keys that from_json below looks up, so a renamed field has
// to be changed in both places.
struct Row {
    int id = 0;
    std::string name;
    double value = 0;
    std::vector<int> counts;
    REFLECT_ROOT(Row, "Bench.Row", FIELD(id), FIELD(name), FIELD(value), FIELD(counts))
};
REFLECT_DEFINE(Row)

struct BigModel {
    std::vector<Row> rows;
    REFLECT_ROOT(BigModel, "Bench.BigModel", FIELD(rows))
};
REFLECT_DEFINE(BigModel)

// About 1 MB of JSON text.
BigModel MakeModel() {
    // Rows are added in batches of 500 until the JSON text reaches 1,000,000 bytes, with 100,000
    // rows as the upper bound. The whole model is serialised again before each batch to measure
    // it, which is slow but happens outside the timed loops.
    BigModel m;
    for (int i = 0; std::size(GameFrame::Json::ToJson(m)) < 1'000'000 && i < 100000; i += 500) {
        for (int j = 0; j < 500; ++j) {
            Row r;
            r.id = i + j;
            // The quotes inside the name have to be escaped in JSON, so each row exercises
            // escaping when written and unescaping when read.
            r.name = "row name \"" + std::to_string(i + j) + "\"";
            // Multiples of 0.25 are exact in binary, so the values have short decimal forms: row 3
            // gets 0.75.
            r.value = (i + j) * 0.25;
            r.counts = {1, 2, 3, i + j};
            m.rows.push_back(std::move(r));
        }
    }
    return m;
}

const std::string kKey = "Pelvar";

std::filesystem::path SavePath() { return std::filesystem::temp_directory_path() / "playbox-bench-save.txt"; }

void BM_SaveModel1MB(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    BigModel m = MakeModel();
    size_t bytes = 0;
    // As a manager that saves again and again: the text is written over one kept string, then
    // enciphered in the file manager's kept buffer and written from there.
    std::string text;
    const std::string path = SavePath().string();
    for (auto _ : state) {
        GameFrame::Json::WriteJson(m, text);
        GameFrame::FileManager::Instance().SaveFileByEncrypt(path, text, kKey);
        bytes = text.size();
    }
    // The rate counts bytes of JSON text, not of the enciphered file. The model does not change in
    // the loop, so the size from the last round holds for all of them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveModel1MB)->Unit(benchmark::kMillisecond);

// The save above in its three steps: the JSON text, the cipher, the atomic write (temporary
// file, flush to disk, rename over the old file).
void BM_SaveStepJson1MB(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    BigModel m = MakeModel();
    // ToJson returns a new string each round, so allocating it is part of this time;
    // BM_SaveStepJsonKept1MB writes the same model into a kept string for comparison.
    for (auto _ : state) benchmark::DoNotOptimize(GameFrame::Json::ToJson(m));
}
BENCHMARK(BM_SaveStepJson1MB)->Unit(benchmark::kMillisecond);

// The save as each call builds it afresh: a new text, a new cipher buffer.
void BM_SaveModel1MBFresh(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    BigModel m = MakeModel();
    for (auto _ : state) {
        std::string text = GameFrame::Json::ToJson(m);
        // The span only views the characters of text as bytes without copying them, so text has to
        // stay alive and unchanged until Encrypt returns.
        auto data = GameFrame::XXTEAHelper::Encrypt(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), kKey);
        engine::File::WriteAllBytes(SavePath(), data);
    }
}
BENCHMARK(BM_SaveModel1MBFresh)->Unit(benchmark::kMillisecond);

void BM_SaveStepJsonKept1MB(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    BigModel m = MakeModel();
    // Declared outside the loop so that its storage can be reused from round to round.
    std::string text;
    for (auto _ : state) {
        GameFrame::Json::WriteJson(m, text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SaveStepJsonKept1MB)->Unit(benchmark::kMillisecond);

void BM_SaveStepEncryptInPlace1MB(benchmark::State& state) {
    const std::string text = GameFrame::Json::ToJson(MakeModel());
    // The key is turned into bytes once, before the loop, so that conversion is not part of the
    // measured time.
    const std::vector<uint8_t> key = GameFrame::XXTEAHelper::KeyBytes(kKey);
    std::string buffer;
    for (auto _ : state) {
        // EncryptInPlace overwrites the buffer, so the plain text is put back each round; without
        // this the second round would encipher the output of the first. The copy of about 1 MB is
        // included in the time.
        buffer.assign(text);
        GameFrame::XXTEAHelper::EncryptInPlace(buffer, key);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_SaveStepEncryptInPlace1MB)->Unit(benchmark::kMillisecond);

// Counterpart of the in-place step: the text is left untouched and the enciphered bytes come back
// in a new buffer, so no plain text has to be restored, but each round pays for the result's
// storage.
void BM_SaveStepEncrypt1MB(benchmark::State& state) {
    const std::string text = GameFrame::Json::ToJson(MakeModel());
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameFrame::XXTEAHelper::Encrypt(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), kKey));
    }
}
BENCHMARK(BM_SaveStepEncrypt1MB)->Unit(benchmark::kMillisecond);

void BM_SaveStepWrite1MB(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const std::string text = GameFrame::Json::ToJson(MakeModel());
    // Enciphered once ahead of the loop, so only the file write is timed, with the same kind of
    // data that a real save puts on disk.
    const auto data = GameFrame::XXTEAHelper::Encrypt(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), kKey);
    for (auto _ : state) engine::File::WriteAllBytes(SavePath(), data);
}
BENCHMARK(BM_SaveStepWrite1MB)->Unit(benchmark::kMillisecond);

void BM_LoadModel1MB(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    BigModel m = MakeModel();
    std::string text = GameFrame::Json::ToJson(m);
    // The file is written here rather than taken from a save benchmark, so this one also works
    // when it is run alone through a filter.
    engine::File::WriteAllBytes(SavePath(), GameFrame::XXTEAHelper::Encrypt(
                                                std::span<const uint8_t>(
                                                    reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                                kKey));
    for (auto _ : state) {
        auto raw = engine::File::ReadAllBytes(SavePath());
        auto plain = GameFrame::XXTEAHelper::Decrypt(*raw, kKey);
        // The parser reads straight from the deciphered bytes through a view, so plain must
        // outlive this call.
        auto back = GameFrame::Json::ToObject<BigModel>(
            std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()));
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadModel1MB)->Unit(benchmark::kMillisecond);

// The same 1 MB text read into the same records, ours beside the peer library.
void BM_JsonToObject1MB(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const std::string text = GameFrame::Json::ToJson(MakeModel());
    for (auto _ : state) {
        auto back = GameFrame::Json::ToObject<BigModel>(text);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonToObject1MB)->Unit(benchmark::kMillisecond);

// nlohmann finds this function by argument-dependent lookup, so it has to stay in the namespace of
// Row. A missing key makes at() throw instead of leaving a default value.
void from_json(const nlohmann::json& j, Row& r) {
    r.id = j.at("id").get<int>();
    r.name = j.at("name").get<std::string>();
    r.value = j.at("value").get<double>();
    r.counts = j.at("counts").get<std::vector<int>>();
}

void from_json(const nlohmann::json& j, BigModel& m) { m.rows = j.at("rows").get<std::vector<Row>>(); }

void BM_PeerNlohmannToRecords1MB(benchmark::State& state) {
    const std::string text = GameFrame::Json::ToJson(MakeModel());
    for (auto _ : state) {
        // parse first builds a complete document tree and get then converts it to records; both
        // parts are timed, because ToObject also goes from text to finished records.
        BigModel back = nlohmann::json::parse(text).get<BigModel>();
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PeerNlohmannToRecords1MB)->Unit(benchmark::kMillisecond);

std::vector<uint8_t> Payload() {
    std::vector<uint8_t> bytes(1 << 20);
    // The cast keeps the low eight bits: byte 9 is 279, stored as 23. As 31 is odd, each run of
    // 256 bytes holds every byte value once.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31);
    return bytes;
}

void BM_XxteaEncrypt(benchmark::State& state) {
    auto bytes = Payload();
    for (auto _ : state) benchmark::DoNotOptimize(GameFrame::XXTEAHelper::Encrypt(bytes, kKey));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_XxteaEncrypt);

void BM_XxteaDecrypt(benchmark::State& state) {
    auto sealed = GameFrame::XXTEAHelper::Encrypt(Payload(), kKey);
    for (auto _ : state) benchmark::DoNotOptimize(GameFrame::XXTEAHelper::Decrypt(sealed, kKey));
    // The rate is based on the size of the enciphered input, not of the plain bytes that come out.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sealed.size()));
}
BENCHMARK(BM_XxteaDecrypt);

// The ceiling: copying the same bytes.
void BM_MemoryCopy(benchmark::State& state) {
    auto bytes = Payload();
    // The target is allocated before the loop, so the timing covers the copy and no allocation.
    std::vector<uint8_t> out(bytes.size());
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemoryCopy);

}  // namespace

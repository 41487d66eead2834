#pragma once
// FuzzTarget: one entry function per reader of outside or on-disk data, and the small valid
// inputs (made with the project's own writers) that seed its corpus.
//
//   FUZZ_TARGET(xml) { engine::XmlDocument::Parse(AsText(data, size)); return 0; }
//   FUZZ_SEEDS(xml) { return {Bytes("<a b=\"1\">t</a>")}; }
//
// Built with clang and libFuzzer (FUZZ=ON) each target is its own fuzzer, fuzz_<name>; in the
// normal build every target links into fuzz_corpus_tests, which feeds each stored input of
// fuzz/<name>/corpus/ to the same entry function.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace playbox::fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);
using Seeds = std::vector<std::vector<uint8_t>> (*)();

struct Target {
    std::string name;
    Entry entry = nullptr;
    Seeds seeds = nullptr;
};

std::vector<Target>& Registry();
Target& Find(const std::string& name);

struct RegisterEntry {
    RegisterEntry(const char* name, Entry entry) { Find(name).entry = entry; }
};
struct RegisterSeeds {
    RegisterSeeds(const char* name, Seeds seeds) { Find(name).seeds = seeds; }
};

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
inline std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Quiet logs and, once per process, an engine over a temporary data root (some readers
// make objects or files).
void EnsureEngine();

}  // namespace playbox::fuzz

#define FUZZ_TARGET(name)                                                                    \
    static int FuzzEntry_##name(const uint8_t* data, size_t size);                          \
    static const ::playbox::fuzz::RegisterEntry fuzzEntry_##name(#name, &FuzzEntry_##name); \
    static int FuzzEntry_##name([[maybe_unused]] const uint8_t* data, [[maybe_unused]] size_t size)

#define FUZZ_SEEDS(name)                                                                    \
    static std::vector<std::vector<uint8_t>> FuzzSeeds_##name();                            \
    static const ::playbox::fuzz::RegisterSeeds fuzzSeeds_##name(#name, &FuzzSeeds_##name); \
    static std::vector<std::vector<uint8_t>> FuzzSeeds_##name()

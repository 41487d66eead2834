// Feeds every stored input of every fuzz target to its entry function, once, as ordinary
// tests: inputs that once failed stay fixed. With --write-seeds DIR it writes each target's
// seeds to DIR/<target>/corpus/ instead (scripts/fuzz.sh uses it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Log.h"
#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;
using playbox::fuzz::Target;

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CorpusReplay : public ::testing::Test {
public:
    explicit CorpusReplay(const Target& target) : target_(target) {}
    void TestBody() override {
        ASSERT_NE(target_.entry, nullptr) << target_.name << " has seeds but no entry";
        const fs::path dir = fs::path(PLAYBOX_SOURCE_DIR) / "fuzz" / target_.name / "corpus";
        std::vector<fs::path> files;
        if (fs::is_directory(dir)) {
            for (const auto& e : fs::directory_iterator(dir)) {
                if (e.is_regular_file()) files.push_back(e.path());
            }
        }
        std::sort(files.begin(), files.end());
        EXPECT_FALSE(files.empty()) << "no corpus in " << dir;
        for (const fs::path& file : files) {
            SCOPED_TRACE(file.filename().string());
            // A sanitizer stops the process before gtest can name the input: FUZZ_REPLAY_TRACE=1
            // names each one first.
            if (std::getenv("FUZZ_REPLAY_TRACE")) std::fprintf(stderr, "replay: %s\n", file.string().c_str());
            const std::vector<uint8_t> bytes = ReadFile(file);
            EXPECT_EQ(target_.entry(bytes.data(), bytes.size()), 0);
        }
        if (target_.seeds) {
            for (const auto& seed : target_.seeds()) EXPECT_EQ(target_.entry(seed.data(), seed.size()), 0);
        }
    }

private:
    Target target_;
};

int WriteSeeds(const fs::path& root) {
    for (const Target& t : playbox::fuzz::Registry()) {
        if (!t.seeds) continue;
        const fs::path dir = root / t.name / "corpus";
        fs::create_directories(dir);
        int n = 0;
        for (const auto& seed : t.seeds()) {
            std::ofstream out(dir / ("seed-" + std::to_string(++n)), std::ios::binary);
            out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStderrEnabled(false);
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") return WriteSeeds(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    for (const Target& t : playbox::fuzz::Registry()) {
        ::testing::RegisterTest("FuzzCorpus", t.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [t]() -> ::testing::Test* { return new CorpusReplay(t); });
    }
    return RUN_ALL_TESTS();
}

// Feeds every stored input of every fuzz target to its entry function, once, as ordinary
// tests: inputs that once failed stay fixed. With --write-seeds DIR it writes each target's
// seeds to DIR/<target>/corpus/ instead (scripts/fuzz.sh uses it). With --decipher FILE it
// prints a save file's plain text, with --encipher FILE it writes standard input to FILE as the
// games write their saves (scripts/damaged_saves.sh uses both).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/resources/files/XXTEAHelper.h"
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

int Decipher(const fs::path& file) {
    const std::vector<uint8_t> bytes = ReadFile(file);
    std::optional<std::vector<uint8_t>> plain = GameFrame::XXTEAHelper::Decrypt(bytes, GameFrame::GameConst::encryptKey());
    if (!plain) {
        std::fprintf(stderr, "%s cannot be deciphered\n", file.string().c_str());
        return 1;
    }
    std::fwrite(plain->data(), 1, plain->size(), stdout);
    return 0;
}

int Encipher(const fs::path& file) {
    const std::vector<uint8_t> plain{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const std::vector<uint8_t> bytes = GameFrame::XXTEAHelper::Encrypt(plain, GameFrame::GameConst::encryptKey());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStderrEnabled(false);
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") return WriteSeeds(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--decipher") return Decipher(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--encipher") return Encipher(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    for (const Target& t : playbox::fuzz::Registry()) {
        ::testing::RegisterTest("FuzzCorpus", t.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [t]() -> ::testing::Test* { return new CorpusReplay(t); });
    }
    return RUN_ALL_TESTS();
}

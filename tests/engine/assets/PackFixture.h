/*
 * Tests call the Write methods first, then Pack, then look at the result through ManifestLines or
 * Open. Options() supplies the roots for both packing and lookup, so the two agree on where the
 * output lies. The lead choice is not stored: whoever packs without a lead must also open without
 * one.
 */
#pragma once
// PackFixture: writes a small assets folder under the test's data root, packs
// it with the real packer into the packaged streaming folder and opens bundles
// by the names the version manifest lists.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetPacker.h"
#include "engine/assets/PngCodec.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilders.h"
#include "engine/assets/ViewBuilder.h"
#include "engine/cs/Strings.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

class PackFixture : public EngineTest {
protected:
    static constexpr const char* kGame = "Proj_Test";

    // These three are reset through static calls, so their state would otherwise carry over into
    // the next test.
    void TearDown() override {
        Resources::ResetForTests();
        ViewBuilder::ResetForTests();
        SceneBuilders::ResetForTests();
        EngineTest::TearDown();
    }

    std::filesystem::path assets() const { return dataRoot().path() / "assets"; }

    // The parent folder is made first, as rel may name subfolders. A failed ASSERT leaves only
    // this helper; the calling test runs on.
    void Write(const std::string& rel, std::string_view text) {
        auto path = assets() / rel;
        ASSERT_TRUE(File::CreateDirectory(path.parent_path()));
        ASSERT_TRUE(File::WriteAllText(path, text));
    }
    void WriteBytes(const std::string& rel, const std::vector<uint8_t>& bytes) {
        auto path = assets() / rel;
        ASSERT_TRUE(File::CreateDirectory(path.parent_path()));
        ASSERT_TRUE(File::WriteAllBytes(path, bytes));
    }
    void WritePng(const std::string& rel, int w, int h, const Color& c) { WriteBytes(rel, PngCodec::EncodeSolid(w, h, c)); }

    // A cipher the tests can undo: every byte XOR 0x5A.
    static std::vector<uint8_t> Scramble(std::string_view text) {
        std::vector<uint8_t> out(text.begin(), text.end());
        for (auto& b : out) b ^= 0x5A;
        return out;
    }

    PackOptions Options(bool lead = true) const {
        PackOptions o;
        o.assetsRoot = assets();
        // The path is read on each call, so a change of streaming folder affects later packs and
        // lookups.
        o.outputRoot = Paths::streamingAssetsPath();
        o.withLead = lead;
        o.encryptNameMap = Scramble;
        return o;
    }

    PackReport Pack(bool lead = true) { return AssetPacker::Pack(Options(lead)); }

    std::filesystem::path GameFolder(const std::string& game = kGame) const {
        return AssetPacker::GameOutputFolder(Options(), game);
    }

    // ABFiles.txt lines after the header, by bundle name: the "|"-separated fields.
    std::map<std::string, std::vector<std::string>> ManifestLines(const std::string& game = kGame) const {
        std::map<std::string, std::vector<std::string>> out;
        auto text = File::ReadAllText(GameFolder(game) / AssetPacker::kManifestFile);
        // A missing manifest gives an empty map, the same as one with only a header.
        if (!text) return out;
        auto lines = cs::Split(*text, '\n');
        for (size_t i = 1; i < lines.size(); ++i) {
            auto fields = cs::Split(lines[i], '|');
            // Short lines are skipped, such as the empty piece after a last newline. If a name
            // occurs twice, the later line wins.
            if (fields.size() >= 4) out[fields[0]] = fields;
        }
        return out;
    }

    std::string BundlePath(const std::string& bundleName, const std::string& game = kGame) const {
        return (GameFolder(game) / AssetPacker::FileNameFor(bundleName)).string();
    }

    // The offset skips the 32-byte lead, so after Pack(false) pass false here too.
    Ref<AssetBundle> Open(const std::string& bundleName, bool lead = true, const std::string& game = kGame) {
        return AssetBundle::LoadFromFile(BundlePath(bundleName, game), lead ? 32 : 0);
    }
};

}  // namespace engine::testing

/*
 * Writes bundles with AssetBundleWriter, damages chosen bytes and checks what BundleReader
 * accepts. The byte positions used here follow the writer's layout, so a change to the header or
 * the catalogue must be carried over to them. Read returns nothing on failure and puts the reason
 * in its error argument.
 */
#include "engine/assets/BundleReader.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleWriter.h"

namespace engine {
namespace {

// The dependency is added twice on purpose; the round trip expects it once.
AssetBundleWriter Sample() {
    AssetBundleWriter w("ui/shop.prefab.vorix3d");
    w.SetVariant("hd");
    w.AddDependency("uiatlas/common.spriteatlas.vorix3d");
    w.AddDependency("uiatlas/common.spriteatlas.vorix3d");
    w.AddText("Shop", R"({"name":"Shop"})");
    w.AddText("Notes", "hello");
    return w;
}

TEST(BundleReader, ReadsBackWhatTheWriterWrote) {
    for (bool lead : {false, true}) {
        SCOPED_TRACE(lead);
        auto bytes = Sample().Build(lead);
        std::string error;
        // The offset must match how the file was built: 32 bytes in with a lead, 0 without.
        auto image = BundleReader::Read(bytes, lead ? 32 : 0, error);
        ASSERT_TRUE(image) << error;
        const auto& c = image->catalogue;
        EXPECT_EQ(c.bundleName, "ui/shop.prefab.vorix3d");
        EXPECT_EQ(c.variant, "hd");
        EXPECT_EQ(c.dependencies, std::vector<std::string>{"uiatlas/common.spriteatlas.vorix3d"});
        ASSERT_EQ(c.entries.size(), 2u);
        // Entries keep the order they were added in, so index 1 is "Notes".
        auto blob = image->Blob(c.entries[1]);
        EXPECT_EQ(std::string(blob.begin(), blob.end()), "hello");
    }
}

TEST(BundleReader, RejectsDamagedFiles) {
    const auto good = Sample().Build(false);
    // Offsets into the plain file: header 32 bytes, then the catalogue.
    struct Case {
        const char* what;
        // The 0x7F values land in the top byte of a little-endian field, which turns a small count
        // into one of at least 0x7F000000.
        size_t at;
        uint8_t value;
        const char* error;
    } cases[] = {
        {"signature", 0, 'X', "no bundle signature"},
        {"format", 4, 9, "unsupported bundle format"},
        {"catalogue size", 11, 0x7F, "truncated"},
        {"asset count", 15, 0x7F, "malformed"},
        {"bundle-name length", 35, 0x7F, "malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an undamaged copy, so one byte alone causes the error.
        auto bytes = good;
        bytes[c.at] = c.value;
        std::string error;
        EXPECT_FALSE(BundleReader::Read(bytes, 0, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(BundleReader::Read(good, good.size() + 1, error));
    EXPECT_FALSE(BundleReader::Read(std::vector<uint8_t>(good.begin(), good.end() - 1), 0, error));
}

TEST(BundleReader, RejectsEntriesOutsideTheBlobsAndUnknownTypes) {
    // With one entry, the fields can be found by counting back from the end: 3 blob bytes, then 8
    // for the size.
    AssetBundleWriter w("b");
    w.AddText("A", "abc");
    auto bytes = w.Build(false);
    // The single entry ends the catalogue: name text, type byte, offset u64, size u64.
    size_t sizeField = bytes.size() - 3 - 8;
    size_t typeField = sizeField - 8 - 1;
    std::string error;
    auto wide = bytes;
    // The blob holds 3 bytes, so a size of 4 reaches one byte too far.
    wide[sizeField] = 4;
    EXPECT_FALSE(BundleReader::Read(wide, 0, error));
    EXPECT_NE(error.find("outside the blob section"), std::string::npos);
    auto typed = bytes;
    typed[typeField] = 99;
    EXPECT_FALSE(BundleReader::Read(typed, 0, error));
    EXPECT_NE(error.find("unknown type 99"), std::string::npos);
}

}  // namespace
}  // namespace engine

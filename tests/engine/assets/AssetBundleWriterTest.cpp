#include "engine/assets/AssetBundleWriter.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

AssetBundleWriter Sample() {
    AssetBundleWriter w("b.vorix3d");
    w.AddText("A", "abc");
    return w;
}

TEST(AssetBundleWriter, LeadIsThirtyTwoZeroBytesInFront) {
    auto plain = Sample().Build(false);
    auto led = Sample().Build(true);
    ASSERT_EQ(led.size(), plain.size() + 32);
    EXPECT_EQ(std::vector<uint8_t>(led.begin(), led.begin() + 32), std::vector<uint8_t>(32, 0));
    EXPECT_EQ(std::vector<uint8_t>(led.begin() + 32, led.end()), plain);
}

TEST(AssetBundleWriter, RefusesASecondAssetOfTheSameNameAndType) {
    AssetBundleWriter w("b");
    EXPECT_TRUE(w.AddText("A", "1"));
    EXPECT_FALSE(w.AddText("A", "2"));
    std::vector<uint8_t> png{1};
    EXPECT_TRUE(w.AddAsset("A", AssetType::Texture, png));
}

TEST(AssetBundleWriter, WritesTheFileCreatingItsFolder) {
    testing::TempDir dir;
    auto path = dir.path() / "a" / "b" / "x.vorix3d";
    ASSERT_TRUE(Sample().WriteToFile(path, true));
    EXPECT_EQ(std::filesystem::file_size(path), Sample().Build(true).size());
}

}  // namespace
}  // namespace engine

/*
 * Checks a bundle manifest read from JSON: dependency lookup, the list of bundles with a variant
 * and the refusal of malformed text. Valid manifests are built as BundleInfo lists and sent
 * through ToJson and Parse, so writing and reading are tested together.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using Info = AssetBundleManifest::BundleInfo;

class AssetBundleManifestTest : public EngineTest {};

TEST_F(AssetBundleManifestTest, AllDependenciesCloseOverDirectOnesBreadthFirstAndCutCycles) {
    std::vector<Info> bundles{
        {"a", {"b", "c"}, {}, ""}, {"b", {"d"}, {}, ""}, {"c", {"d", "a"}, {}, ""}, {"d", {}, {}, ""}};
    auto m = AssetBundleManifest::Parse("m", AssetBundleManifest::ToJson(bundles).dump());
    ASSERT_TRUE(m);
    // Direct dependencies come first, then d, which both b and c need but which is listed once.
    EXPECT_EQ(m->GetAllDependencies("a"), (std::vector<std::string>{"b", "c", "d"}));
    // c leads to a and a leads back to c; the cycle is cut, and c is not listed as its own
    // dependency.
    EXPECT_EQ(m->GetAllDependencies("c"), (std::vector<std::string>{"d", "a", "b"}));
    EXPECT_EQ(m->GetDirectDependencies("b"), std::vector<std::string>{"d"});
    EXPECT_TRUE(m->GetAllDependencies("unknown").empty());
    EXPECT_EQ(m->GetAllAssetBundles(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(AssetBundleManifestTest, ListsVariantBundlesInOrder) {
    std::vector<Info> bundles{{"bg.sd.png", {}, {}, "sd"}, {"x", {}, {}, ""}, {"bg.hd.png", {}, {}, "hd"}};
    auto m = AssetBundleManifest::Parse("m", AssetBundleManifest::ToJson(bundles).dump());
    ASSERT_TRUE(m);
    // Manifest order, not sorted: sd stays ahead of hd.
    EXPECT_EQ(m->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"bg.sd.png", "bg.hd.png"}));
}

TEST_F(AssetBundleManifestTest, MalformedTextGivesNothingWithAnError) {
    for (const char* text : {"", "[]", R"({"bundles":{}})", R"({"bundles":[{"dependencies":[]}]})",
                             R"({"bundles":[{"name":"a","dependencies":[1]}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AssetBundleManifest::Parse("m", text));
    }
    // One error for each of the five texts.
    EXPECT_EQ(log().CountContaining("is malformed"), 5);
}

}  // namespace
}  // namespace engine::testing
